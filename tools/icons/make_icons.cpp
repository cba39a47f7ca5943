// Makes the desktop's application icons from a picture of the game: one PNG per size in the
// hicolor theme's layout (<out>/<N>x<N>/apps/<name>.png).
//
//   make_icons SOURCE.png OUT_DIR NAME SIZE...

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icons SOURCE.png OUT_DIR NAME SIZE...\n");
    return 2;
  }
  int width = 0, height = 0, channels = 0;
  unsigned char* source = stbi_load(argv[1], &width, &height, &channels, 4);
  if (!source) {
    std::fprintf(stderr, "make_icons: cannot read %s: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  // Icons are square: a wide picture keeps its middle.
  const int side = width < height ? width : height;
  const unsigned char* square = source + 4 * ((height - side) / 2 * width + (width - side) / 2);

  int status = 0;
  for (int i = 4; i < argc; ++i) {
    const std::string text = argv[i];
    int size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) {
      std::fprintf(stderr, "make_icons: bad size %s\n", argv[i]);
      status = 2;
      continue;
    }
    std::vector<unsigned char> icon(static_cast<size_t>(size) * size * 4);
    // Resampled in linear light with the colour weighted by alpha (flags 0), so edges keep their colour.
    stbir_resize_uint8_srgb(square, side, side, width * 4, icon.data(), size, size, size * 4, 4, 3, 0);
    const fs::path folder = fs::path(argv[2]) / (text + "x" + text) / "apps";
    std::error_code fsError;
    fs::create_directories(folder, fsError);
    const fs::path file = folder / (std::string(argv[3]) + ".png");
    if (fsError || !stbi_write_png(file.c_str(), size, size, 4, icon.data(), size * 4)) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
      status = 1;
    }
  }
  stbi_image_free(source);
  return status;
}
