// The bet-reel page: five digit strips that roll at full speed, slow down
// reel by reel and come to rest on the win's digits, then the win in the
// reward window; the bet's checks, the counts and the countdown.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/HuodongControlModel.h"
#include "models/RewardsPackData.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "util/GameTime.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/huodong/HuodongGameParts.h"
#include "view/huodong/HuodongGames.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/EventTables.h"

namespace view {

using namespace huodonggames;

namespace {

// Runs one bet from tap to reward. tapBet checks the limit, the event time and the cash, then
// sends; onReply starts the reels and gives them the win's digits; onFrame moves the strips until
// they rest and schedules the reward window, whose closing resets the page. state_ steers this and
// keeps a new bet out while the reels turn. Timed calls live in timelines_, and alive_ tells the
// window's callback whether the page still exists.
std::int32_t labaTimes(const models::HuodongControlModel& model) {
    return model.huodongDetail ? model.huodongDetail->labaTimes() : 0;
}

std::shared_ptr<const xmldata::Node_huodong_caishenxiafan> nextBetRow(
    const models::HuodongControlModel& model) {
    // The row is chosen by the bets already made, so it prices the coming bet. Callers treat null
    // as no further bet.
    return xmldata::nextBet(*xmldata::XMLDataManager::Node_huodong_caishenxiafanDic, labaTimes(model));
}

double serverNow() {
    return net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
}

}  // namespace

Item_Huodong_Laba_HuodongWindow::Item_Huodong_Laba_HuodongWindow() = default;

Item_Huodong_Laba_HuodongWindow::~Item_Huodong_Laba_HuodongWindow() {
    stopListening();
}

void Item_Huodong_Laba_HuodongWindow::initModule() {
    _btn_xiazhu = namedButton(*m_mc, "btn_xiazhu");
    _fnt_cash_xiazhu = ui::art::field(*m_mc, "fnt_cash_xiazhu");
    _fnt_cash_xianyou = ui::art::field(*m_mc, "fnt_cash_xianyou");
    _fnt_shengyucishu = ui::art::field(*m_mc, "fnt_shengyucishu");
    _fnt_cishu = ui::art::field(*m_mc, "fnt_cishu");
    _fnt_cash_max_get = ui::art::field(*m_mc, "fnt_cash_max_get");
    _fnt_daojishi = ui::art::field(*m_mc, "fnt_daojishi");
    // The digit pictures, 0 to 9 downwards at the height of the 0, and a
    // second 0 under the 9 so that the wrap rolls on without a gap.
    auto zero = rt::ClipLibrary::create("huodong_num_0");
    // Each strip offset is a multiple of this height at rest: digit d shows when the strip sits at
    // -d * h_. With a height of 40, a 7 rests at -280.
    h_ = zero->height();
    for (int k = 0; k < Reels; ++k) {
        auto holder = m_mc->getChildByName<rt::MovieClip>("rollNumberItem" + std::to_string(k));
        auto pos = holder ? holder->getChildByName("Pos_rollNumber") : nullptr;
        // Missing reel art stops the set-up here instead of leaving a reel without a strip.
        if (!holder || !pos) throw std::logic_error("bet page art lacks reel " + std::to_string(k));
        auto window = std::make_shared<rt::Sprite>();
        window->setX(pos->x());
        window->setY(pos->y());
        // The scroll rectangle clips the view to one digit's height; the strip slides behind it
        // and only its y changes.
        window->setScrollRect(rt::Rectangle{0, 0, std::max(pos->width(), zero->width()), h_});
        auto strip = std::make_shared<rt::Sprite>();
        for (int d = 0; d <= 10; ++d) {
            auto digit = rt::ClipLibrary::create("huodong_num_" + std::to_string(d % 10));
            digit->setY(d * h_);
            strip->addChild(digit);
        }
        strip->setCacheAsBitmap(true);
        window->addChild(strip);
        holder->removeChild(*pos);
        holder->addChild(window);
        reels_[static_cast<std::size_t>(k)].strip = strip;
    }
}

void Item_Huodong_Laba_HuodongWindow::registerEvent() {
    addTargetEvent(*_btn_xiazhu->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Huodong_Laba_HuodongWindow::onBet);
    // A disabled button reports its taps as a separate event. Listening to both lets tapBet
    // explain why no bet is possible once the limit is reached.
    addTargetEvent(*_btn_xiazhu->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &Item_Huodong_Laba_HuodongWindow::onBet);
    addTargetEvent(*this, rt::Event::ENTER_FRAME, &Item_Huodong_Laba_HuodongWindow::onFrame);
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.add(this, &Item_Huodong_Laba_HuodongWindow::onSecond);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Item_Huodong_Laba_HuodongWindow::onReply);
    listening_ = true;
}

void Item_Huodong_Laba_HuodongWindow::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.remove(this, &Item_Huodong_Laba_HuodongWindow::onSecond);
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->Opt_Message_SN.remove(this, &Item_Huodong_Laba_HuodongWindow::onReply);
}

