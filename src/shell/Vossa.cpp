#include "shell/Vossa.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "global/DeviceType.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "login/IVSPlatform.h"
#include "login/Jpush_Android.h"
#include "login/PlatExtrFlag.h"
#include "login/PlatformManager.h"
#include "login/SplashScreen.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "shell/Game.h"
#include "ui/ExitGameControl.h"
#include "ui/TopTip.h"

namespace shell {

namespace {
// The game's sound mixes with the sound of other applications.
const std::string kAudioAmbient = "ambient";
const std::string kBandsClass = "McHeibian";
}  // namespace

Vossa::Vossa(rt::Stage& stage) : stage_(&stage) {
    if (global::DeviceType::isOnIOS()) rt::DeviceInfo::instance().setAudioMode(kAudioAmbient);
    rt::DeviceInfo::instance().setKeepAwake(true);
    login::Jpush_Android::PreInit();
    // The first question to the platform manager makes the channel object,
    // and with it the reply dispatcher; the MVC context is made here too.
    setStageAndPreInit();
    lightmvc::Context::init();
    if (this->stage())
        splashPlat();
    else
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &Vossa::onAddedToStage);
}

Vossa::~Vossa() = default;

void Vossa::setStageAndPreInit() {
    global::GlobalRef::setStage(*stage_);
    auto& platforms = login::PlatformManager::getInstance();
    if (platforms.getFlagByAttr(login::PlatExtrFlag::PreInit)) platforms.platformObj().preInit();
}

void Vossa::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Vossa::onAddedToStage);
    splashPlat();
}

void Vossa::initGameSize(rt::Stage& stage) {
    using global::GlobalRef;
    // Measured by the short and long sides, so that a screen reported with
    // its long side as width is measured like the same screen upright.
    const double w = std::floor(stage.fullScreenWidth());
    const double h = std::floor(stage.fullScreenHeight());
    const double shortSide = std::min(w, h);
    const double longSide = std::max(w, h);
    const double ws = shortSide / 640;
    const double hs = longSide / 960;
    const double s = std::min(ws, hs);
    std::string align;
    if (ws == s) align = rt::StageAlign::LEFT;
    if (hs == s) align = rt::StageAlign::TOP;  // also on a tie
    stage.setScaleMode(rt::StageScaleMode::SHOW_ALL);
    stage.setAlign(align);
    stage.setDisplayState(rt::StageDisplayState::FULL_SCREEN_INTERACTIVE);
    stage.setQuality(rt::StageQuality::LOW);
    GlobalRef::setFrameRate(24);
    GlobalRef::width = 640;
    GlobalRef::height = 960;
    GlobalRef::stageWidth = w;
    GlobalRef::stageHeight = h;
    GlobalRef::scale = s;
}

void Vossa::splashPlat() {
    setStageAndPreInit();
    initGameSize(*stage_);
    platSplash_ = std::make_shared<login::SplashScreen>();
    platSplash_->finish_SN.addOnce([this] { splashDellora(); });
    platSplash_->splashPlat(*this);
}

void Vossa::splashDellora() {
    if (login::PlatformManager::getInstance().getFlagByAttr(login::PlatExtrFlag::HideInitFlash)) {
        init();
        return;
    }
    delloraSplash_ = std::make_shared<login::SplashScreen>();
    delloraSplash_->finish_SN.addOnce([this] { init(); });
    delloraSplash_->splashDellora(*this);
}

void Vossa::init() {
    global::GlobalRef::setStage(*stage_);
    // The game root's whole start-up runs inside this add.
    game_ = std::make_shared<Game>();
    addChildAt(game_, 0);
    topLayer_ = std::make_shared<rt::Sprite>();
    addChild(topLayer_);
    global::GlobalRef::topLayer = topLayer_;
    ui::TopTip::getInstance().setLayer(topLayer_);
    ui::ExitGameControl::init(*stage_);
    // Whatever the layers draw outside the canvas stays hidden under these.
    auto bands = rt::ClipLibrary::create(kBandsClass);
    bands->setName(kBandsClass);
    addChild(bands);
}

}  // namespace shell
