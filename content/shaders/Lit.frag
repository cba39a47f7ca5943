// The lit fragment shader (LitCommon.glsl comes first).

// The vignette of the grading: per fragment, as it is round on the screen.
#if GRADING
uniform vec2 uInverseViewport;
float Vignette() {
  vec2 d = gl_FragCoord.xy * uInverseViewport - 0.5;
  return mix(1.0, 0.72, smoothstep(0.25, 0.75, dot(d, d) * 2.0));
}
#else
float Vignette() { return 1.0; }
#endif

#if VERTEX_SHADED
in vec4 vShade;
#else
in vec3 vLight;
flat in vec4 vColor;
flat in vec3 vEmissive;
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if POINT_LIGHTS > 0
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
out vec4 fragColor;
void main() {
#if VERTEX_SHADED
#if TEXTURED
  // The texture scales the toned light: within the tone curve's straight middle the same.
  vec4 shade = vShade * texture(uTexture, vUv);
#else
  vec4 shade = vShade;
#endif
  fragColor = vec4(shade.rgb * Vignette(), shade.a);
#else
#if TEXTURED
  vec4 base = vColor * texture(uTexture, vUv);
#else
  vec4 base = vColor;
#endif
  vec3 light = vLight;
#if POINT_LIGHTS > 0
  vec3 n = normalize(vNormal);
  // A constant count: the loop unrolls, which the software rasteriser needs to stay fast.
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 d = uPointPosition[i].xyz - vWorld;
    float d2 = dot(d, d);
    float r = uPointPosition[i].w;
    float fall = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
    light += uPointColor[i] * (max(dot(n, d), 0.0) * inversesqrt(max(d2, 0.0001)) * fall);
  }
#endif
  fragColor = vec4(Tone(base.rgb * light + vEmissive) * Vignette(), base.a);
#endif
}
