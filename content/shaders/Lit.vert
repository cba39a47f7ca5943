// The lit vertex shader (LitCommon.glsl comes first).
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmissive;
uniform mat4 uViewProjection;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
// Point lights far wider than the object are lit per vertex: across it they change too little
// to need a fragment's work.
uniform int uVertexLightCount;
uniform vec4 uVertexLightPosition[MAX_POINT_LIGHTS];
uniform vec3 uVertexLightColor[MAX_POINT_LIGHTS];
#if VERTEX_SHADED
out vec4 vShade;
#else
out vec3 vLight;
// Constant across an instance: flat inputs cost the rasteriser no interpolation.
flat out vec4 vColor;
flat out vec3 vEmissive;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if POINT_LIGHTS > 0
out vec3 vWorld;
out vec3 vNormal;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aModel) * aNormal);
  // Ambient and sun are the same across a flat face, so per vertex they are exact.
  vec3 light = uAmbient * (0.75 + 0.25 * n.y) + uSunColor * max(dot(n, -normalize(uSunDirection)), 0.0);
  for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
    if (i >= uVertexLightCount) break;
    vec3 d = uVertexLightPosition[i].xyz - world.xyz;
    float d2 = dot(d, d);
    float r = uVertexLightPosition[i].w;
    float fall = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
    light += uVertexLightColor[i] * (max(dot(n, d), 0.0) * inversesqrt(max(d2, 0.0001)) * fall);
  }
#if VERTEX_SHADED
  vShade = vec4(Tone(aColor.rgb * light + aEmissive.rgb), aColor.a);
#else
  vLight = light;
  vColor = aColor;
  vEmissive = aEmissive.rgb;
#endif
#if TEXTURED
  vUv = aUv;
#endif
#if POINT_LIGHTS > 0
  vWorld = world.xyz;
  vNormal = n;
#endif
  gl_Position = uViewProjection * world;
}
