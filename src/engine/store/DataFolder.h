#pragma once
// Where the game keeps its files between runs: the preferences store and, beside it, the
// documents folder for downloaded files.
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// $TOBREL_DATA_DIR when set, otherwise $XDG_DATA_HOME/tobrel, otherwise ~/.local/share/tobrel.
std::filesystem::path DataFolder();
// The preferences file in the data folder.
std::filesystem::path PrefsFile();
// The documents folder in the data folder (made by whoever first writes into it).
std::filesystem::path DocumentsFolder();

// A single plain file name: not empty, not "." or "..", no path separator, no control character.
bool IsPlainFileName(std::string_view name);
// The path of a plain file name inside the documents folder; none for any other name, so an
// outside name can never reach a file elsewhere.
std::optional<std::filesystem::path> DocumentPath(std::string_view name);

}  // namespace eng
