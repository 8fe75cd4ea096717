/*
 * Resolves a widget's path below a root and writes the error lines for required widgets. The
 * component's type name is made readable for the log.
 */
#include "engine/ui/WidgetRef.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/ui/WidgetFinder.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it has to be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    // Falls back to the raw type name when demangling fails.
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

GameObject* WidgetRefBase::FindObject(const GameObject& root) const {
    GameObject* g = WidgetFinder::ByPath(root, path_);
    if (!g && required_) Log::Error(fmt::format("{}: required widget \"{}\" is missing", root.name(), path_));
    return g;
}

void WidgetRefBase::ReportNoComponent(const GameObject& root, const std::type_info& type) const {
    Log::Error(fmt::format("{}: required widget \"{}\" has no {}", root.name(), path_, ReadableName(type)));
}

}  // namespace eng
