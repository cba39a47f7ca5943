// Checks a screenshot of the desktop test scene: the picture is not blank, and the title label
// drew (bright text pixels on the dark title panel in the top-left corner). With --video R,G,B it
// checks a screenshot of a playing 4:3 clip of that one colour instead: the clip fills the
// screen's height in the middle, with black bars at the sides. With --checker it checks that the
// middle of the screen shows the missing-texture checker: magenta and black squares.
#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int CheckVideo(const unsigned char* px, int w, int h, const char* colour) {
  int expected[3] = {0, 0, 0};
  if (std::sscanf(colour, "%d,%d,%d", &expected[0], &expected[1], &expected[2]) != 3) {
    std::fprintf(stderr, "smoke_check: --video wants R,G,B, not %s\n", colour);
    return 2;
  }
  auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3; };
  // The encoder's colour conversion moves a channel by a few steps.
  auto near = [](const unsigned char* p, const int* c, int tolerance) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(p[i] - c[i]) > tolerance) return false;
    return true;
  };
  const int black[3] = {0, 0, 0};
  const unsigned char* centre = at(w / 2, h / 2);
  const unsigned char* top = at(w / 2, h / 20);
  const unsigned char* side = at(w / 40, h / 2);
  std::printf("smoke_check: %dx%d, centre %d,%d,%d, top %d,%d,%d, side %d,%d,%d\n", w, h, centre[0], centre[1],
              centre[2], top[0], top[1], top[2], side[0], side[1], side[2]);
  if (!near(centre, expected, 24) || !near(top, expected, 24)) {
    std::fprintf(stderr, "smoke_check: the clip does not fill the middle of the screen\n");
    return 1;
  }
  if (!near(side, black, 8)) {
    std::fprintf(stderr, "smoke_check: no black bar beside the clip\n");
    return 1;
  }
  return 0;
}

int CheckChecker(const unsigned char* px, int w, int h) {
  int magenta = 0, black = 0, total = 0;
  for (int y = h / 3; y < h * 2 / 3; ++y)
    for (int x = w / 3; x < w * 2 / 3; ++x) {
      const unsigned char* p = px + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
      if (p[0] > 200 && p[1] < 50 && p[2] > 200) ++magenta;
      if (p[0] < 40 && p[1] < 40 && p[2] < 40) ++black;
      ++total;
    }
  std::printf("smoke_check: %dx%d, middle %d magenta / %d black of %d pixels\n", w, h, magenta, black, total);
  if (magenta * 5 < total || black * 5 < total) {
    std::fprintf(stderr, "smoke_check: no magenta and black checker in the middle of the screen\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool video = argc == 4 && std::string(argv[2]) == "--video";
  const bool checker = argc == 3 && std::string(argv[2]) == "--checker";
  if (argc != 2 && !video && !checker) {
    std::fprintf(stderr, "usage: smoke_check FILE.png [--video R,G,B | --checker]\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
  if (!px) {
    std::fprintf(stderr, "smoke_check: cannot read %s\n", argv[1]);
    return 1;
  }
  if (video) {
    const int rc = CheckVideo(px, w, h, argv[3]);
    stbi_image_free(px);
    return rc;
  }
  if (checker) {
    const int rc = CheckChecker(px, w, h);
    stbi_image_free(px);
    return rc;
  }
  auto luma = [&](int x, int y) {
    const unsigned char* p = px + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
  };
  double sum = 0, sq = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double l = luma(x, y);
      sum += l;
      sq += l * l;
    }
  const double count = static_cast<double>(w) * h;
  const double stddev = std::sqrt(sq / count - (sum / count) * (sum / count));
  // The title panel covers x 2%..42%, y 4%..13% of the screen (1280x720 layout scaled).
  int bright = 0, dark = 0;
  for (int y = h * 4 / 100; y < h * 13 / 100; ++y)
    for (int x = w * 2 / 100; x < w * 42 / 100; ++x) {
      const double l = luma(x, y);
      if (l > 200) ++bright;
      if (l < 40) ++dark;
    }
  stbi_image_free(px);
  std::printf("smoke_check: %dx%d, luminance stddev %.1f, title panel %d bright / %d dark pixels\n", w, h, stddev,
              bright, dark);
  if (stddev < 8) {
    std::fprintf(stderr, "smoke_check: the screenshot is blank\n");
    return 1;
  }
  if (bright < 40 || dark < 400) {
    std::fprintf(stderr, "smoke_check: the title text did not draw\n");
    return 1;
  }
  return 0;
}
