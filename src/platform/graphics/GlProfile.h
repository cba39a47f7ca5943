#pragma once

namespace engine {

/// The OpenGL flavour this build draws with: 3.3 core on the desktop, OpenGL ES 3.0 (WebGL 2) in
/// the browser. The window asks for this context and every shader starts with its header.
struct GlProfile {
  bool es = false;
  int major = 3;
  int minor = 3;
  const char* shaderHeader = "";  // the version line and default precisions
};

const GlProfile& TargetGlProfile();

}  // namespace engine
