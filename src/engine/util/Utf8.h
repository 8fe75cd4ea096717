#pragma once
// UTF-8 in both directions. Malformed bytes are skipped, never passed on.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(const std::vector<char32_t>& chars);

}  // namespace eng
