// Washes a sprite with warm light, to mark it as selected.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;

const vec3 kLight = vec3(1.0, 0.93, 0.62);
const float kStrength = 0.4;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(mix(color.rgb, kLight * color.a, kStrength), color.a);
}
