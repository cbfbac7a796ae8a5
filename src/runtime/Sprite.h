// A container with its own vector graphics beneath its children: the plain
// building block of layers, windows and widgets.
#pragma once

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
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
