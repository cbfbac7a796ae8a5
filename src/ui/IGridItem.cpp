/*
 * Makes a C++ type's name readable for messages, falling back to the raw name if demangling fails.
 */
#include "ui/IGridItem.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ui {

std::string gridClassName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates its result with malloc and leaves it to the caller; free accepts
    // null.
    std::free(readable);
    return name;
}

}  // namespace ui
