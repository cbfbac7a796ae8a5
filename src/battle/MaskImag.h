// A picture by art name under a rectangular mask taken from the picture's
// bounds at creation; moving the mask wipes the picture away or reveals it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Tweenable.h"
#include "ui/ImageBitmap.h"

namespace rt {
class Shape;
}

namespace battle {

class MaskImag : public ui::ImageBitmap, public rt::Tweenable {
public:
    // A picture that is not in the art arrives later: its mask is the empty
    // rectangle of the moment of creation, so it stays unseen.
    explicit MaskImag(std::string name, int alignment = TopLeft);
    ~MaskImag() override;

    double maskX() const;
    void setMaskX(double value);
    double maskY() const;
    void setMaskY(double value);
    const std::shared_ptr<rt::Shape>& maskShape() const { return _maskShape; }

    // "maskX" and "maskY" besides the display properties.
    rt::TweenProperty tweenProperty(std::string_view name) override;

    // Drops the mask, then the picture's own teardown.
    void destory() override;

private:
    std::shared_ptr<rt::Shape> _maskShape;
    double maskOriginX_ = 0;
    double maskOriginY_ = 0;
};

}  // namespace battle
