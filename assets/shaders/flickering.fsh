// Makes a sprite flash towards white twice a second.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float u_time;

const float kFlashesPerSecond = 2.0;
const float kStrength = 0.6;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float flash = 0.5 - 0.5 * cos(radians(360.0) * fract(u_time * kFlashesPerSecond));
    gl_FragColor = vec4(mix(color.rgb, vec3(color.a), flash * kStrength), color.a);
}
