// Paints every visible texel in one colour, so that two sprites added together show their overlap.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;

void main() {
    if (texture2D(u_texture, v_texCoord).a == 0.0) discard;
    gl_FragColor = vec4(float(u_color_red) / 255.0, 0.0, float(u_color_blue) / 255.0, 1.0);
}
