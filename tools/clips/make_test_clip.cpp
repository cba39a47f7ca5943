// Writes content/StreamingAssets/Test/SolidClip.mp4, the clip the desktop video test plays: two
// seconds of one colour at 4:3, so on a 16:9 screen it shows letterboxed at the sides.
// Build and run from the repository root:
//   g++ -std=c++20 -Itests/platform/services/video tools/clips/make_test_clip.cpp \
//     tests/platform/services/video/TestClip.cpp -lavformat -lavcodec -lswscale -lavutil -o /tmp/make_test_clip
//   /tmp/make_test_clip
#include <cstdio>
#include <filesystem>
#include <string>

#include "TestClip.h"

int main() {
  const std::filesystem::path file = "content/StreamingAssets/Test/SolidClip.mp4";
  engine::video_testing::SolidClip clip{"mpeg4", "mp4"};
  clip.width = 48;
  clip.height = 36;
  clip.frames = 50;
  clip.fps = 25;
  std::string error;
  if (!engine::video_testing::WriteSolidClip(file, clip, error)) {
    std::fprintf(stderr, "make_test_clip: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %s\n", file.string().c_str());
  return 0;
}
