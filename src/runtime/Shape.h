// A display object that only draws vector graphics; it takes no pointer
// input of its own (a hit on it goes to its parent).
#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitsOwnContent(Point local) const override { return graphics_.hits(local); }
    void draw(RenderContext& ctx) const override;
    std::uint64_t drawVersion() const override { return graphics_.version(); }

private:
    Graphics graphics_;
};

}  // namespace rt
