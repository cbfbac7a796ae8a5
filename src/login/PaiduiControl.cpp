/*
 * Runs the waiting queue on a one-second timer. Each tick compares the clock with the start and
 * end times set by setTimeAndNum, fills the window's texts and, when a refresh is due, dispatches
 * fresh_SN. A listener may end or restart the queue during that dispatch, so the code around it
 * keeps the instance alive and touches no state afterwards.
 */
#include "login/PaiduiControl.h"

#include <algorithm>

#include "core/QorEvent.h"
#include "login/PaiduiWindow.h"
#include "login/PreloadMediatorNew.h"
#include "runtime/Runtime.h"
#include "runtime/Timer.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/WaitLayer.h"
#include "util/GameTime.h"

namespace login {

namespace {
std::shared_ptr<PaiduiControl>& slot() {
    static std::shared_ptr<PaiduiControl> instance;
    return instance;
}

std::int64_t now() {
    return rt::getTimer();
}
}  // namespace

PaiduiControl& PaiduiControl::getInstance() {
    if (!slot()) slot() = std::make_shared<PaiduiControl>();
    return *slot();
}

// Looks without creating, unlike getInstance, so asking does not bring a queue into being.
bool PaiduiControl::isActive() {
    return slot() != nullptr;
}

PaiduiControl::PaiduiControl() = default;

PaiduiControl::~PaiduiControl() {
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(rt::Timer::TIMER, this, &PaiduiControl::onTimer);
    }
}

void PaiduiControl::setTimeAndNum(const std::string& serverName, int waitSeconds, int waitNum) {
    // The window is made once and reused by later calls, so the click listener is added a single
    // time.
    if (!wm) {
        wm = std::make_shared<PaiduiWindow>();
        wm->chooseServer()->addEventListener(core::QorEvent::BUTTON_CLICK, this,
                                             &PaiduiControl::onChooseServer);
    }
    const int wait = std::max(1, waitSeconds);
    _startTime = now();
    // Widened before the multiplication, as a wait above 2147483 seconds would overflow int in
    // milliseconds.
    _finalTime = _startTime + static_cast<std::int64_t>(wait) * 1000;
    _waitNum = waitNum;
    _lastTick = _startTime;
    _servername = serverName;
    start();
}

void PaiduiControl::start() {
    if (!_timer) {
        _timer = std::make_shared<rt::Timer>(1000);
        _timer->addEventListener(rt::Timer::TIMER, this, &PaiduiControl::onTimer);
    }
    _timer->start();
    if (const auto& layer = ui::LayerController::instance().waitLayer(); layer && wm) layer->addChild(wm);
    // Fills the texts at once; the timer's own first tick comes a second later.
    tick();
}

// The end time is left alone, so the countdown goes on against the clock while the window is
// hidden, and resume picks it up where the clock stands.
void PaiduiControl::stop() {
    if (_timer) _timer->stop();
    if (wm && wm->parent()) wm->parent()->removeChild(*wm);
}

void PaiduiControl::resume() {
    if (!_timer) return;
    _timer->start();
    if (const auto& layer = ui::LayerController::instance().waitLayer(); layer && wm) layer->addChild(wm);
}

bool PaiduiControl::running() const {
    return _timer && _timer->running();
}

void PaiduiControl::onTimer(rt::Event&) {
    // A refresh may end the queue; the queue and its timer live to the end
    // of this tick.
    const auto keep = slot();
    const auto keepTimer = _timer;
    tick();
}

void PaiduiControl::tick() {
    if (!wm) return;
    const std::int64_t t = now();
    const std::int64_t remaining = _finalTime - t;
    const std::int64_t span = std::max<std::int64_t>(1, _finalTime - _startTime);
    // The number ahead shrinks in proportion to the time left: 200 players and a 60 s wait show
    // 100 when 30 s remain. Past the end the result is zero or negative, and the text stays at 1.
    const auto ahead = static_cast<std::int64_t>(static_cast<double>(_waitNum) *
                                                 static_cast<double>(remaining) / static_cast<double>(span));
    wm->paidui()->setText(std::to_string(std::max<std::int64_t>(1, ahead)));
    wm->serverFull()->setText(_servername + FULL_SUFFIX);
    // Once the time is over each tick asks for a refresh, without regard to IntervalTime, and the
    // time text keeps its last value.
    if (remaining < 0) {
        fresh_SN.dispatch();
        return;
    }
    wm->time()->setText(util::GameTime(static_cast<double>(remaining)).toString2());
    if (t - _lastTick > IntervalTime) {
        // Noted before the dispatch, since a listener may restart the queue and set this field
        // itself.
        _lastTick = t;
        fresh_SN.dispatch();
    }
}

void PaiduiControl::onChooseServer(core::QorEvent&) {
    PreloadMediatorNew* driver = PreloadMediatorNew::live();
    if (!driver) return;
    // Stopped rather than destroyed, so that resume can bring the same queue back.
    stop();
    driver->showXuanqu();
}

void PaiduiControl::destory() {
    if (wm) {
        wm->chooseServer()->removeEventListener(core::QorEvent::BUTTON_CLICK, this,
                                                &PaiduiControl::onChooseServer);
        if (wm->parent()) wm->parent()->removeChild(*wm);
        wm->destory();
        wm.reset();
    }
    fresh_SN.removeAll();
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(rt::Timer::TIMER, this, &PaiduiControl::onTimer);
        _timer.reset();
    }
    // The instance goes last; a handler of its own that called this holds it
    // to the end of that handler.
    const auto self = std::move(slot());
}

}  // namespace login
