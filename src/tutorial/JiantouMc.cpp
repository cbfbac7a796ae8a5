/*
 * Places the arrow and animates it from one target to the next. pointTo picks what to aim at, lets
 * the static aimAt work out the corner and both ends of the turn, and hands them to
 * AnimateManager. move_ keeps the latest animation so that the next aim or destory can remove it.
 */
#include "tutorial/JiantouMc.h"

#include "core/AnimateManager.h"
#include "core/_AnimateInterface.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"

namespace tutorial {

namespace {

constexpr double kCentreX = 320;
constexpr double kCentreY = 480;

bool halfTurn(double degrees) {
    return degrees == 180 || degrees == -180;
}

}  // namespace

JiantouMc::JiantouMc() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    setMouseEnabled(false);
    setMouseChildren(false);
    setX(kCentreX);
    setY(kCentreY);
}

JiantouMc::~JiantouMc() = default;

JiantouMc::Aim JiantouMc::aimAt(const rt::Rectangle& r, double current, int step) {
    const double cx = r.x + r.width / 2;
    const double cy = r.y + r.height / 2;
    const bool right = cx >= kCentreX;
    const bool lower = cy >= kCentreY;
    Aim aim;
    aim.x = right ? r.x : r.x + r.width;
    aim.y = lower ? r.y : r.y + r.height;
    // A target at (400, 600) sized 100 by 50 has its centre at (450, 625), right and low, so the
    // tip goes to (400, 600) at 180.
    aim.rotation = right ? (lower ? 180 : 90) : (lower ? -90 : 0);
    // The turn goes the short way across the half turn.
    double from = current;
    if (halfTurn(from)) from = aim.rotation > 0 ? 180 : -180;
    // From -90 a half turn is written as -180, a sweep of 90 degrees; 180 would sweep 270.
    if (halfTurn(aim.rotation)) aim.rotation = from > 0 ? 180 : -180;
    aim.fromRotation = from;
    if (step == LabelStep) aim.y += LabelDrop;
    return aim;
}

void JiantouMc::pointTo(const rt::DisplayObject& target, const rt::DisplayObject* space, int step) {
    const rt::DisplayObject* aimed = &target;
    if (step == LabelStep) {
        // Without the label the whole target is aimed at, and aimAt still adds the drop.
        if (const auto* holder = dynamic_cast<const rt::DisplayObjectContainer*>(&target))
            if (const auto label = holder->getChildByName("fnt_mianfei")) aimed = label.get();
    }
    const Aim aim = aimAt(aimed->getBounds(space), rotation(), step);
    // The old animation is removed first, or two would drive the same properties.
    if (move_) core::AnimateManager::remove(move_.get());
    core::AnimateOptions options;
    options.from = core::PropertyValues{{"x", x()}, {"y", y()}, {"rotation", aim.fromRotation}};
    options.to = core::PropertyValues{{"x", aim.x}, {"y", aim.y}, {"rotation", aim.rotation}};
    // shared_from_this needs the arrow to be owned by a shared_ptr already.
    move_ = core::AnimateManager::run(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), MoveMs,
                                      std::move(options));
}

void JiantouMc::destory() {
    if (move_) {
        core::AnimateManager::remove(move_.get(), true);
        move_->destory();
        move_.reset();
    }
    ui::_McBase::destory();
}

}  // namespace tutorial
