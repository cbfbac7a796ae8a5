/*
 * Puts a named container with a background and an optional picture on the parent, then ends it by
 * a delayed call or a fade timeline. Both ways lead to splashEnd(), which clears first and then
 * fires finish_SN. The container, timer and timeline belong to the splash, and clear() is the
 * single place that releases them.
 */
#include "login/SplashScreen.h"

#include <string>

#include "global/EmbedData.h"
#include "global/GlobalRef.h"
#include "login/IVSPlatform.h"
#include "login/PlatExtrFlag.h"
#include "login/PlatformManager.h"
#include "runtime/DelayedCall.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Graphics.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace login {

SplashScreen::~SplashScreen() {
    clear();
}

void SplashScreen::splashPlat(rt::DisplayObjectContainer& parent) {
    IVSPlatform& plat = PlatformManager::getInstance().platformObj();
    if (!plat.supportPlatSplash()) {
        // Fires synchronously, so listeners must be added before splashPlat is called.
        finish_SN.dispatch();
        return;
    }
    IVSPlatform::PicClass picClass = plat.platSplashPicClass();
    // A channel with a splash but no picture class still shows its plain background.
    show(parent, kPlatName, picClass ? picClass() : nullptr, getBackColor());
    startShow();
}

void SplashScreen::splashDellora(rt::DisplayObjectContainer& parent) {
    show(parent, kDelloraName, createDelloraPic(), kWhite);
    delayedEnd_ = rt::DelayedCall::create(1.0, [this] { splashEnd(); });
}

std::shared_ptr<rt::DisplayObject> SplashScreen::createDelloraPic() {
    return global::EmbedData::delloraPic();
}

std::uint32_t SplashScreen::getBackColor() const {
    const PlatSplashArg* arg = PlatformManager::getInstance().platformObj().platSplashArg();
    // Tests whether a colour is present, not its value, so black (0) is accepted as a colour.
    return arg && arg->backColor ? *arg->backColor : kWhite;
}

void SplashScreen::show(rt::DisplayObjectContainer& parent, std::string_view name,
                        std::shared_ptr<rt::DisplayObject> pic, std::uint32_t backColor) {
    const double w = global::GlobalRef::width;
    const double h = global::GlobalRef::height;
    container_ = std::make_shared<rt::Sprite>();
    container_->setName(std::string(name));
    auto back = std::make_shared<rt::Shape>();
    back->graphics().beginFill(backColor, 1.0);
    // Reaches from -w to 3w and from -h to 3h: with a width of 960 it spans -960 to 2880, one
    // canvas beyond the left edge and two beyond the right.
    back->graphics().drawRect(-w, -h, 4 * w, 4 * h);
    back->graphics().endFill();
    container_->addChild(back);
    if (pic) {
        pic->setX((w - pic->width()) / 2);
        pic->setY((h - pic->height()) / 2);
        container_->addChild(pic);
    }
    parent.addChild(container_);
}

void SplashScreen::startShow() {
    // Channels with this flag get a still picture for 1.5 s; the others start at half opacity,
    // rise to full in 0.8 s and later fade back to half in 0.2 s.
    if (PlatformManager::getInstance().getFlagByAttr(PlatExtrFlag::FlashApale)) {
        delayedEnd_ = rt::DelayedCall::create(1.5, [this] { splashEnd(); });
        return;
    }
    container_->setAlpha(0.5);
    timeline_ = rt::Timeline::create({.onComplete = [this] { splashEnd(); }});
    timeline_->add(rt::Tween::to(container_, 0.8, {{"alpha", 1}}));
    timeline_->add(rt::Tween::to(container_, 0.2, {{"alpha", 0.5}}), rt::TimelinePosition::end(1.0));
}

void SplashScreen::splashEnd() {
    // A listener may drop this splash; keep it to the end of this call.
    std::shared_ptr<SplashScreen> keep = weak_from_this().lock();
    // Cleared before the signal, so listeners find the splash already off its parent and may start
    // the next one.
    clear();
    finish_SN.dispatch();
}

// Can be called repeatedly, since each part is checked and then emptied. The timer and the
// timeline hold callbacks with a bare this, so they must be killed before the object goes.
void SplashScreen::clear() {
    if (container_) {
        rt::Tween::killTweensOf(container_);
        container_->removeChildren();
        if (auto* parent = container_->parent()) parent->removeChild(container_);
        container_.reset();
    }
    if (delayedEnd_) {
        delayedEnd_->kill();
        delayedEnd_.reset();
    }
    if (timeline_) {
        timeline_->stop();
        timeline_->kill();
        timeline_.reset();
    }
}

}  // namespace login
