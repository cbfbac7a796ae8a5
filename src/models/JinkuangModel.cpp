/*
 * Runs the gold-mine feature between the data store, the server replies and the windows. Static
 * reads turn table rows and constants into gates and money amounts, and onGameInitComplete
 * subscribes to replies and store changes. A successful occupy or plunder reply either raises a
 * battle switch or ends at once; after a battle, quganResult or lveduoResult reopens the mine
 * windows from cacheRukouData and reports the outcome. Windows open and close through the
 * installed Display callbacks, each tested before its call because calling an empty std::function
 * throws.
 */
#include "models/JinkuangModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/CoreSwitchEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/JinkuangVO.h"
#include "gamevo/JinkuanglogVO.h"
#include "gamevo/XitongkuangVO.h"
#include "gamevo/XitongkuangpersonVO.h"
#include "global/HeldNumber.h"
#include "global/KWBaseData.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/BattleModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/HtmlText.h"
#include "runtime/LocalTime.h"
#include "util/GameTime.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

// A function-local static, so the callbacks exist from first use and are shared by every instance
// and the static methods.
JinkuangModel::Display& display() {
    static JinkuangModel::Display installed;
    return installed;
}

// A missing extra record reads as 0, which the reply handler takes as no battle and no money. The
// parameter is a plain function pointer, so a lambda passed here must capture nothing.
std::int32_t extraValue(std::int32_t (*read)(const gamevo::ExtrdataVO&)) {
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    return extra ? read(*extra) : 0;
}

std::int32_t mineFight() {
    return extraValue([](const gamevo::ExtrdataVO& e) { return e.jingkuangFight(); });
}

std::int32_t mineMoney() {
    return extraValue([](const gamevo::ExtrdataVO& e) { return e.xitongkuangMoney(); });
}

// Cuts toward zero and saturates: 3.9 gives 3, 3000000000 gives 2147483647, and NaN or infinity
// gives 0. The clamp must come before the cast, since converting an out-of-range double to an
// integer is undefined.
std::int32_t clamp32(double value) {
    if (!std::isfinite(value)) return 0;
    value = std::trunc(value);
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

// The player's own user id, when the session has one that is a number.
std::optional<std::int64_t> ownUserId() {
    const auto& text = global::KWBaseData::userId;
    if (!text) return std::nullopt;
    std::int64_t own = 0;
    const char* end = text->data() + text->size();
    const auto [rest, error] = std::from_chars(text->data(), end, own);
    // The whole text has to be digits with at most a leading minus: "12a" stops before the end and
    // an empty text is an error, so both give no id.
    if (error != std::errc{} || rest != end) return std::nullopt;
    return own;
}

// Without a numeric own id nothing matches, so no mine counts as the player's.
bool isMySelf(std::int64_t uid) {
    const auto own = ownUserId();
    return own && *own == uid;
}

std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// yyyy.mm.dd hh:mm:ss in the device's time zone.
std::string logTime(double ms) {
    // A time that is not finite is replaced by 0 before the conversion.
    const rt::LocalDateTime t = rt::LocalTime::breakdown(global::heldTimeMs(std::isfinite(ms) ? ms : 0));
    char year[16];
    std::snprintf(year, sizeof year, "%04d", t.year);
    return std::string(year) + "." + twoDigits(t.month) + "." + twoDigits(t.day) + " " + twoDigits(t.hour) +
           ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

// Puts value i into the first "{i}" of the template, all in one pass over
// the template, so that a value holding "{1}" stays as it is.
std::string fillFirst(const std::string& format, const std::vector<std::string>& values) {
    struct Slot {
        std::size_t at;
        std::size_t length;
        std::size_t value;
    };
    // Slots are found in value order but copied in template order, hence the sort. With "{1} took
    // {0}" and the values "a" and "{0}", the slots lie at 9 and 0; sorted, they give "{0} took a",
    // and the inserted "{0}" is not filled again.
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        const std::size_t at = format.find(mark);
        // A value whose mark is absent from the template is dropped.
        if (at != std::string::npos) slots.push_back({at, mark.size(), i});
    }
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.at < b.at; });
    std::string out;
    std::size_t from = 0;
    for (const Slot& slot : slots) {
        out.append(format, from, slot.at - from);
        out += values[slot.value];
        from = slot.at + slot.length;
    }
    // Copies the text after the last slot, or the whole template when no mark was found.
    out.append(format, from, std::string::npos);
    return out;
}

}  // namespace

