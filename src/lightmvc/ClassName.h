// The readable name of a C++ class, as the framework's error messages quote it.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace lightmvc {

std::string className(std::type_index type);
inline std::string className(const std::type_info& type) {
    return className(std::type_index(type));
}

}  // namespace lightmvc
