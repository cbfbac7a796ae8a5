/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name on failure.
 */
#include "lightmvc/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lightmvc {

std::string className(std::type_index type) {
    int status = 0;
    // The demangler allocates with malloc, hence free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace lightmvc
