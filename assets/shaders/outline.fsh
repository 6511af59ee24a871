// Draws a gold line around a sprite's opaque parts.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;

const vec4 kGold = vec4(1.0, 0.82, 0.3, 1.0);
// In texture coordinates, as the texture's size is not known here: two texels of a 1024 sheet.
const float kWidth = 0.002;

void main() {
    float nearby = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = radians(45.0) * float(i);
        nearby = max(nearby, texture2D(u_texture, v_texCoord + kWidth * vec2(cos(angle), sin(angle))).a);
    }
    vec4 color = texture2D(u_texture, v_texCoord);
    gl_FragColor = (color + kGold * nearby * (1.0 - color.a)) * v_color;
}
