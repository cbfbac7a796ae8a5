/*
 * Supplies the draw windows from the store's draw record and asks the server for that record again
 * when a watched free time has passed. A reply reaches onMessage, which fires initComplete_SN and,
 * from the first matching reply, hooks onSecond to the clock; onSecond compares the record's two
 * free times with server time and asks through watchAsk. watchPending_ ties the two ends together:
 * set when the watch asks, cleared by the reply, with no further watch request in between. The
 * cost and check methods read the user's money afresh at each call and change nothing.
 */
#include "models/XuanxiuModel_V2.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/NewxuanxiuVO.h"
#include "gamevo/UserVO.h"
#include "gamevo/XuanxiuVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/CardModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "xmldata/ConstReader.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/ItemShopTables.h"

namespace models {

namespace {

constexpr const char* CopperShort = "铜币不足";

const UserModel* user() {
    return lightmvc::Context::getInjectInstance<UserModel>();
}

// A missing user model or user record counts as no copper, so a check against a positive price
// refuses instead of dereferencing null.
std::int64_t copper() {
    const UserModel* u = user();
    return u && u->userVo ? u->userVo->userMoney() : 0;
}

std::int64_t cash() {
    const UserModel* u = user();
    return u && u->userVo ? u->userVo->userCash() : 0;
}

// Without a text the result keeps its default desc, leaving the code alone to tell the reason.
JudgeResult refused(std::int32_t code, const char* desc = nullptr) {
    JudgeResult result;
    result.code = code;
    if (desc) result.desc = desc;
    return result;
}

JudgeResult passed() {
    JudgeResult result;
    result.success = true;
    return result;
}

// The rows of a JSON list of card ids, bounded to `places`; ids past it and
// ids the card table lacks are logged.
XuanxiuModel_V2::CardRows rowsOf(const std::optional<std::string>& text, std::size_t places,
                                 const char* what) {
    XuanxiuModel_V2::CardRows rows;
    if (!text) return rows;
    const std::vector<int> ids = xmldata::jsonIntList(*text);
    // With 8 ids for 6 places this logs once and the loop below still reads indexes 0 to 5.
    if (ids.size() > places)
        lightmvc::Logger().warn("{0}: {1} card ids, only the first {2} shown",
                                {what, std::to_string(ids.size()), std::to_string(places)});
    for (std::size_t i = 0; i < ids.size() && i < places; ++i) {
        auto row = xmldata::XMLDataManager::getKapaiById(ids[i]);
        if (!row)
            lightmvc::Logger().warn("{0}: card id {1} has no kapai row", {what, std::to_string(ids[i])});
        // A null row is pushed as well, so every later card keeps its place: ids with an unknown
        // second entry give row, null, row. Callers must test each row before using it.
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

XuanxiuModel_V2::XuanxiuModel_V2() = default;

// The signals were given this object's raw pointer, so both handlers have to be off before it is
// gone. The flags make a second call after destory do nothing.
XuanxiuModel_V2::~XuanxiuModel_V2() {
    stopListening();
}

void XuanxiuModel_V2::onGameInitComplete() {
    // The record is taken again on every call, while the flag below keeps the message handler from
    // being added twice.
    xuanxiuVo = gamevo::GameVOManager::getInstance().newxuanxiu();
    if (listening_) return;
    net::S2CHanlder::instance().message_SN.add(this, &XuanxiuModel_V2::onMessage);
    listening_ = true;
}

void XuanxiuModel_V2::stopListening() {
    if (listening_) {
        listening_ = false;
        // The dispatcher and the clock are fetched as they stand and tested for null, so teardown
        // does not need either of them to be alive.
        if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
            dispatcher->message_SN.remove(this, &XuanxiuModel_V2::onMessage);
    }
    if (watching_) {
        watching_ = false;
        if (net::TimerModel* clock = net::TimerModel::instance)
            clock->secondTimer_SN.remove(this, &XuanxiuModel_V2::onSecond);
    }
}

void XuanxiuModel_V2::destory() {
    stopListening();
    initComplete_SN.removeAll();
    xuanxiuVo.reset();
    BaseModel::destory();
}

std::int32_t XuanxiuModel_V2::NeedMaxChouquNum() {
    return xmldata::ConstReader::intValue("jingxuan_cishu_all");
}

bool XuanxiuModel_V2::hasInitVO() const {
    // Read from the store: the record may arrive after the model's initialisation.
    const auto& record = gamevo::GameVOManager::getInstance().newxuanxiu();
    return record && record->hasInit() && record->haixuanCards().has_value();
}

void XuanxiuModel_V2::init() {
    net::C2SEmitter::xuanxiuInit_V2();
}

void XuanxiuModel_V2::onMessage(const std::string& handler) {
    // The store makes its records with its first reply, which may come after the binding.
    if (!xuanxiuVo) xuanxiuVo = gamevo::GameVOManager::getInstance().newxuanxiu();
    // Any message may bind the record above, but only the draw's own reply goes on to the signal
    // and the watch.
    if (handler != net::C2SEmitter::REQ_XuanxiuInitHandler_V2) return;
    initComplete_SN.dispatch();
    // The watch starts only after a first reply, when there are times to compare. Without a clock
    // the flag stays false and the next reply tries again.
    if (!watching_) {
        if (net::TimerModel* clock = lightmvc::Context::getInjectInstance<net::TimerModel>()) {
            clock->secondTimer_SN.add(this, &XuanxiuModel_V2::onSecond);
            watching_ = true;
        }
    }
    // Cleared by any reply of this handler, including one to a request that a window sent through
    // init().
    watchPending_ = false;
}

// The pair askedFor and askedAt belongs to one watched time. Asked at 600000 for the time 500000,
// it stays silent for 500000 until 660000; if the reply moved the time to 700000, the pair no
// longer matches and the watch may ask as soon as that time has passed. The references are updated
// here, so each kind must pass its own pair.
bool XuanxiuModel_V2::watchAsk(double& askedFor, double& askedAt, double freshTime, double now) {
    if (freshTime == askedFor && now < askedAt + WatchRetryMs) return false;
    askedFor = freshTime;
    askedAt = now;
    watchPending_ = true;
    init();
    return true;
}

void XuanxiuModel_V2::onSecond() {
    if (watchPending_ || !xuanxiuVo) return;
    const net::TimerModel* clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
    if (!clock) return;
    const double now = clock->serverTime();
    const double haixuan = xuanxiuVo->haixuanFreshTime();
    // The batch is watched only while its picked index is not negative, and only a time strictly
    // before server time counts as due.
    if (xuanxiuVo->haixuanChosenid() >= 0 && haixuan < now) {
        // One request renews the whole record, so the premium time is left for a later second.
        // When the retry wait holds this request back, the premium time still gets its turn below.
        if (watchAsk(haixuanAskedFor_, haixuanAskedAt_, haixuan, now)) return;
    }
    const double jingxuan = xuanxiuVo->jingxuanFreshTime();
    // A premium time of 0 is not watched, although it would compare as long past.
    if (jingxuan != 0 && jingxuan < now) watchAsk(jingxuanAskedFor_, jingxuanAskedAt_, jingxuan, now);
}

std::int32_t XuanxiuModel_V2::getChosenIdByType(std::string_view type) const {
    if (type != TP_Haixuan || !xuanxiuVo) return 0;
    return xuanxiuVo->haixuanChosenid();
}

XuanxiuModel_V2::CardRows XuanxiuModel_V2::getChosenDataByType(std::string_view type) const {
    if (type != TP_Haixuan) return {};
    return getHaixuanCardData();
}

XuanxiuModel_V2::CardRows XuanxiuModel_V2::getHaixuanCardData() const {
    if (!xuanxiuVo) return {};
    return rowsOf(xuanxiuVo->haixuanCards(), BatchSize, "haixuanCards");
}

// Every text other than TP_Haixuan takes the premium branch. The result is 0 when the level row or
// the draw record is absent.
std::int32_t XuanxiuModel_V2::getRefreshCostByType(std::string_view type) const {
    if (type == TP_Haixuan) {
        const UserModel* u = user();
        return u && u->currentLevelNode ? u->currentLevelNode->xuanxiu : 0;
    }
    return xuanxiuVo ? xuanxiuVo->jingxuanCost() : 0;
}

JudgeResult XuanxiuModel_V2::couldRefreshByType(std::string_view type) const {
    if (type == TP_Haixuan) {
        // Only less than the fee refuses: 100 copper at a fee of 100 passes.
        if (copper() < getRefreshCostByType(type))
            return refused(JudgeResult::CD_UserMoneyNotEnough, CopperShort);
        return passed();
    }
    if (cash() < getRefreshCostByType(type)) return refused(JudgeResult::CD_CashNotEnough);
    return passed();
}

// A full bag already refuses: at a capacity of 50, 50 cards fail and 49 pass. Without a user or
// card model the check passes.
JudgeResult XuanxiuModel_V2::capacityCheck() const {
    const UserModel* u = user();
    auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
    if (u && cards && cards->cardsNum() >= u->chikashu()) return refused(JudgeResult::CD_HasCardsToMuch);
    return passed();
}

JudgeResult XuanxiuModel_V2::couldHaixuanShilian() const {
    // This price comes with the draw record, whereas the premium ten-draw takes its price from a
    // constant.
    const std::int64_t price = xuanxiuVo ? xuanxiuVo->haixuanLianxuanCost() : 0;
    if (copper() < price) return refused(JudgeResult::CD_UserMoneyNotEnough, CopperShort);
    return capacityCheck();
}

JudgeResult XuanxiuModel_V2::couldJingxuanShilian() const {
    if (cash() < xmldata::ConstReader::intValue("cash_shilianchou"))
        return refused(JudgeResult::CD_CashNotEnough);
    return capacityCheck();
}

XuanxiuModel_V2::CardRows XuanxiuModel_V2::getShilianDataByType(std::string_view type) const {
    if (!xuanxiuVo) return {};
    if (type == TP_Haixuan) return rowsOf(xuanxiuVo->haixuanShilian(), ShilianSize, "haixuanShilian");
    return rowsOf(xuanxiuVo->jingxuanShilian(), ShilianSize, "jingxuanShilian");
}

// Takes the record as it stands at game entry. This model adds no handler, so destory has only the
// pointer to drop.
void XuanxiuModel::onGameInitComplete() {
    xuanxiuVo = gamevo::GameVOManager::getInstance().xuanxiu();
}

void XuanxiuModel::destory() {
    xuanxiuVo.reset();
    BaseModel::destory();
}

}  // namespace models
