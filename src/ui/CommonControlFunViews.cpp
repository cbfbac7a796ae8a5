// The time texts, the breathing, the confirm dialog and the own-id test of
// the UI framework's shared operations.
#include <charconv>
#include <cstdio>
#include <map>
#include <utility>

#include "core/QorEvent.h"
#include "global/HeldNumber.h"
#include "global/KWBaseData.h"
#include "global/Util.h"
#include "runtime/DisplayObject.h"
#include "runtime/LocalTime.h"
#include "runtime/Tween.h"
#include "ui/CommonControlFun.h"
#include "ui/JinggaoWindow.h"

namespace ui {

namespace {

rt::LocalDateTime local(double ms) {
    return rt::LocalTime::breakdown(global::heldTimeMs(ms));
}

// Pads to at least two digits: 7 gives "07", while a longer number is not cut.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string hms(const rt::LocalDateTime& t) {
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string ymr(const rt::LocalDateTime& t) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", t.year);
    return std::string(year) + "." + twoDigits(t.month) + "." + twoDigits(t.day);
}

// The breathing objects, each held weakly: a tween of its own holds it while it plays.
std::map<const rt::DisplayObject*, std::weak_ptr<rt::DisplayObject>>& breathing() {
    static std::map<const rt::DisplayObject*, std::weak_ptr<rt::DisplayObject>> all;
    return all;
}

}  // namespace

std::string CommonControlFun::timeToString(double ms) {
    return hms(local(ms));
}

std::string CommonControlFun::timeToYMRHMS(double ms) {
    const auto t = local(ms);
    return ymr(t) + " " + hms(t);
}

std::string CommonControlFun::timeToYMR(double ms) {
    return ymr(local(ms));
}

std::string CommonControlFun::timeToMRHM(double ms) {
    return global::Util::timeToMRHM(ms);
}

void CommonControlFun::setBreathEffect(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object || breathing().count(object.get())) return;
    // Registered before the first half starts, because breathHalf does nothing for an object it
    // can't find here.
    breathing()[object.get()] = object;
    breathHalf(object.get(), true);
}

// Plays one half of the cycle and starts the other when it completes. The registry is looked up
// anew each time, so removing the entry is enough to break the chain.
void CommonControlFun::breathHalf(const rt::DisplayObject* object, bool shrinking) {
    const auto it = breathing().find(object);
    if (it == breathing().end()) return;
    const auto held = it->second.lock();
    if (!held) {
        breathing().erase(it);
        return;
    }
    // Shrinking runs from 1 to 0.8, the next half from 0.8 back to 1, so a full breath takes two
    // seconds.
    const double from = shrinking ? MaxSize : MinSize;
    const double to = shrinking ? MinSize : MaxSize;
    rt::TweenVars vars;
    // The raw pointer serves only as a map key in breathHalf; the object itself is reached through
    // the weak entry.
    vars.onComplete = [object, shrinking] { breathHalf(object, !shrinking); };
    rt::Tween::fromTo(held, DerTime, {{"scaleX", from}, {"scaleY", from}}, {{"scaleX", to}, {"scaleY", to}},
                      std::move(vars));
}

void CommonControlFun::stopBreathEffect(const rt::DisplayObject* object) {
    const auto it = breathing().find(object);
    if (it == breathing().end()) return;
    // Forgotten before its tweens are killed, so a breathHalf call arriving meanwhile would find
    // no entry and start nothing.
    breathing().erase(it);
    rt::Tween::killTweensOf(object);
}

bool CommonControlFun::isBreathing(const rt::DisplayObject* object) {
    return breathing().count(object) > 0;
}

bool CommonControlFun::breathesByKey(const void* tweenKey) {
    // Tween keys are computed from living objects only; an entry whose object has gone can't
    // match.
    for (const auto& [object, weak] : breathing())
        if (const auto held = weak.lock(); held && rt::tweenKey(held.get()) == tweenKey) return true;
    return false;
}

void CommonControlFun::stopAllBreathing() {
    // The entries move to a local map, so the loop doesn't depend on the registry while tweens are
    // killed. The clear is needed because a moved-from map has no guaranteed content.
    auto all = std::move(breathing());
    breathing().clear();
    for (const auto& [object, weak] : all)
        if (const auto held = weak.lock()) rt::Tween::killTweensOf(held.get());
}

void CommonControlFun::confirmDoSth(std::string_view key, std::function<void()> confirm) {
    auto alert = std::make_shared<JinggaoWindow>(JinggaoWindow::params({global::Util::getLanguage(key)}));
    alert->addEventListener(core::QorEvent::ALERT_OK, [confirm = std::move(confirm)](rt::Event&) {
        // Calling an empty std::function would throw, so an alert without a callback just takes
        // the OK.
        if (confirm) confirm();
    });
    // Opened after the listener is attached, so no OK can be missed.
    alert->open();
}

bool CommonControlFun::checkIfMySelf(std::int64_t uid) {
    const auto& text = global::KWBaseData::userId;
    if (!text) return false;
    std::int64_t own = 0;
    const auto* end = text->data() + text->size();
    const auto [rest, error] = std::from_chars(text->data(), end, own);
    // The whole text must be a number within range: "12" matches 12, but "12a" stops before the
    // end and an empty text gives an error, so both are false.
    return error == std::errc{} && rest == end && own == uid;
}

}  // namespace ui
