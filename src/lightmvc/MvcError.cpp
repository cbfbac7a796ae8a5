/*
 * Joins a fixed text and the class names passed in, so that what() names the class or classes
 * involved.
 */
#include "lightmvc/MvcError.h"

namespace lightmvc {

MapValueError::MapValueError(const std::string& targetClass) : MvcError("mapValue 出错： " + targetClass) {}

MediatorNotRecycledError::MediatorNotRecycledError(const std::string& viewClass,
                                                   const std::string& mediatorClass)
    : MvcError("之前 的mediator没有回收： " + viewClass + " / " + mediatorClass) {}

}  // namespace lightmvc
