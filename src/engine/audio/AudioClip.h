#pragma once
// A sound by name: content/sounds/NAME.wav (or .ogg), and its length in seconds.
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace eng {

struct AudioClip {
    std::string name;
    float length = 0;  // declared in content, else measured from the file; 0 when unknown

    bool empty() const { return name.empty(); }
    // A clip by name with its length measured by the audio backend.
    static AudioClip Named(std::string name);
    // "name" or {"name": "...", "length": 0.5}; an empty clip for anything else.
    static AudioClip FromJson(const nlohmann::json& j);
};

}  // namespace eng
