#pragma once
// The playing time of a PCM WAV file, from its header; 0 when it is not one.
#include <string>

namespace eng {

float WavLength(const std::string& path);

}  // namespace eng
