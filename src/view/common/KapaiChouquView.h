// A two-sided card that turns over: a front and a back, shown by the angle
// (0 the front, 180 the back, mirrored), turning about the card's centre
// when the view fills a placeholder. The ten-fold draw slides each card in
// and turns it face up.
#pragma once

#include <memory>

#include "runtime/Tweenable.h"
#include "ui/_McBase.h"

namespace rt {
class DisplayObject;
class Sprite;
class Timeline;
}  // namespace rt
namespace ui {
class Position;
}

namespace view {

class KapaiChouquView : public ui::_McBase, public rt::Tweenable {
public:
    // Seconds of the slide and of the turn of the ten-fold draw.
    static constexpr double SlideSeconds = 0.3;
    static constexpr double TurnSeconds = 1;
    static constexpr double SlideDistance = 650;

    KapaiChouquView(std::shared_ptr<rt::DisplayObject> front, std::shared_ptr<rt::DisplayObject> back,
                    std::shared_ptr<ui::Position> placeholder = nullptr);
    ~KapaiChouquView() override;

    // Adds the front, then the back on top (without a placeholder the front
    // leaves again); the back takes the front's size.
    void loadData();
    // Above 0 the front on top and the back's width 0; otherwise the back on
    // top and the front's width 0.
    void showSide(int side);

    double angle() const { return angle_; }
    // The side shown and its horizontal scale; negative angles change nothing.
    void setAngle(double value);

    const std::shared_ptr<rt::DisplayObject>& front() const { return front_; }
    const std::shared_ptr<rt::DisplayObject>& back() const { return back_; }

    // Back shown, the view in the placeholder and 650 points to the right;
    // the timeline slides it back over 0.3 s, then turns it face up over 1 s.
    // Null without a placeholder.
    std::shared_ptr<rt::Timeline> shilianXuanzhuan();

    rt::TweenProperty tweenProperty(std::string_view name) override;

    void destory() override;

private:
    // What turns: the wrapper of a side, or the side itself.
    std::shared_ptr<rt::DisplayObject> frontSide_;
    std::shared_ptr<rt::DisplayObject> backSide_;
    std::shared_ptr<rt::DisplayObject> front_;
    std::shared_ptr<rt::DisplayObject> back_;
    std::shared_ptr<ui::Position> placeholder_;
    double angle_ = 0;
};

}  // namespace view
