/*
 * Joins key and class into one owned text, so neither view must outlive construction.
 */
#include "gamevo/MissingKeyError.h"

#include <string>

namespace gamevo {

MissingKeyError::MissingKeyError(std::string_view keyAttr, std::string_view className)
    : std::runtime_error("数组数据主键缺失： " + std::string(keyAttr) + " / " + std::string(className)) {}

}  // namespace gamevo
