#include "core/TimerManager.h"

#include <any>
#include <vector>

#include "core/QorEvent.h"
#include "core/TickerDispatcher.h"
#include "util/Queue.h"

namespace core {

namespace {

// One occurrence of a timer in the list.
struct Entry {
    std::shared_ptr<Timer> timer;
    bool removed = false;
};

util::Queue<std::shared_ptr<Entry>>& timerList() {
    static util::Queue<std::shared_ptr<Entry>> list;
    return list;
}

const int hookOwner = 0;
const rt::ListenerKey tickKey(&hookOwner, 1);

void drop(const std::shared_ptr<Entry>& entry) {
    entry->removed = true;
    timerList().remove(entry);
}

}  // namespace

void TimerManager::init() {
    clear();
    TickerDispatcher::init();
    TickerDispatcher::addEventListener(QorEvent::TICKER_FRAME, tickKey, &TimerManager::onTick);
}

void TimerManager::regesiterTimer(std::shared_ptr<Timer> timer) {
    if (!timer) return;
    auto entry = std::make_shared<Entry>();
    entry->timer = std::move(timer);
    timerList().push(std::move(entry));
}

void TimerManager::removeTimer(const Timer* timer) {
    for (const auto& entry : timerList())
        if (entry->timer.get() == timer) {
            drop(std::shared_ptr<Entry>(entry));
            return;
        }
}

void TimerManager::clear() {
    for (const auto& entry : timerList()) entry->removed = true;
    timerList().clear();
}

std::size_t TimerManager::count() {
    return timerList().length();
}

void TimerManager::reset() {
    clear();
    TickerDispatcher::reset();
}

void TimerManager::onTick(rt::Event& e) {
    const auto* elapsedPtr = std::any_cast<std::int32_t>(&e.data);
    if (!elapsedPtr) return;
    const std::int32_t elapsed = *elapsedPtr;
    // A one-shot timer is gone after its pass even when its callback throws
    // (which ends the pass), so that it does not fire again every frame.
    struct Ended {
        std::vector<std::shared_ptr<Entry>> entries;
        ~Ended() {
            for (const auto& entry : entries)
                if (!entry->removed) drop(entry);
        }
    } ended;
    const std::vector<std::shared_ptr<Entry>> pass = timerList().items();
    for (const auto& entry : pass) {
        if (entry->removed) continue;
        const std::shared_ptr<Timer> timer = entry->timer;
        timer->setDuration(timer->duration() + elapsed);
        if (timer->duration() <= timer->time()) continue;
        if (!timer->loop()) ended.entries.push_back(entry);
        // A copy, so that a callback that destroys its own timer does not
        // free the function that is running.
        if (Timer::Callback callback = timer->onTimeup()) callback(elapsed);
        if (timer->loop()) timer->setDuration(timer->time() == 0 ? 0 : timer->duration() % timer->time());
    }
}

}  // namespace core
