/*
 * Serves the ranking boards from the store: sorted rows built on request, and five id lists
 * telling whom the player has worshipped or despised. A change of the rankopt record runs through
 * onRecordUpdate, which parses the lists and then fires rankOpt_SN; merged board entries are
 * passed on through VoArrayChane. The requests only send; what they change comes back through the
 * store's signals. The lists start empty and are filled by parse, so the two checkIfAready methods
 * depend on it having run.
 */
#include "models/RankModel.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "gamevo/DengjirankVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/LianshengrankVO.h"
#include "gamevo/RankoptVO.h"
#include "gamevo/TuhaorankVO.h"
#include "gamevo/XiongbarankVO.h"
#include "models/RankRowData.h"
#include "net/C2SEmitter.h"
#include "runtime/JsonValue.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

// A constant cut to an integer; an absent one reads as 0.
std::int32_t constantOf(const char* key) {
    const auto row = xmldata::XMLDataManager::getConstById(key);
    if (!row || !std::isfinite(row->value)) return 0;
    const double cut = std::trunc(row->value);
    // Tested before the cast, which is undefined for a double outside the integer's range. Both
    // end values count as out of range too, so 2147483647 reads as 0.
    if (cut <= -2147483648.0 || cut >= 2147483647.0) return 0;
    return static_cast<std::int32_t>(cut);
}

template <class Data, class VO>
std::vector<std::shared_ptr<Data>> rowsOf(const gamevo::VoVector<VO>& records) {
    std::vector<std::shared_ptr<Data>> rows;
    rows.reserve(records.size());
    for (const auto& record : records) {
        auto row = std::make_shared<Data>();
        // The record must be set before the sort, since rank() reads it; a row without one has
        // rank 0 and comes first. Equal ranks keep the store's order.
        row->setData(record);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->rank() < b->rank(); });
    return rows;
}

}  // namespace

RankModel::RankModel() = default;

RankModel::~RankModel() {
    unsubscribe();
}

void RankModel::onGameInitComplete() {
    // Guards against a second subscription, which unsubscribe could not tell from the first.
    if (subscribed_) return;
    auto& store = gamevo::GameVOManager::getInstance();
    store.arrayVoOP_SN.add(this, &RankModel::onArrayVoOP);
    rankOptVo = store.rankopt();
    if (rankOptVo) rankOptVo->update_SN.add(this, &RankModel::onRecordUpdate);
    subscribed_ = true;
}

void RankModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &RankModel::onArrayVoOP);
    if (rankOptVo) rankOptVo->update_SN.remove(this, &RankModel::onRecordUpdate);
}

void RankModel::destory() {
    // Must come before the reset, because unsubscribe needs the pointer to leave the record's
    // signal.
    unsubscribe();
    rankOptVo.reset();
    rankOpt_SN.removeAll();
    VoArrayChane.removeAll();
    for (Ids* list : {&level_, &leitai_, &liansheng_, &tuhao_, &bishi_}) list->clear();
    BaseModel::destory();
}

std::int32_t RankModel::getRankOptRewardMoney() {
    return constantOf("paihangbang_money");
}

std::int32_t RankModel::getMaxRankOptCount() const {
    return constantOf("paihangbang_cishu");
}

void RankModel::parse() {
    // Without a filled record the lists stay as they were.
    if (!rankOptVo || !rankOptVo->hasInit()) return;
    // An absent text gives an empty list silently, a text that is no array gives one with a log
    // line. [12, "x"] gives 12 and an empty entry, so its size is still 2.
    const auto read = [](const gamevo::Text& text, const char* field) {
        Ids ids;
        if (!text) return ids;
        const rt::JsonParseResult parsed = rt::parseJson(*text);
        if (!parsed.value || !parsed.value->is_array()) {
            std::clog << "rankings: " << field << " is not a JSON array\n";
            return ids;
        }
        for (const auto& element : *parsed.value)
            ids.push_back(element.is_number() ? std::optional<double>(element.get<double>()) : std::nullopt);
        return ids;
    };
    level_ = read(rankOptVo->levelChongbai(), "levelChongbai");
    leitai_ = read(rankOptVo->leitaiChongbai(), "leitaiChongbai");
    tuhao_ = read(rankOptVo->tuhaoChongbai(), "tuhaoChongbai");
    liansheng_ = read(rankOptVo->lianshenChongbai(), "lianshenChongbai");
    bishi_ = read(rankOptVo->tuhaoBishi(), "tuhaoBishi");
}

