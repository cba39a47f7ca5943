// Shared by the lit vertex and fragment shaders, after the variant's switches: POINT_LIGHTS
// (lights shaded per fragment), TEXTURED, GRADING and MAX_POINT_LIGHTS. A surface without
// fragment lights is shaded entirely per vertex but for the vignette and its texture: on the
// software rasteriser a fragment's arithmetic is most of the frame.
#define VERTEX_SHADED (POINT_LIGHTS == 0)
// The camera's colour grading: the filmic curve c (1 + c/4) / (1 + c) raised to 0.95, fitted
// without the power to within a third of a colour step.
vec3 Tone(vec3 c) {
#if GRADING
  c = clamp(c, 0.0, 1.0);
  return c * (1.108 + 0.166 * c) / (1.0 + c);
#else
  return c;
#endif
}
