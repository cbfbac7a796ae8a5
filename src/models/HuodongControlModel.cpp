/*
 * Keeps the hub's event list and the card-flip slots as caches, and answers whether the player can
 * afford or still has tries at each event. Store and network signals only set stale marks; the
 * next read of the list or slots does the rebuild. The event list joins the server's switches with
 * the event table and adds two fixed events that need no switch. Costs and counts are not cached:
 * they are read from the detail record, the player and the backend constants on each call.
 * Subscriptions are made once and must be dropped before the detail record is released.
 */
#include "models/HuodongControlModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Logger.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/JsonValue.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/EventTables.h"
#include "xmldata/tables/LanguageTables.h"

namespace models {

namespace {

// The switched event ids this client accepts. A switch for any other id is skipped by buildList,
// so a new event needs its id here as well as a table row.
constexpr std::int32_t kActive[] = {1, 2, 3, 4, 5, 6, 7, 8, 12};

// Values outside the range stick to the nearest end: 3,000,000,000 becomes 2,147,483,647.
std::int32_t bounded(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The whole number of a backend constant's text, held to 32 bits; 0 when
// the row is missing or holds no number.
std::int64_t backendInt(std::string_view key) {
    const auto row = xmldata::XMLDataManager::getConst_backendById(std::string(key));
    if (!row) return 0;
    const char* text = row->value.c_str();
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // `end == text` means strtod found no number at all. A leading number is enough, so "5x"
    // counts as 5.
    if (end == text || !std::isfinite(number)) return 0;
    // The clamp comes before the cast, because converting a double that the integer type can't
    // hold is undefined.
    return bounded(static_cast<std::int64_t>(std::clamp(std::trunc(number), -2147483648.0, 2147483647.0)));
}

std::string textOf(const gamevo::Text& text) {
    return text.value_or(std::string());
}

// An absent list is parsed as an empty text. The text is parsed anew on each call, so the answer
// follows the record without a cache to refresh.
bool listHas(const gamevo::Text& text, std::int32_t id) {
    const std::vector<int> ids = xmldata::jsonIntList(textOf(text));
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

JudgeResult ok() {
    JudgeResult result;
    result.success = true;
    return result;
}

JudgeResult refused(std::int32_t code, std::optional<std::string> desc = std::nullopt) {
    JudgeResult result;
    result.code = code;
    result.desc = std::move(desc);
    return result;
}

// Gives one entry per listed id, in list order with repeats kept, so positions match the server's
// list.
HuodongControlModel::GuagualeNodes prizeNodes(const gamevo::Text& text) {
    HuodongControlModel::GuagualeNodes nodes;
    for (const int id : xmldata::jsonIntList(textOf(text)))
        nodes.push_back(xmldata::XMLDataManager::getHuodong_guagualeById(id));
    return nodes;
}

// A slot's owned-card id: a finite number, else 0.
double cidOf(const rt::Json& slot) {
    const auto it = slot.find("cid");
    if (it == slot.end() || !it->is_number()) return 0;
    const double value = it->get<double>();
    return std::isfinite(value) ? value : 0;
}

// A slot's card id: a whole number inside 32 bits, else 0.
std::int32_t xidOf(const rt::Json& slot) {
    const auto it = slot.find("xid");
    if (it == slot.end() || !it->is_number()) return 0;
    const double value = it->get<double>();
    // The range test must come before the cast below. 1001.0 is taken as 1001, while 4.5 and
    // 3,000,000,000 both give 0.
    if (!std::isfinite(value) || std::trunc(value) != value ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

}  // namespace

HuodongData::HuodongData(std::shared_ptr<gamevo::HuodongswitchVO> switchVo,
                         std::shared_ptr<const xmldata::Node_huodong> row)
    : huodongSwitchVo(std::move(switchVo)), xml(std::move(row)) {}

// An entry without a table row sorts as priority 0.
int HuodongData::priority() const {
    return xml ? xml->priority : 0;
}

bool HuodongControlModel::isActiveHuodong(std::int32_t id) {
    return std::find(std::begin(kActive), std::end(kActive), id) != std::end(kActive);
}

HuodongControlModel::HuodongControlModel() = default;

HuodongControlModel::~HuodongControlModel() {
    // The signals hold a pointer to this model, so they must let go of it before it is gone.
    stopListening();
}

void HuodongControlModel::onGameInitComplete() {
    // A repeated call changes nothing, so no handler is added twice. Binding another detail record
    // takes stopListening() first.
    if (listening_) return;
    auto& store = gamevo::GameVOManager::getInstance();
    huodongDetail = store.huodongdetail();
    if (huodongDetail) huodongDetail->changAttr_SN.add(this, &HuodongControlModel::onDetailChange);
    store.arrayVoOP_SN.add(this, &HuodongControlModel::onSwitches);
    net::S2CHanlder::instance().message_SN.add(this, &HuodongControlModel::onMessage);
    listening_ = true;
}

void HuodongControlModel::stopListening() {
    if (!listening_) return;
    // Cleared up front, so that destory() followed by the destructor unsubscribes just once.
    listening_ = false;
    if (huodongDetail) huodongDetail->changAttr_SN.remove(this, &HuodongControlModel::onDetailChange);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &HuodongControlModel::onSwitches);
    // Asks for the dispatcher as a pointer that may be null, so teardown also works when there is
    // none.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &HuodongControlModel::onMessage);
}

void HuodongControlModel::destory() {
    // Must run before `huodongDetail` is reset below: stopListening needs the record to take the
    // handler off it.
    stopListening();
    list_.clear();
    byType_.clear();
    chouka_.clear();
    choukaByPos_.clear();
    huodongDetail.reset();
    BaseModel::destory();
}

void HuodongControlModel::onSwitches(std::type_index type,
                                     const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    // The store's signal carries the type of the list that changed; lists of other types leave the
    // events alone.
    if (type == std::type_index(typeid(gamevo::HuodongswitchVO))) listStale_ = true;
}

void HuodongControlModel::onDetailChange(std::string_view name, const gamevo::AttrValue&,
                                         const gamevo::AttrValue&, gamevo::BaseVo&) {
    // The slots are built from this one attribute, so other changes to the record don't cost a
    // rebuild.
    if (name == "choukaData") choukaStale_ = true;
}

void HuodongControlModel::onMessage(const std::string& handler) {
    // A reply that empties the switch list fires no list signal; every list
    // reply marks the list stale, so that ended events leave.
    if (handler == net::C2SEmitter::REQ_GetHuodongListHandler) listStale_ = true;
}

// ---- the event list

const HuodongControlModel::HuodongList& HuodongControlModel::huodongArray() {
    // Several signals between two reads lead to one rebuild. A rebuild makes new entries, so a
    // pointer kept from an earlier read no longer belongs to the list.
    if (!listBuilt_ || listStale_) buildList();
    return list_;
}

// Null when no listed event has this type, which includes events that are switched off.
std::shared_ptr<HuodongData> HuodongControlModel::getHuodongData(std::string_view type) {
    if (!listBuilt_ || listStale_) buildList();
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void HuodongControlModel::buildList() {
    list_.clear();
    byType_.clear();
    // Without a detail record no bets count as used.
    const int labaTimes = huodongDetail ? huodongDetail->labaTimes() : 0;
    const bool betsLeft =
        xmldata::betsLeft(*xmldata::XMLDataManager::Node_huodong_caishenxiafanArray, labaTimes);
    const auto add = [this](std::shared_ptr<HuodongData> entry) {
        // The map takes its copy before the entry is moved into the list. If two rows share a
        // type, the list keeps both and the map the later one.
        byType_[entry->xml->type] = entry;
        list_.push_back(std::move(entry));
    };
    for (const auto& record : gamevo::GameVOManager::getInstance().huodongswitchs()) {
        // A switch needs a flag above 0 and an accepted id; the table row is looked up only after
        // that.
        if (!record || record->huodongFlag() <= 0 || !isActiveHuodong(record->id())) continue;
        auto row = xmldata::XMLDataManager::getHuodongById(record->id());
        if (!row) continue;
        // This event leaves the list once its bets are used up, even while its switch is on.
        if (row->type == HuodongType_Laba && !betsLeft) continue;
        add(std::make_shared<HuodongData>(record, std::move(row)));
    }
    for (const std::int32_t id : {Tili_ID, Canbai_ID}) {
        auto row = xmldata::XMLDataManager::getHuodongById(id);
        if (!row) {
            lightmvc::Logger().warn("event table lacks row " + std::to_string(id));
            continue;
        }
        // The fixed events have no switch record, so their `huodongSwitchVo` is null and readers
        // must allow for that.
        add(std::make_shared<HuodongData>(nullptr, std::move(row)));
    }
    // Lower priority values come first. Stable, so at equal priority switched events stay in store
    // order and ahead of the two fixed ones.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
    listBuilt_ = true;
    listStale_ = false;
}

// Both ends count as open: with start 100 and end 200, the times 100 and 200 pass, 99 is too early
// and 201 too late. The three values must share one unit.
JudgeResult HuodongControlModel::checkHuodongTime(double time, double start, double end) {
    if (time < start) return refused(0, "活动还没有开始");
    if (time > end) return refused(0, "活动已经结束了");
    return ok();
}

// The limit is the row count of the table that buildList checks the used bets against, so adding a
// row raises it.
int HuodongControlModel::getLabaMaxTimes() {
    return static_cast<int>(xmldata::XMLDataManager::Node_huodong_caishenxiafanArray->size());
}

// ---- level race and recharge

bool HuodongControlModel::checkIfLevelRewardAreadyLingqu(std::int32_t tierId) const {
    // Before the record has its first data the answer is "not claimed", and the list is not read.
    return huodongDetail && huodongDetail->hasInit() && listHas(huodongDetail->levelRewardList(), tierId);
}

bool HuodongControlModel::checkIfChongzhiRewardAreadyLingqu(std::int32_t tierId) const {
    return huodongDetail && huodongDetail->hasInit() && listHas(huodongDetail->chongzhiRewardList(), tierId);
}

// ---- costs against the player's cash

std::int64_t HuodongControlModel::cash() const {
    const auto& user = gamevo::GameVOManager::getInstance().user();
    // Without a player record the cash is 0, so any cost above 0 is refused.
    return user ? user->userCash() : 0;
}

JudgeResult HuodongControlModel::couldStartZhuanpan() const {
    const std::int64_t cost = huodongDetail ? huodongDetail->zhuanpanCost() : 0;
    // Having exactly the cost is enough: 100 cash pays for a cost of 100, 99 does not.
    return cash() < cost ? refused(JudgeResult::CD_CashNotEnough) : ok();
}

// ---- card flip

const HuodongControlModel::ChoukaList& HuodongControlModel::getHuodongChoukaDataArray() {
    if (choukaStale_) buildChouka();
    return chouka_;
}

std::shared_ptr<HuodongChoukaData> HuodongControlModel::getChoukaDataByIndex(int pos) {
    if (choukaStale_) buildChouka();
    const auto it = choukaByPos_.find(pos);
    return it == choukaByPos_.end() ? nullptr : it->second;
}

void HuodongControlModel::buildChouka() {
    // Cleared before parsing, so malformed slot text is tried once and not again at each read; the
    // list then stays empty until `choukaData` changes.
    choukaStale_ = false;
    chouka_.clear();
    choukaByPos_.clear();
    if (!huodongDetail) return;
    const rt::JsonParseResult parsed = rt::parseJson(textOf(huodongDetail->choukaData()));
    if (!parsed || !parsed.value->is_array()) return;
    int pos = 0;
    for (const rt::Json& element : *parsed.value) {
        auto slot = std::make_shared<HuodongChoukaData>();
        // Positions start at 1 and follow the array. An element that is no object still takes its
        // place with both ids 0, so the slots after it keep their numbers.
        slot->pos = ++pos;
        if (element.is_object()) {
            slot->cid = cidOf(element);
            slot->cardXid = xidOf(element);
        }
        slot->cardNode = xmldata::XMLDataManager::getKapaiById(slot->cardXid);
        // The list and the map share one slot object, so a change made through either shows in
        // both.
        chouka_.push_back(slot);
        choukaByPos_[slot->pos] = std::move(slot);
    }
}

// The slot's position plays no part in the answer; the cost is the same for each slot and cash
// alone decides.
JudgeResult HuodongControlModel::couldChoukaByIndex(int) const {
    const std::int64_t cost = getChoukaCost();
    return cash() < cost ? refused(JudgeResult::CD_CashNotEnough) : ok();
}

JudgeResult HuodongControlModel::couldShilianChouka() const {
    const std::int64_t cost = getShilianCost();
    return cost > cash() ? refused(JudgeResult::CD_CashNotEnough) : ok();
}

std::int32_t HuodongControlModel::getChoukaCost() const {
    return huodongDetail ? huodongDetail->choukaCost() : 0;
}

std::int32_t HuodongControlModel::getShilianCost() const {
    return huodongDetail ? huodongDetail->choukaAllCost() : 0;
}

// ---- scratch card

std::int32_t HuodongControlModel::guagualeCount() const {
    const std::int64_t used = huodongDetail ? huodongDetail->guagualeCount() : 0;
    // Tries left today, never below 0: a limit of 5 with 7 used gives 0. The subtraction is done
    // in 64 bits so it can't overflow before it is bounded.
    return bounded(std::max<std::int64_t>(0, backendInt("guagualeCount") - used));
}

std::int32_t HuodongControlModel::guagualeCost() const {
    return bounded(backendInt("guagualeCostCash"));
}

HuodongControlModel::GuagualeNodes HuodongControlModel::getGuagualeJiangciNodes() const {
    return huodongDetail ? prizeNodes(huodongDetail->guagualeJiangci()) : GuagualeNodes{};
}

HuodongControlModel::GuagualeNodes HuodongControlModel::getGuagualeRewardNodes() const {
    return huodongDetail ? prizeNodes(huodongDetail->guagualeReward()) : GuagualeNodes{};
}

JudgeResult HuodongControlModel::couldGuaguale() const {
    // Tested before cash, so a player out of tries is told that and not to get more cash. The
    // count is never negative, so comparing with 0 is enough.
    if (guagualeCount() == 0) return refused(JudgeResult::CD_OutOfRange, "今日刮卡次数已经用完，请明日再来");
    if (cash() < guagualeCost()) return refused(JudgeResult::CD_CashNotEnough);
    return ok();
}

}  // namespace models
