// Checks a screenshot of the desktop test scene: the picture is not blank, and the title label
// drew (bright text pixels on the dark title panel in the top-left corner).
#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: smoke_check FILE.png\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
  if (!px) {
    std::fprintf(stderr, "smoke_check: cannot read %s\n", argv[1]);
    return 1;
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
