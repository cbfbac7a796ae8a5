// A picture by name: a downloaded picture already in memory, else a bitmap of
// the art library, else a download through the image cache with a small
// loading animation shown until it arrives.
#pragma once

#include <memory>
#include <string>

#include "runtime/Sprite.h"
#include "ui/IComponent.h"

namespace rt {
class Bitmap;
class BitmapData;
class MovieClip;
}  // namespace rt

namespace ui {

class ImageBitmap : public rt::Sprite, public IComponent {
public:
    // Where the picture stands against the widget's origin; there is no 1.
    static constexpr int TopLeft = 0;
    static constexpr int Middle = 2;
    static constexpr int BottomLeft = 3;

    // The art class shown while the picture downloads.
    static constexpr const char* kLoadingClass = "McLoadingSmall";

    explicit ImageBitmap(std::string name, int alignment = TopLeft);
    ~ImageBitmap() override;

    // While the loading clip shows, a size given here is kept as the box the
    // picture takes when it arrives, whatever frame the clip stands on then.
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Stops and drops the loading clip, frees an owned library bitmap (a
    // downloaded picture stays in the table for the other widgets) and removes
    // the children. A download arriving later fills the table only.
    void destory() override;

    const std::string& name() const { return name_; }
    int alignment() const { return alignment_; }
    // True when the picture belongs to the table of downloaded pictures (or
    // will, once downloaded); false for an owned library bitmap.
    bool shared() const { return shared_; }
    const std::shared_ptr<rt::Bitmap>& bitmap() const { return _bitmap; }
    const std::shared_ptr<rt::MovieClip>& loadingClip() const { return _loading; }

protected:
    std::shared_ptr<rt::Bitmap> _bitmap;

private:
    void show(std::shared_ptr<rt::BitmapData> data);
    void arrive(std::shared_ptr<rt::BitmapData> data);
    void dropLoading();

    std::string name_;
    int alignment_;
    bool shared_ = false;
    std::shared_ptr<rt::MovieClip> _loading;
    // The box a holder gave the widget while it waited; 0: none given.
    double boxWidth_ = 0;
    double boxHeight_ = 0;
    // What a pending download's callback holds weakly: gone once the widget is
    // destroyed, so a late picture never touches it.
    std::shared_ptr<ImageBitmap*> alive_;
};

}  // namespace ui
