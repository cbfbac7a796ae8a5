// Shows a BitmapData; several bitmaps may share one buffer. Takes no pointer
// input of its own. Smoothing filters the pixels when scaled.
#pragma once

#include <memory>

#include "runtime/BitmapData.h"
#include "runtime/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { assign(data_, data); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { assign(smoothing_, v); }

protected:
    Rectangle contentBounds() const override;
    bool hitsOwnContent(Point local) const override { return contentBounds().contains(local.x, local.y); }
    void draw(RenderContext& ctx) const override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = false;
};

}  // namespace rt