void Item_Huodong_Laba_HuodongWindow::setShow() {
    show();
}

void Item_Huodong_Laba_HuodongWindow::show() {
    auto* model = eventModel();
    if (!model || !_btn_xiazhu) return;
    const std::int64_t most = models::HuodongControlModel::getLabaMaxTimes();
    const std::int64_t made = labaTimes(*model);
    // Clamped at 0 in case more bets are recorded than the limit allows: 10 allowed and 12 made
    // shows 0, not -2.
    _fnt_shengyucishu->setText(std::to_string(std::max<std::int64_t>(0, most - made)));
    _fnt_cishu->setText(std::to_string(most));
    const auto next = nextBetRow(*model);
    _fnt_cash_max_get->setText(next ? std::to_string(next->reward_max) : "0");
    _fnt_cash_xiazhu->setText(next ? std::to_string(next->cost_cash) : "0");
    const auto& user = gamevo::GameVOManager::getInstance().user();
    _fnt_cash_xianyou->setText(std::to_string(user ? user->userCash() : 0));
    _btn_xiazhu->setIsEnabled(made < most);
}

void Item_Huodong_Laba_HuodongWindow::onSecond() {
    auto* model = eventModel();
    const auto entry = model ? model->getHuodongData(type_) : nullptr;
    // The countdown waits for the first tick; an event without its switch record leaves the text
    // as it was.
    if (!entry || !entry->huodongSwitchVo || !_fnt_daojishi) return;
    const double left = static_cast<double>(entry->huodongSwitchVo->endTime()) - serverNow();
    _fnt_daojishi->setText(util::GameTime(left).toStringDHMOrHMS());
}

void Item_Huodong_Laba_HuodongWindow::tapBet() {
    // The checks run from cheapest to explain to last resort, and the first that fails ends the
    // tap, so the player sees one message. Without a switch record the time check is skipped, and
    // without a next row the cost counts as 0.
    if (state_ != ReelState::Stopped) return;
    auto* model = eventModel();
    if (!model) return;
    if (labaTimes(*model) >= models::HuodongControlModel::getLabaMaxTimes()) {
        global::Util::flow("已经达到最大次数，不能下注");
        return;
    }
    const auto entry = model->getHuodongData(type_);
    if (entry && entry->huodongSwitchVo) {
        const models::JudgeResult time = models::HuodongControlModel::checkHuodongTime(
            serverNow(), static_cast<double>(entry->huodongSwitchVo->startTime()),
            static_cast<double>(entry->huodongSwitchVo->endTime()));
        if (!time.success) {
            global::Util::flow(time.desc.value_or(""));
            return;
        }
    }
    const auto next = nextBetRow(*model);
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    if (user && !user->cashCouldAfford(next ? next->cost_cash : 0)) {
        CommonControlFun::cashNotEnoughDo();
        return;
    }
    net::C2SEmitter::caishenXiazhu();
}

void Item_Huodong_Laba_HuodongWindow::onBet(rt::Event&) {
    tapBet();
}

void Item_Huodong_Laba_HuodongWindow::onReply(const std::string& handler, std::int32_t code) {
    if (handler != net::C2SEmitter::REQ_CaishenRewardhandler || !_btn_xiazhu) return;
    // Any code but 1 starts no roll; the page is only refreshed from the model.
    if (code != 1) {
        show();
        return;
    }
    auto* model = eventModel();
    // startRoll must come first: it acts only from Stopped, and setDestination leaves that state.
    // Together they pass through FullSpeed before the next frame, so a replied bet begins to slow
    // at once.
    startRoll();
    setDestination(model && model->huodongDetail ? model->huodongDetail->labaRewardsCash() : 0);
}

void Item_Huodong_Laba_HuodongWindow::startRoll() {
    if (state_ != ReelState::Stopped) return;
    // Without this the first frame would count all the time since the last roll as one step.
    lastClock_ = rt::getTimer();
    state_ = ReelState::FullSpeed;
    for (Reel& reel : reels_) {
        reel.speed = FullSpeed;
        reel.moving = true;
    }
}

void Item_Huodong_Laba_HuodongWindow::setDestination(std::int64_t cash) {
    win_ = cash;
    // A negative win rolls to its size; the reward window shows it too.
    std::int64_t n = std::min<std::int64_t>(cash < 0 ? -cash : cash, MaxShown);
    for (int k = 0; k < Reels; ++k) {
        Reel& reel = reels_[static_cast<std::size_t>(k)];
        // Reel 0 takes the ones. A win of 30725 gives the reels 5, 2, 7, 0 and 3; at a height of
        // 40 reel 0 aims for -200. Each further reel begins to slow 200 ms later.
        reel.destination = -static_cast<double>(n % 10) * h_;
        n /= 10;
        reel.delay = k * ReelDelayMs;
    }
    state_ = ReelState::SlowingDown;
}

