// The framework's programming errors, rooted in one base, each with the
// message text the game uses.
#pragma once

#include <stdexcept>
#include <string>

namespace lightmvc {

class MvcError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// mapSingletonValue was given a value that is not of the key's target class
// (or no value): "mapValue 出错： " and the target class.
class MapValueError : public MvcError {
public:
    explicit MapValueError(const std::string& targetClass);
};

// A view was bound while a mediator of its mediator class is live:
// "之前 的mediator没有回收： " view class " / " mediator class.
class MediatorNotRecycledError : public MvcError {
public:
    MediatorNotRecycledError(const std::string& viewClass, const std::string& mediatorClass);
};

// A second construction of a class that exists once.
class SingletonError : public MvcError {
public:
    using MvcError::MvcError;
};

}  // namespace lightmvc
