/*
 * Answers whether the player may claim stamina or worship now, and sends the claim. Two constant
 * texts are parsed into windows once at game start; each check then breaks the server clock into
 * local time and compares it with them. The claim count is tested before the window, so a used-up
 * claim is reported as such at any hour. The event record is shared with the store, and without it
 * the counts and the last worship time read as 0.
 */
#include "models/HuoDongModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <tuple>

#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongVO.h"
#include "lightmvc/Logger.h"
#include "net/C2SEmitter.h"
#include "net/TimerModel.h"
#include "runtime/LocalTime.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/LanguageTables.h"

namespace models {

namespace {

// Accepts a number only when it fills the whole text, so "", "12a" and " 12" are all refused.
std::optional<int> wholeOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "HH:MM" into hour and minute.
bool clockOf(std::string_view text, int& hour, int& minute) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    // Either half failing leaves `hour` and `minute` untouched. The numbers are not held to clock
    // ranges here.
    const auto h = wholeOf(text.substr(0, colon));
    const auto m = wholeOf(text.substr(colon + 1));
    if (!h || !m) return false;
    hour = *h;
    minute = *m;
    return true;
}

std::int32_t constValue(std::string_view key) {
    const auto row = xmldata::XMLDataManager::getConstById(std::string(key));
    // A missing row or a value that is not finite counts as 0.
    if (!row || !std::isfinite(row->value)) return 0;
    // Clamped before the cast, since converting a double outside the 32-bit range is undefined;
    // 3.9 becomes 3.
    return static_cast<std::int32_t>(std::clamp(std::trunc(row->value), -2147483648.0, 2147483647.0));
}

std::string constDesc(std::string_view key) {
    const auto row = xmldata::XMLDataManager::getConstById(std::string(key));
    return row ? row->desc : std::string();
}

// An instant as the calendar reads it: a time outside the calendar's range
// (the clock before its first reply, a wire value out of range) counts as 0.
std::int64_t instantOf(double ms) {
    constexpr double kCalendarMax = 8.64e15;
    return std::isfinite(ms) && std::abs(ms) <= kCalendarMax ? static_cast<std::int64_t>(ms) : 0;
}

// Reads 0 while there is no timer.
std::int64_t serverTime() {
    return instantOf(net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0);
}

JudgeResult refused(std::int32_t code, std::optional<std::string> desc = std::nullopt) {
    JudgeResult result;
    result.code = code;
    result.desc = std::move(desc);
    return result;
}

}  // namespace

HuoDongModel::HuoDongModel() = default;
HuoDongModel::~HuoDongModel() = default;

void HuoDongModel::onGameInitComplete() {
    huodongVo = gamevo::GameVOManager::getInstance().huodong();
    readSettings();
}

void HuoDongModel::destory() {
    huodongVo.reset();
    BaseModel::destory();
}

// The two texts are handed out before the parse is judged, so a malformed setting still shows as
// written. "12:00~14:30" gives "12:00", "14:30" and the window 12, 0, 14, 30; without "~" the
// whole text becomes the begin and the end is empty.
std::optional<HuoDongModel::ClaimWindow> HuoDongModel::parseWindow(const std::string& text,
                                                                   std::string* begin, std::string* end) {
    const auto tilde = text.find('~');
    const std::string first = tilde == std::string::npos ? text : text.substr(0, tilde);
    const std::string second = tilde == std::string::npos ? std::string() : text.substr(tilde + 1);
    if (begin) *begin = first;
    if (end) *end = second;
    ClaimWindow window;
    if (tilde == std::string::npos || !clockOf(first, window.beginHour, window.beginMinute) ||
        !clockOf(second, window.endHour, window.endMinute))
        return std::nullopt;
    return window;
}

void HuoDongModel::readSettings() {
    // The tuples hold pointers to members, so one loop body fills both windows and their texts.
    for (auto [key, window, begin, end] :
         {std::tuple{"lingqu_time_noon", &noon_, &noonBegainTime, &noonEndTime},
          std::tuple{"lingqu_time_afternoon", &afternoon_, &afternoonBegainTime, &afternoonEndTime}}) {
        const std::string text = constDesc(key);
        *window = parseWindow(text, begin, end);
        if (!*window)
            lightmvc::Logger().warn(std::string("claim window never opens, its text is malformed: ") + key);
    }
    lingquMaxLimit = constValue("lingqu_limit_count");
    lingquNum = constValue("lingqu_tili_num");
}

JudgeResult HuoDongModel::windowTest(const std::optional<ClaimWindow>& window, int hour, int minute) {
    if (!window) return refused(JudgeResult::CD_NotBegin);
    // The end is tested first and its minute still counts as open. For 12:00~14:30, 14:30 passes,
    // 14:31 has ended, 12:00 passes and 11:59 has not begun.
    if (hour > window->endHour || (hour == window->endHour && minute > window->endMinute))
        return refused(JudgeResult::CD_AreadyEnd);
    // The hour decides alone when it differs; minutes are compared only within the same hour.
    if (hour > window->beginHour || (hour == window->beginHour && minute >= window->beginMinute)) {
        JudgeResult result;
        result.success = true;
        return result;
    }
    return refused(JudgeResult::CD_NotBegin);
}

JudgeResult HuoDongModel::getLingqu1State() const {
    const rt::LocalDateTime local = rt::LocalTime::breakdown(serverTime());
    return windowTest(noon_, local.hour, local.minute);
}

JudgeResult HuoDongModel::getLingqu2State() const {
    const rt::LocalDateTime local = rt::LocalTime::breakdown(serverTime());
    return windowTest(afternoon_, local.hour, local.minute);
}

JudgeResult HuoDongModel::couldLingqu(int window) const {
    const std::int32_t count =
        huodongVo ? (window == 1 ? huodongVo->linquNoonCount() : huodongVo->linquAfternoonCount()) : 0;
    // Reaching the limit is enough: with a limit of 1, a count of 1 is refused. A limit of 0
    // refuses each claim.
    if (count >= lingquMaxLimit) return refused(JudgeResult::CD_AreadyLingqu, "已经领取");
    JudgeResult result = window == 1 ? getLingqu1State() : getLingqu2State();
    // windowTest sets only a code, so the text for the player is added here.
    if (result.code == JudgeResult::CD_AreadyEnd) result.desc = "已经结束";
    if (result.code == JudgeResult::CD_NotBegin) result.desc = "尚未开始";
    return result;
}

void HuoDongModel::lingqu() {
    net::C2SEmitter::lingquHuodong();
}

// Compares calendar days and not elapsed hours: a worship at 23:59 allows the next one at 00:00.
// With no worship yet the last time is 0, a day in 1970, so any present-day clock passes.
bool HuoDongModel::couldCanbai() const {
    const std::int64_t last = instantOf(huodongVo ? huodongVo->canbaiTime() : 0);
    return !rt::LocalTime::sameLocalDay(serverTime(), last);
}

}  // namespace models