int Item_Huodong_Laba_HuodongWindow::reelDigit(int k) const {
    const double offset = reels_.at(static_cast<std::size_t>(k)).offset;
    if (h_ <= 0) return 0;
    // Rounds to the nearest digit, so a small offset error does not change it; the modulo maps the
    // tenth picture, the second 0, to 0.
    return static_cast<int>(std::lround(-offset / h_)) % 10;
}

void Item_Huodong_Laba_HuodongWindow::place(Reel& reel, double offset) {
    reel.offset = offset;
    if (reel.strip) reel.strip->setY(offset);
}

void Item_Huodong_Laba_HuodongWindow::onFrame(rt::Event&) {
    if (state_ == ReelState::Stopped) return;
    const std::int32_t now = rt::getTimer();
    const double dt = now - lastClock_;
    lastClock_ = now;
    bool anyMoving = false;
    const double bottom = -9 * h_;
    for (Reel& reel : reels_) {
        // A reel at its destination is left alone while the others go on. The tolerance absorbs
        // floating-point error.
        if (state_ == ReelState::Stopping && std::fabs(reel.offset - reel.destination) <= Arrived) {
            reel.moving = false;
            continue;
        }
        anyMoving = true;
        const double previous = std::trunc(reel.offset);
        // dt is in milliseconds and speed in units per second: 1000 over 16 ms moves the strip up
        // by 16.
        double offset = reel.offset - reel.speed * dt / 1000;
        // Past the 9 the strip starts again at 0, so the offset stays between -9 * h_ and 0.
        if (offset < bottom) offset = 0;
        if (state_ == ReelState::Stopping) {
            // The wrap keeps a step from crossing the two end positions, so destinations 0 and 9
            // are caught by the wrap itself. At a height of 40, a 9 rests at -360: a step from
            // -355 to -365 becomes 0, counts as wrapped and is set to -360.
            const bool wrapped = offset == 0 && previous < 0;
            const bool edge = reel.destination == 0 || reel.destination == bottom;
            if (edge && wrapped)
                offset = reel.destination;
            else if (previous >= reel.destination && offset <= reel.destination)
                offset = reel.destination;
        }
        place(reel, offset);
        if (state_ == ReelState::SlowingDown) {
            if (reel.delay > 0) {
                reel.delay -= dt;
            } else {
                reel.speed *= SlowDown;
                // The first reel below 200 switches all of them to Stopping, where speeds no
                // longer change. From 1000 at 0.95 a frame that takes 32 frames: about 204 after
                // 31, 194 after 32.
                if (reel.speed < StopSpeed) state_ = ReelState::Stopping;
            }
        }
    }
    // The frame that places the last reel still counts as moving, so the roll ends one frame
    // later.
    if (anyMoving) return;
    state_ = ReelState::Stopped;
    // state_ is Stopped again and would let a new bet through, so clicks are off until the reward
    // window opens.
    setMouseChildren(false);
    timelines_.delay(RewardDelay, [this] { openReward(); });
}

void Item_Huodong_Laba_HuodongWindow::openReward() {
    auto pack = std::make_shared<models::RewardsPackData>();
    // The win's size in 64 bits (the least 32-bit number has none in 32), held to the bundle's range.
    const std::int64_t size = std::llabs(win_);
    pack->bouns_cash =
        static_cast<std::int32_t>(std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
    std::weak_ptr<bool> alive = alive_;
    CommonRewardWindow::CallBack callBack = [this, alive](const CommonRewardWindow::Args&) {
        // The window can outlive the page. The lock fails once the page is deleted, and the flag
        // is false after destory; in both cases `this` is not used.
        if (const auto living = alive.lock(); living && *living) reset();
    };
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}, {CommonRewardWindow::CALLBACK, callBack}}))
        ->open();
    setMouseChildren(true);
}

void Item_Huodong_Laba_HuodongWindow::reset() {
    if (!alive_ || !*alive_ || !_btn_xiazhu) return;
    for (Reel& reel : reels_) {
        place(reel, 0);
        reel.moving = false;
        reel.speed = 0;
    }
    state_ = ReelState::Stopped;
    show();
}

void Item_Huodong_Laba_HuodongWindow::destory() {
    // Cleared first, so a reward window closed during or after the teardown no longer calls reset.
    if (alive_) *alive_ = false;
    stopListening();
    timelines_.stopAll();
    state_ = ReelState::Stopped;
    for (auto* button : {&_btn_xiazhu}) ui::art::release(*button);
    for (auto* text : {&_fnt_cash_xiazhu, &_fnt_cash_xianyou, &_fnt_shengyucishu, &_fnt_cishu,
                       &_fnt_cash_max_get, &_fnt_daojishi})
        ui::art::release(*text);
    // The offsets stay, but place skips a reel without a strip.
    for (Reel& reel : reels_) reel.strip.reset();
    Base_Item::destory();
}

}  // namespace view
