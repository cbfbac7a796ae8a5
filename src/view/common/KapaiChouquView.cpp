/*
 * Turns a two-sided card by squeezing one side horizontally while the other is hidden. The
 * constructor decides once, by the presence of a placeholder, whether each side gets a wrapper
 * that turns about its centre or is used bare. loadData must run before anything is seen, as it
 * puts the sides into the scene; setAngle then picks the side and its scale, called directly or by
 * a tween on "angle".
 */
#include "view/common/KapaiChouquView.h"

#include <cmath>

#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/Position.h"

namespace view {

namespace {

// The side moves back by half its size and the wrapper forward by the same half, so nothing shifts
// on screen but scaling the wrapper works about the centre. A side 200 wide sits at -100 in a
// wrapper at 100.
std::shared_ptr<rt::Sprite> wrapCentred(const std::shared_ptr<rt::DisplayObject>& side, double width,
                                        double height) {
    auto wrapper = std::make_shared<rt::Sprite>();
    wrapper->addChild(side);
    side->setX(-width / 2);
    side->setY(-height / 2);
    wrapper->setX(width / 2);
    wrapper->setY(height / 2);
    return wrapper;
}

}  // namespace

KapaiChouquView::KapaiChouquView(std::shared_ptr<rt::DisplayObject> front,
                                 std::shared_ptr<rt::DisplayObject> back,
                                 std::shared_ptr<ui::Position> placeholder)
    : front_(std::move(front)), back_(std::move(back)), placeholder_(std::move(placeholder)) {
    auto content = std::make_shared<rt::Sprite>();
    _scene = content;
    addChild(content);
    if (placeholder_) {
        // The back is resized before wrapping because both wrappers take their offsets from the
        // front's size.
        const double width = front_->width();
        const double height = front_->height();
        back_->setWidth(width);
        back_->setHeight(height);
        frontSide_ = wrapCentred(front_, width, height);
        backSide_ = wrapCentred(back_, width, height);
    } else {
        frontSide_ = front_;
        backSide_ = back_;
    }
}

KapaiChouquView::~KapaiChouquView() = default;

void KapaiChouquView::loadData() {
    if (!_scene) return;
    _scene->addChild(frontSide_);
    _scene->addChild(backSide_);
    if (!placeholder_) _scene->removeChild(frontSide_);
    back_->setWidth(front_->width());
    back_->setHeight(front_->height());
}

void KapaiChouquView::showSide(int side) {
    if (!_scene) return;
    if (side > 0) {
        _scene->addChild(frontSide_);
        back_->setWidth(0);
    } else {
        _scene->addChild(backSide_);
        front_->setWidth(0);
    }
}

void KapaiChouquView::setAngle(double value) {
    // After destory frontSide_ is null, so a late call ends here.
    if (value == angle_ || value < 0 || !frontSide_) return;
    angle_ = value;
    // Whole turns drop out: 450 becomes 90.
    const double a = std::fmod(value, 360.0);
    if (a < 90) {
        backSide_->setVisible(false);
        frontSide_->setVisible(true);
        // The front narrows from full width at 0 towards nothing at 90; 45 gives 0.5.
        frontSide_->setScaleX(1 - a / 90);
    } else if (a < 270) {
        frontSide_->setVisible(false);
        backSide_->setVisible(true);
        // The scale stays at or below 0, which mirrors the back: 90 gives 0, 180 gives -1 and 225
        // gives -0.5.
        backSide_->setScaleX(-1 + std::abs(a - 180) / 90);
    } else {
        backSide_->setVisible(false);
        frontSide_->setVisible(true);
        // The front widens again: 270 gives 0 and 315 gives 0.5.
        frontSide_->setScaleX((a - 270) / 90);
    }
}

// Hands out the getter and setter as a pair, so a tween of "angle" goes through setAngle and
// redraws the sides; another name gets an empty property.
rt::TweenProperty KapaiChouquView::tweenProperty(std::string_view name) {
    if (name == "angle")
        return rt::TweenProperty::of(this, &KapaiChouquView::angle, &KapaiChouquView::setAngle);
    return {};
}

std::shared_ptr<rt::Timeline> KapaiChouquView::shilianXuanzhuan() {
    if (!placeholder_) return nullptr;
    setAngle(180);
    // shared_from_this needs this view to be owned by a shared_ptr already.
    placeholder_->fillWithObject(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    const double homeX = placeholder_->rect().x;
    // The shift follows the fill, so the slide starts from the filled place plus SlideDistance and
    // ends at the placeholder's own x.
    setX(x() + SlideDistance);
    auto timeline = rt::Timeline::create();
    timeline->add(rt::Tween::to(this, SlideSeconds, {{"x", homeX}}));
    timeline->add(rt::Tween::to(this, TurnSeconds, {{"angle", 0}}));
    return timeline;
}

void KapaiChouquView::destory() {
    frontSide_.reset();
    backSide_.reset();
    front_.reset();
    back_.reset();
    placeholder_.reset();
    // The tweens were given a plain pointer to this view, so they must not outlive it.
    rt::Tween::killTweensOf(this);
    ui::_McBase::destory();
}

}  // namespace view