JinkuangModel::JinkuangModel() = default;

// Covers a model deleted without destory, so the signals keep no handler bound to a dead object;
// after destory this does nothing.
JinkuangModel::~JinkuangModel() {
    unsubscribe();
}

void JinkuangModel::installDisplay(Display installed) {
    display() = std::move(installed);
}

// ---- tables and constants

std::vector<JinkuangModel::Area> JinkuangModel::getJinkuangrukouList() {
    const auto& table = xmldata::XMLDataManager::Node_jinkuangrukouArray;
    if (!table) return {};
    return {table->begin(), table->end()};
}

std::vector<JinkuangModel::Mine> JinkuangModel::getJinkuangNodeListByType(std::int32_t type) {
    const auto& table = xmldata::XMLDataManager::Node_jinkuangArray;
    if (!table) return {};
    return xmldata::minesOfType(*table, type);
}

// An unknown id counts as not an assistant mine.
bool JinkuangModel::checkIfIsAssistJinkuang(std::int32_t id) {
    const auto row = xmldata::XMLDataManager::getJinkuangById(id);
    return row && xmldata::isAssistantMine(*row);
}

int JinkuangModel::JinkuangNeedLevel() const {
    return xmldata::ConstReader::intValue("jinkuang_lv");
}

// An absent share or period counts as 0: no gain, and no output (never a division by it).
double JinkuangModel::LveduoBili() {
    const auto row = xmldata::XMLDataManager::getConstById("jinkuang_lveduo_chenggong");
    return row ? row->value : 0;
}

std::int32_t JinkuangModel::JiesuanTime() {
    const auto row = xmldata::XMLDataManager::getConstById("jiesuan_zhouqi");
    return row ? clamp32(row->value) : 0;
}

std::int32_t JinkuangModel::computeShouhuoMoney(std::int64_t seconds, std::int32_t output) {
    // A temporary row carrying just the output lets mineHarvest do the sum. With a period of 600,
    // an output of 100 and 1500 seconds, two whole periods have passed and the result is 200.
    xmldata::Node_jinkuang mine;
    mine.chanliang = output;
    return clamp32(static_cast<double>(xmldata::mineHarvest(mine, seconds, JiesuanTime())));
}

// Multiplies as double, so a large total cannot overflow: 101 at a share of 0.25 is 25.25 and
// gives 25.
std::int32_t JinkuangModel::computeLveduoMoney(std::int32_t total) {
    return clamp32(static_cast<double>(total) * LveduoBili());
}

// ---- the player and the field

bool JinkuangModel::checkCouldJinru(const xmldata::Node_jinkuangrukou& area) const {
    // A player without a mine record is judged with rank 0.
    const std::int32_t rank = jinkuangVo ? jinkuangVo->lastLeitaiRank() : 0;
    return xmldata::mineAreaOpen(area, rank);
}

// The first open area in table order wins; null when none is open to the player.
JinkuangModel::Area JinkuangModel::getCouldJinruJinkuangNode() const {
    for (const Area& area : getJinkuangrukouList())
        if (area && checkCouldJinru(*area)) return area;
    return nullptr;
}

