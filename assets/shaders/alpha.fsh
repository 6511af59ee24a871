// Makes a sprite half transparent.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * 0.5;
}
