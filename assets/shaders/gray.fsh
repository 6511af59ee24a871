// Drains the colour from a sprite, so that a button looks disabled.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kDimming = 0.85;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, kLuma) * kDimming), color.a);
}
