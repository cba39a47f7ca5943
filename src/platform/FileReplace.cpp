/*
 * Writes a ".tmp" sibling first, then renames it; a failed write or rename removes the sibling and
 * returns a message.
 */
#include "platform/FileReplace.h"

#include <fstream>
#include <system_error>

namespace engine {

std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late error such as a full disk shows in the check below.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      return "cannot write " + temporary.string();
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // Read before the cleanup, because remove overwrites ec.
    const std::string why = ec.message();
    std::filesystem::remove(temporary, ec);
    return why;
  }
  return {};
}

}  // namespace engine
