// Views and their art clips are made together: a child that a view wraps
// without testing for it first must be in the art. Its absence is a fault of
// the art, reported with the clip's and the child's names.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/DisplayObjectContainer.h"

namespace ui {

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The child at the name or dotted path ("mc_vip.pos_vip") as T. Throws
// ArtError when the art has no such child or it is not a T.
std::shared_ptr<rt::DisplayObject> artChild(const rt::DisplayObjectContainer& art, const std::string& path);
template <class T>
std::shared_ptr<T> artChild(const rt::DisplayObjectContainer& art, const std::string& path) {
    auto typed = std::dynamic_pointer_cast<T>(artChild(art, path));
    if (!typed) throw ArtError("the art " + art.name() + " has a child " + path + " of another kind");
    return typed;
}

}  // namespace ui
