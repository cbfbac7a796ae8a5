/*
 * Joins the wish record of the store with the wish, item and card tables to tell which slots are
 * open, which card each one shows, what a wish costs and which cards may still be pinned. The
 * record holds its lists as JSON texts, and they are parsed anew on each question, so answers
 * follow the record without a cache. Only the card-fragment relations are kept, built on the first
 * lookup. initQiyuan leads to qiyuanInit_SN, either at once or when the server's message comes in
 * through onMessage.
 */
#include "models/QiyuanModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "gamevo/QiyuanVO.h"
#include "gamevo/UserVO.h"
#include "global/HeldNumber.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ModelSupport.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/JsonValue.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/LanguageTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}

void logError(const char* format, const std::string& what) {
    lightmvc::Context::getInsance().logger().error(format, {what});
}

}  // namespace

QiyuanModel::~QiyuanModel() {
    // existing() may return null, in which case there is no dispatcher left to unsubscribe from.
    if (listening_)
        if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
            dispatcher->message_SN.remove(this, &QiyuanModel::onMessage);
}

void QiyuanModel::onGameInitComplete() {
    // The record is taken again on each call, but the subscription is made once, so one message
    // does not fire the signal twice.
    qiyuanVo = store().qiyuan();
    if (listening_) return;
    net::S2CHanlder::instance().message_SN.add(this, &QiyuanModel::onMessage);
    listening_ = true;
}

void QiyuanModel::onMessage(const std::string& handler) {
    if (handler == net::C2SEmitter::REQ_GetQiyuanInfo) qiyuanInit_SN.dispatch();
}

// Connect to qiyuanInit_SN before calling this: with a filled record the signal fires inside the
// call.
void QiyuanModel::initQiyuan() {
    if (!qiyuanVo) qiyuanVo = store().qiyuan();
    if (qiyuanVo && qiyuanVo->hasInit()) {
        qiyuanInit_SN.dispatch();
        return;
    }
    net::C2SEmitter::qiyuanInit();
}

std::int32_t QiyuanModel::getQiyuansiNum() {
    const auto stone = XMLDataManager::getConstById("qiyuanshi_id");
    if (!stone || !std::isfinite(stone->value)) return 0;
    const auto record = store().getItemVOByxid(global::heldInt32(stone->value));
    return record && record->num() > 0 ? record->num() : 0;
}

// The fraction is dropped and a negative price becomes 0: 12.9 gives 12, -3 gives 0. A bad
// constant is logged once per key, since prices may be asked for often.
std::int32_t QiyuanModel::costOf(const char* key) {
    const auto row = XMLDataManager::getConstById(key);
    // Held to the 32-bit range before the cut, so a huge price refuses every wish.
    if (row && std::isfinite(row->value))
        return static_cast<std::int32_t>(
            std::clamp(std::trunc(row->value), 0.0, double(std::numeric_limits<std::int32_t>::max())));
    if (loggedConsts_.insert(key).second) logError(ConstErrorLog, key);
    return 0;
}

std::int32_t QiyuanModel::getQiyuanCost() {
    return costOf("qiyuan_yici");
}

std::int32_t QiyuanModel::getQiyuanCost5() {
    return costOf("qiyuan_wuci");
}

JudgeResult QiyuanModel::couldQiyuan(std::int32_t count) {
    // Any count other than 5 is priced as a single wish. Holding exactly the price is enough.
    const std::int32_t cost = count == 5 ? getQiyuanCost5() : getQiyuanCost();
    if (getQiyuansiNum() < cost) return refuse(JudgeResult::CD_QiyuanshiNotEnough, QiyuanshiNotEnough);
    return pass();
}

// An unusable element becomes 0 instead of being dropped, because getQiyuanArray matches elements
// to slots by position. [5, "7", 3000000000] gives 5, 0, 0.
std::vector<std::int32_t> QiyuanModel::serverIntArray(const std::string& text) {
    std::vector<std::int32_t> out;
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed || !parsed.value->is_array()) return out;
    for (const rt::Json& element : *parsed.value) {
        std::int32_t value = 0;
        if (element.is_number_integer()) {
            // Unsigned values are read as such, since one above the signed 64-bit range would turn
            // negative and could pass for a small number.
            if (element.is_number_unsigned()) {
                const auto u = element.get<std::uint64_t>();
                if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                    value = static_cast<std::int32_t>(u);
            } else {
                const auto s = element.get<std::int64_t>();
                if (s >= std::numeric_limits<std::int32_t>::min() &&
                    s <= std::numeric_limits<std::int32_t>::max())
                    value = static_cast<std::int32_t>(s);
            }
        }
        out.push_back(value);
    }
    return out;
}

std::vector<std::int32_t> QiyuanModel::pinned() const {
    return qiyuanVo ? serverIntArray(qiyuanVo->qiyuanStats().value_or("")) : std::vector<std::int32_t>{};
}

