#pragma once
// UTF-8 in both directions. Malformed bytes are skipped, never passed on.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(const std::vector<char32_t>& chars);
// The text up to its first maxChars characters (code points), never cutting one in two.
std::string_view Utf8Prefix(std::string_view text, size_t maxChars);

}  // namespace eng
