// Blurs a sprite with a five by five tent filter.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
// The sprite's size in points; one tap is its inverse.
uniform vec2 u_stepSize;

void main() {
    vec4 sum = vec4(0.0);
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            vec2 tap = vec2(x, y);
            vec2 weight = (3.0 - abs(tap)) / 9.0;
            sum += texture2D(u_texture, v_texCoord + tap / u_stepSize) * weight.x * weight.y;
        }
    }
    gl_FragColor = sum * v_color;
}
