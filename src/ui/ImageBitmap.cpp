/*
 * Shows a picture found by name, taking the first source that has it: the small-image table, the
 * art library, then a download. The constructor either shows the bitmap at once or puts up a
 * loading clip and asks the image cache, whose callback stores the picture and hands it to
 * arrive(). The weak handle made from alive_ decides whether that callback may touch the widget,
 * and shared_ decides whether destory() disposes the pixels.
 */
#include "ui/ImageBitmap.h"

#include <cmath>

#include "net/ImageCache.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/BitdataChache.h"

namespace ui {

namespace {

constexpr std::string_view kPictureSuffix = ".png";

}  // namespace

ImageBitmap::ImageBitmap(std::string name, int alignment) : name_(std::move(name)), alignment_(alignment) {
    if (auto data = BitdataChache::getSmallImgCache(name_)) {
        shared_ = true;
        show(std::move(data));
        return;
    }
    if (auto data = BitdataChache::getBitdata(name_)) {
        shared_ = false;
        show(std::move(data));
        return;
    }
    shared_ = true;
    _loading = rt::ClipLibrary::create(kLoadingClass);
    addChild(_loading);
    // Must exist before the request: a callback run inside the call would otherwise find the
    // handle expired and leave the loading clip up.
    alive_ = std::make_shared<ImageBitmap*>(this);
    std::weak_ptr<ImageBitmap*> weak = alive_;
    net::ImageCache::GetImageWithCallBack(
        name_ + std::string(kPictureSuffix),
        [weak](const std::string& key, const net::ImageCache::Picture& picture) {
            // The table takes the picture whatever became of the widget.
            std::string tableName = key;
            // Turns a key such as "hero.png" into "hero", the form of name the constructor looks
            // up. The length test keeps the unsigned subtraction from wrapping.
            if (tableName.size() >= kPictureSuffix.size())
                tableName.resize(tableName.size() - kPictureSuffix.size());
            BitdataChache::setSmallBitcache(tableName, picture);
            if (std::shared_ptr<ImageBitmap*> widget = weak.lock()) (*widget)->arrive(picture);
        },
        true, net::ImageCache::kDefaultPriority, {}, std::nullopt, {}, true);
}

ImageBitmap::~ImageBitmap() = default;

void ImageBitmap::setWidth(double w) {
    rt::Sprite::setWidth(w);
    if (_loading) boxWidth_ = w;
}

void ImageBitmap::setHeight(double h) {
    rt::Sprite::setHeight(h);
    if (_loading) boxHeight_ = h;
}

void ImageBitmap::arrive(std::shared_ptr<rt::BitmapData> data) {
    alive_.reset();
    dropLoading();
    removeChildren();
    show(std::move(data));
    // A holder that shaped the widget around the loading clip keeps that box:
    // the picture takes the size the holder asked for, not one measured from
    // the loading clip, whose bounds follow its animation.
    if (boxWidth_ > 0 && _bitmap->width() > 0)
        setScaleX(std::copysign(boxWidth_ / _bitmap->width(), scaleX()));
    // copysign keeps a mirrored widget mirrored: a box 60 high, a picture 120 high and a scaleY of
    // -0.8 give -0.5. An empty picture is skipped, since its height would be the divisor.
    if (boxHeight_ > 0 && _bitmap->height() > 0)
        setScaleY(std::copysign(boxHeight_ / _bitmap->height(), scaleY()));
}

void ImageBitmap::show(std::shared_ptr<rt::BitmapData> data) {
    _bitmap = std::make_shared<rt::Bitmap>(std::move(data));
    const double w = _bitmap->width();
    const double h = _bitmap->height();
    // Moves the bitmap so that the alignment point lies on the widget's origin: a 100 by 40
    // picture stands at (-50, -20) for Middle and at (0, -40) for BottomLeft.
    if (alignment_ == Middle) {
        _bitmap->setX(-w / 2);
        _bitmap->setY(-h / 2);
    } else if (alignment_ == BottomLeft) {
        _bitmap->setX(0);
        _bitmap->setY(-h);
    } else {
        _bitmap->setX(0);
        _bitmap->setY(0);
    }
    addChild(_bitmap);
}

void ImageBitmap::dropLoading() {
    if (!_loading) return;
    _loading->stop();
    _loading.reset();
}

void ImageBitmap::destory() {
    alive_.reset();
    if (shared_) {
        dropLoading();
    } else if (_bitmap) {
        if (const auto& data = _bitmap->bitmapData()) data->dispose();
        _bitmap.reset();
    }
    removeChildren();
}

}  // namespace ui
