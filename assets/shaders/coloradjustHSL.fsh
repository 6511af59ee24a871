// Shifts a sprite's hue, saturation and lightness. With its uniforms unset it changes nothing.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float u_hue;         // degrees
uniform float u_saturation;  // -1 (grey) to 1 (doubled)
uniform float u_lightness;   // -1 (black) to 1 (white)

const vec3 kGreyAxis = vec3(0.57735);

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    vec3 grey = kGreyAxis * dot(kGreyAxis, color.rgb);
    vec3 chroma = color.rgb - grey;
    chroma = chroma * cos(radians(u_hue)) + cross(kGreyAxis, chroma) * sin(radians(u_hue));
    vec3 rgb = clamp(grey + chroma * (1.0 + u_saturation), 0.0, color.a);
    gl_FragColor = vec4(mix(rgb, vec3(step(0.0, u_lightness) * color.a), abs(u_lightness)), color.a);
}