// Worships and despises share one total: 3 level worships, 2 arena worships and 1 despise make 6.
std::int32_t RankModel::getRankOptCount() {
    parse();
    const std::size_t total =
        level_.size() + leitai_.size() + liansheng_.size() + tuhao_.size() + bishi_.size();
    return static_cast<std::int32_t>(std::min<std::size_t>(total, 2147483647));
}

bool RankModel::checkIfReachMaxRankOptNum() {
    // Reaching the cap is enough. A cap constant that is missing reads as 0, so the limit then
    // counts as reached from the start.
    return getRankOptCount() >= getMaxRankOptCount();
}

bool RankModel::holds(const Ids& ids, std::int32_t userId) {
    // A double holds every 32-bit id exactly, so the comparison is precise; 7.0 matches id 7, 7.5
    // matches none.
    return std::any_of(ids.begin(), ids.end(),
                       [userId](const auto& id) { return id && *id == static_cast<double>(userId); });
}

// Does not parse: the answer is as old as the last record update or getRankOptCount call. The
// Xiongba board is looked up in the list read from leitaiChongbai.
bool RankModel::checkIfAreadyChongbai(std::int32_t userId, const std::string& boardKey) const {
    if (!rankOptVo || !rankOptVo->hasInit()) return false;
    if (boardKey == Label_Level) return holds(level_, userId);
    if (boardKey == Label_Xiongba) return holds(leitai_, userId);
    if (boardKey == Label_Liansheng) return holds(liansheng_, userId);
    if (boardKey == Label_Tuhao) return holds(tuhao_, userId);
    return false;
}

bool RankModel::checkIfAreadyBishi(std::int32_t userId) const {
    if (!rankOptVo || !rankOptVo->hasInit()) return false;
    return holds(bishi_, userId);
}

std::vector<std::shared_ptr<DengjiData>> RankModel::dengjiDataArray() const {
    return rowsOf<DengjiData>(gamevo::GameVOManager::getInstance().dengjiranks());
}

std::vector<std::shared_ptr<XiongbaData>> RankModel::xiongbaDataArray() const {
    return rowsOf<XiongbaData>(gamevo::GameVOManager::getInstance().xiongbaranks());
}

std::vector<std::shared_ptr<LianshengData>> RankModel::lianshengDataArray() const {
    return rowsOf<LianshengData>(gamevo::GameVOManager::getInstance().lianshengranks());
}

std::vector<std::shared_ptr<TuhaoData>> RankModel::tuhaoDataArray() const {
    return rowsOf<TuhaoData>(gamevo::GameVOManager::getInstance().tuhaoranks());
}

// Sends without testing the cap or an earlier worship; callers ask checkIfReachMaxRankOptNum and
// checkIfAreadyChongbai first.
void RankModel::chongbai(std::int32_t userId, const std::string& boardKey) {
    using E = net::C2SEmitter;
    if (boardKey == Label_Level)
        E::RankList_chongbai(userId, E::REQ_ChongbaiLevelHonorHandler);
    else if (boardKey == Label_Xiongba)
        E::RankList_chongbai(userId, E::REQ_ChongbaiLeitaiHonorHandler);
    else if (boardKey == Label_Liansheng)
        E::RankList_chongbai(userId, E::REQ_ChongbaiLianshengHonorHandler);
    else if (boardKey == Label_Tuhao)
        E::RankList_chongbai(userId, E::REQ_ChongbaiChongzhiHonorHandler);
}

// The board key is ignored, as there is a single despise request.
void RankModel::bishi(std::int32_t userId, const std::string&) {
    net::C2SEmitter::Ranklist_bishi(userId, net::C2SEmitter::REQ_BishiChonzhiHonorHandler);
}

void RankModel::rank_yincang(std::int32_t, const std::string&) {
    net::C2SEmitter::PaimingOpt();
}

void RankModel::rank_xianshi(std::int32_t, const std::string&) {
    net::C2SEmitter::PaimingOpt();
}

void RankModel::onRecordUpdate() {
    // Parsed before the signal, so that listeners already see the new lists.
    parse();
    rankOpt_SN.dispatch();
}

void RankModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    // The store reports merges of other record types here as well; only the four boards' types are
    // passed on.
    if (type == typeid(gamevo::DengjirankVO) || type == typeid(gamevo::TuhaorankVO) ||
        type == typeid(gamevo::LianshengrankVO) || type == typeid(gamevo::XiongbarankVO))
        VoArrayChane.dispatch(type);
}

}  // namespace models
