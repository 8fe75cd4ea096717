#pragma once
// Named sorting layers from content/sorting_layers.json, drawn in list order (later on top).
#include <string_view>

namespace eng {

class SortingLayers {
public:
    // Position of the named layer in the list; an unknown name sorts as "Default" (one warning).
    static int IndexOf(std::string_view name);
};

}  // namespace eng