// Builds one cell per mine of the type, in table order, whether occupied or not. The first stored
// record with the mine's id is taken and shared with the store, not copied.
std::vector<JinkuangData> JinkuangModel::getJinkuangDataArray(std::int32_t type) const {
    const auto& held = gamevo::GameVOManager::getInstance().xitongkuangs();
    std::vector<JinkuangData> cells;
    for (const Mine& mine : getJinkuangNodeListByType(type)) {
        JinkuangData cell{mine, nullptr};
        for (const auto& record : held)
            if (record && record->xid() == mine->id) {
                cell.vo = record;
                break;
            }
        cells.push_back(std::move(cell));
    }
    return cells;
}

bool JinkuangModel::checkIfIhaveKuang() const {
    for (const auto& record : gamevo::GameVOManager::getInstance().xitongkuangs())
        if (record && isMySelf(record->userId())) return true;
    return false;
}

bool JinkuangModel::checkIfIsMyFushuKuang(const gamevo::XitongkuangpersonVO& record) {
    // The test above 0 keeps a record without a main mine's owner from matching an own id of 0.
    return record.mainUserId() > 0 && isMySelf(record.mainUserId());
}

std::optional<std::string> JinkuangModel::getLengqueTime() const {
    if (!jinkuangVo) return std::nullopt;
    const double end = jinkuangVo->optLengqueTime();
    // An end time of 0 stands for no cooldown.
    if (!std::isfinite(end) || end == 0) return std::nullopt;
    const double now = net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
    const util::GameTime left(end - now);
    // Catches an end that has already passed as well as one less than a second away.
    if (left.seconds <= 0) return std::nullopt;
    return left.toString2();
}

// ---- log

std::string JinkuangModel::convertLogToDesc(const gamevo::JinkuanglogVO& entry) {
    const std::string format = global::Util::getLanguage("金矿记录_" + std::to_string(entry.type()));
    const std::string name = rt::escapeHtmlText(entry.userName().value_or(""));
    // The order of this list fixes what each mark means: "{0}" is the time for every type. A
    // plunder entry then has name, lost money and money as "{1}" to "{3}", an expel entry has name
    // and money as "{1}" and "{2}", and the two settlement types have the money as "{1}". Changing
    // the order breaks the language templates.
    std::vector<std::string> values{rt::escapeHtmlText(logTime(entry.time()))};
    switch (entry.type()) {
        case REWARD_LVEDUO:
            values.insert(values.end(),
                          {name, std::to_string(entry.lostMoney()), std::to_string(entry.money())});
            break;
        case REWARD_QUGAN:
            values.insert(values.end(), {name, std::to_string(entry.money())});
            break;
        case REWARD_ZIDONGJIESUAN:
        case REWARD_ZHUKUANG_CHEDUI_JIESUAN:
            values.push_back(std::to_string(entry.money()));
            break;
        default:
            // An unknown type still fills in the time.
            break;
    }
    return fillFirst(format, values);
}

std::string JinkuangModel::getLogType(const gamevo::JinkuanglogVO& entry) {
    return global::Util::getLanguage("金矿记录Type_" + std::to_string(entry.type()));
}

// ---- actions

void JinkuangModel::dealWithJinkuangInfo(std::int32_t code) {
    if (code == KUANG_NO_PEPOLE) {
        const auto& record = gamevo::GameVOManager::getInstance().xitongkuangperson();
        // An empty mine attached to the player's own main mine gets a short message in place of
        // the free-mine window.
        if (record && checkIfIsMyFushuKuang(*record)) {
            global::Util::flow("无人附属");
            return;
        }
        if (display().openFreeMine) display().openFreeMine(code);
    } else if (code == Success || code == OCCUPY_MASTER_FIRST || code == FIGHT_MASTER_FIRST) {
        if (display().openOccupiedMine) display().openOccupiedMine(code);
    }
}

// Only sends the request; onMessage handles the reply.
void JinkuangModel::occupyJinkuang(std::int32_t id, std::int32_t type) {
    net::C2SEmitter::occupyKuang(id, type);
}

// With no confirm dialog installed the callback is dropped and never runs, so nothing is given up
// unasked.
void JinkuangModel::isMyKuangDo(std::function<void()> callback) {
    if (display().confirm)
        display().confirm("你已经拥有金矿，如果继续，则自动放弃现在占领的矿及资源", std::move(callback));
}

