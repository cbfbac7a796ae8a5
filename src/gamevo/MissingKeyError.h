// The data error of a reply list element that lacks its key: the store cannot
// tell which object it updates, so the rest of the reply is not applied.
#pragma once

#include <stdexcept>
#include <string_view>

namespace gamevo {

class MissingKeyError : public std::runtime_error {
public:
    // "数组数据主键缺失： <key> / <class>"
    MissingKeyError(std::string_view keyAttr, std::string_view className);
};

}  // namespace gamevo