std::vector<std::shared_ptr<QiyuanData>> QiyuanModel::getQiyuanArray() {
    constexpr std::size_t slots = 10;
    std::vector<std::shared_ptr<QiyuanData>> out;
    const auto user = store().user();
    const std::int32_t vip = user ? user->vipLevel() : 0;
    const auto stats = pinned();
    const auto& rows = *XMLDataManager::Node_qiyuanArray;
    for (std::size_t i = 0; i < rows.size() && i < slots; ++i) {
        auto slot = std::make_shared<QiyuanData>();
        slot->loadXml(*rows[i], vip);
        // Element i belongs to table row i, whatever the row's id. 0 or less means nothing is
        // pinned there.
        if (i < stats.size() && stats[i] > 0) {
            if (const auto relation = getKSDataByItemXid(stats[i])) {
                slot->kapaiXid = relation->kapaiXid;
            } else if (loggedItems_.insert(stats[i]).second) {
                // Shown open and empty.
                logError(RelationErrorLog, std::to_string(stats[i]));
            }
        }
        out.push_back(std::move(slot));
    }
    return out;
}

std::set<std::int32_t> QiyuanModel::getQiyuanItemDic() const {
    std::set<std::int32_t> items;
    for (std::int32_t id : pinned())
        if (id > 0) items.insert(id);
    return items;
}

// Cards without a fragment relation are left out. The test goes by fragment, so pinning one also
// removes the other cards of the same evolution chain that share it.
std::vector<std::shared_ptr<CardData>> QiyuanModel::getCardArray() {
    std::vector<std::pair<std::int64_t, std::shared_ptr<CardData>>> keyed;
    auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
    if (!cards) return {};
    const auto items = getQiyuanItemDic();
    for (const auto& card : cards->cardDataArray()) {
        if (!card) continue;
        const auto relation = getKSDataByKapaiXid(card->xid);
        if (!relation || items.count(relation->suipianXid)) continue;
        const auto row = card->cardXml();
        const std::int64_t star = row ? row->star : 0;
        // The key is a plain sum, so levels from 100 up can outweigh a star: 4 stars at level 130
        // and 5 stars at level 30 both give 530. Equal keys keep the order of the card list.
        keyed.emplace_back(star * 100 + card->level(), card);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::shared_ptr<CardData>> out;
    out.reserve(keyed.size());
    for (auto& [key, card] : keyed) out.push_back(std::move(card));
    return out;
}

std::vector<std::int32_t> QiyuanModel::getQiyuanResult_Posid() const {
    return qiyuanVo ? serverIntArray(qiyuanVo->selectPosids().value_or("")) : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> QiyuanModel::getQiyuanResult_Suipian() const {
    return qiyuanVo ? serverIntArray(qiyuanVo->selectSuipians().value_or("")) : std::vector<std::int32_t>{};
}

// Runs once, so the item and card tables must be loaded before the first lookup; destory does not
// clear the maps.
void QiyuanModel::buildRelations() {
    if (built_) return;
    built_ = true;
    const auto& cards = *XMLDataManager::Node_kapaiDic;
    for (const auto& item : *XMLDataManager::Node_itemArray) {
        if (!item) continue;
        const auto fragment = xmldata::cardFragmentOf(*item);
        if (!fragment) continue;
        for (int kind : xmldata::kapaiEvolutionChain(cards, fragment->cardId)) {
            auto relation = std::make_shared<const KapaiSuipianRelationData>(
                KapaiSuipianRelationData{.kapaiXid = kind, .suipianXid = item->id});
            // If fragment 900 leads to the chain 11, 12, both kinds find 900, while 900 finds 11,
            // because emplace keeps the first entry. When two items name the same kind, the
            // assignment makes the later item win.
            byKapai_[kind] = relation;
            byItem_.emplace(item->id, relation);
        }
    }
}

std::shared_ptr<const KapaiSuipianRelationData> QiyuanModel::getKSDataByKapaiXid(std::int32_t kapaiXid) {
    buildRelations();
    const auto found = byKapai_.find(kapaiXid);
    return found == byKapai_.end() ? nullptr : found->second;
}

std::shared_ptr<const KapaiSuipianRelationData> QiyuanModel::getKSDataByItemXid(std::int32_t itemXid) {
    buildRelations();
    const auto found = byItem_.find(itemXid);
    return found == byItem_.end() ? nullptr : found->second;
}

void QiyuanModel::destory() {
    if (listening_)
        if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
            dispatcher->message_SN.remove(this, &QiyuanModel::onMessage);
    // Cleared so that the destructor does not unsubscribe again and a later onGameInitComplete can
    // subscribe anew.
    listening_ = false;
    qiyuanInit_SN.removeAll();
    qiyuanVo.reset();
    BaseModel::destory();
}

}  // namespace models
