#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` to a file beside `file` and renames it over `file`, so that a crash or a full
/// disk in the middle of a save leaves the previous file whole. The parent folder is created.
/// Returns an empty string when the file holds `bytes`, else why it does not (the old file stays).
std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
