#include "core/TickerDispatcher.h"

#include <memory>

#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "util/Clock.h"

namespace core {

namespace {

struct Ticker {
    rt::EventDispatcher dispatcher;
    std::int64_t _time = 0;
    std::weak_ptr<rt::Stage> stage;
};

std::unique_ptr<Ticker>& ticker() {
    static std::unique_ptr<Ticker> t;
    return t;
}

const int hookOwner = 0;
const rt::ListenerKey frameKey(&hookOwner, 1);

}  // namespace

void TickerDispatcher::init() {
    reset();
    ticker() = std::make_unique<Ticker>();
    ticker()->_time = util::clockMs();
    if (rt::Stage* stage = global::GlobalRef::stage()) {
        ticker()->stage = std::static_pointer_cast<rt::Stage>(stage->shared_from_this());
        stage->addEventListener(rt::Event::ENTER_FRAME, frameKey, &TickerDispatcher::onEnterFrame);
    }
}

void TickerDispatcher::onEnterFrame(rt::Event&) {
    if (!ticker()) return;
    const std::int64_t reading = util::clockMs();
    QorEvent tick(QorEvent::TICKER_FRAME, static_cast<std::int32_t>(reading - ticker()->_time));
    ticker()->_time = reading;
    ticker()->dispatcher.dispatchEvent(tick);
}

bool TickerDispatcher::addEventListener(const std::string& type, const rt::ListenerKey& key,
                                        rt::EventDispatcher::Listener listener, bool useCapture, int priority,
                                        bool useWeakReference) {
    if (!ticker()) ticker() = std::make_unique<Ticker>();
    return ticker()->dispatcher.addEventListener(type, key, std::move(listener), useCapture, priority,
                                                 useWeakReference);
}

bool TickerDispatcher::removeEventListener(const std::string& type, const rt::ListenerKey& key,
                                           bool useCapture) {
    return ticker() && ticker()->dispatcher.removeEventListener(type, key, useCapture);
}

void TickerDispatcher::reset() {
    if (!ticker()) return;
    if (auto stage = ticker()->stage.lock()) stage->removeEventListener(rt::Event::ENTER_FRAME, frameKey);
    ticker().reset();
}

}  // namespace core
