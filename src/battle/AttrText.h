// A floating attribute picture (attack up, defence down, ...) centred on its
// origin; its flow moves it and takes it away.
#pragma once

#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace rt {
class Bitmap;
class Tween;
}  // namespace rt

namespace battle {

class AttrText : public rt::Sprite {
public:
    // The art library's picture of that name; an empty picture without art.
    explicit AttrText(const std::string& pictureName);
    ~AttrText() override;

    // Moves it by dy along y over 1 x timeScale s: added to the effect layer
    // when the move starts, destroyed when it ends.
    std::shared_ptr<rt::Tween> flow(double dy, double timeScale);
    void destory();

    const std::shared_ptr<rt::Bitmap>& picture() const { return _bitmap; }
    bool destroyed() const { return destroyed_; }

private:
    std::shared_ptr<rt::Bitmap> _bitmap;
    bool destroyed_ = false;
};

}  // namespace battle