void JinkuangModel::occupySuccessDo() {
    global::Util::flow("成功占领金矿");
    if (display().closeFreeMine) display().closeFreeMine();
}

void JinkuangModel::onGameInitComplete() {
    // Guards against a second initialisation, which would otherwise add the handlers twice.
    if (subscribed_) return;
    jinkuangVo = gamevo::GameVOManager::getInstance().jinkuang();
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &JinkuangModel::onMessage);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &JinkuangModel::onArrayVoOP);
    subscribed_ = true;
}

// Undoes onGameInitComplete and may be called repeatedly. Clearing the flag also lets a later
// initialisation subscribe again.
void JinkuangModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Uses existing() and tests for null, since the dispatcher may be absent at this point.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->Opt_Message_SN.remove(this, &JinkuangModel::onMessage);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &JinkuangModel::onArrayVoOP);
}

void JinkuangModel::destory() {
    unsubscribe();
    cacheRukouData.reset();
    BaseModel::destory();
}

// Every result, refusals too: a collection's answer of any code tells the log.
void JinkuangModel::onMessage(const std::string& handler, std::int32_t code) {
    // A store that had no mine record at initialisation may get one later.
    if (!jinkuangVo) jinkuangVo = gamevo::GameVOManager::getInstance().jinkuang();
    if (handler == REQ_GatherUserInfoKuangHandler) {
        JinkuangLogChange_SN.dispatch();
        return;
    }
    // Refusals stop here, so lveduoMoney keeps the gain of the last successful plunder.
    if (code != Success) return;
    if (handler == REQ_OccupyKuangHandler) {
        // A battle id or count above 0 in the extra record means the mine must be fought for: the
        // outcome is then shown by quganResult, not here. Without a battle the mine is already
        // taken.
        if (mineFight() > 0)
            core::CoreSwitchEvent::raise(core::CoreSwitchEvent::JinkuangQugan);
        else
            occupySuccessDo();
    } else if (handler == REQ_LveduoKuangHandler) {
        // Every plunder reply reports its gain, fight or not; only the
        // return of a plunder battle shows it.
        lveduoMoney = mineMoney();
        // The gain is stored before the switch because lveduoResult reads it when the battle
        // returns.
        if (mineFight() > 0) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::JinkuangLveduo);
    }
}

// Only the record type matters here; listeners of the two signals read the store themselves.
void JinkuangModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type == typeid(gamevo::XitongkuangVO))
        XitongkuangChangeSN.dispatch();
    else if (type == typeid(gamevo::JinkuanglogVO))
        JinkuangLogChange_SN.dispatch();
}

// A missing battle model counts as a lost battle.
bool JinkuangModel::wonLastBattle() {
    const auto* battles = lightmvc::Context::getInjectInstance<BattleModel>();
    return battles && battles->getCopyResult();
}

void JinkuangModel::quganResult() {
    // cacheRukouData may be null, in which case the field of no area is requested.
    if (display().openMineWindows) display().openMineWindows(cacheRukouData);
    global::Util::flow(wonLastBattle() ? "驱赶成功" : "驱赶失败");
}

void JinkuangModel::lveduoResult() {
    if (display().openMineWindows) display().openMineWindows(cacheRukouData);
    // Widened to 64 bits first, as the absolute value of -2147483648 does not fit in 32; clamp32
    // then shows it as 2147483647.
    const std::int64_t money = std::llabs(static_cast<std::int64_t>(lveduoMoney));
    const std::int32_t shown = clamp32(static_cast<double>(money));
    if (!wonLastBattle()) {
        global::Util::flow("掠夺失败", shown);
    } else if (lveduoMoney > 0) {
        if (display().showMoneyReward) display().showMoneyReward(shown);
    } else {
        global::Util::flow("掠夺成功", shown);
    }
}

}  // namespace models
