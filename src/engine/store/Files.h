#pragma once
// Whole-file reads and writes for the data folder. A write goes to a temporary file beside the
// target and is renamed over it, so a crash mid-write leaves the previous file intact.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Makes the folders above the file as needed; false when any step fails.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
// None when the file is absent or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// A plain file name inside a plain sub-folder of the documents folder; none for any other name.
std::optional<std::filesystem::path> DocumentPath(std::string_view folder, std::string_view name);

}  // namespace eng
