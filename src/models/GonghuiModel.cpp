/*
 * Answers guild questions from two store records, the guild's own and the player's membership, and
 * relays their update signals as the model's two signals. Initialisation takes hold of both
 * records and subscribes to them; teardown unsubscribes before letting go. Queries use the held
 * records, or the store's current ones when none are held. Application checks build on the
 * membership record, table lookups go to the loaded data, and requests pass straight to the
 * emitter.
 */
#include "models/GonghuiModel.h"

#include <algorithm>
#include <charconv>

#include "gamevo/BanghuiliebiaoVO.h"
#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/GonghuiVO.h"
#include "global/KWBaseData.h"
#include "net/C2SEmitter.h"
#include "net/TimerModel.h"
#include "xmldata/ConstReader.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/GuildTables.h"

namespace models {

GonghuiModel::GonghuiModel() = default;

GonghuiModel::~GonghuiModel() {
    stopRelaying();
}

void GonghuiModel::onGameInitComplete() {
    auto& store = gamevo::GameVOManager::getInstance();
    // Must run before the pointers are replaced, since it unsubscribes through the records still
    // held. On a repeated call this detaches the model from the old records first.
    stopRelaying();
    gonghuiVo = store.gonghui();
    myBanghuiData = store.banghuiselfdata();
    if (gonghuiVo) gonghuiVo->update_SN.add(this, &GonghuiModel::onInfoUpdate);
    if (myBanghuiData) myBanghuiData->update_SN.add(this, &GonghuiModel::onSelfUpdate);
}

void GonghuiModel::onInfoUpdate() {
    GonghuiInfo_SN.dispatch();
}

void GonghuiModel::onSelfUpdate() {
    GonghuiSelf_SN.dispatch();
}

void GonghuiModel::stopRelaying() {
    if (gonghuiVo) gonghuiVo->update_SN.remove(this, &GonghuiModel::onInfoUpdate);
    if (myBanghuiData) myBanghuiData->update_SN.remove(this, &GonghuiModel::onSelfUpdate);
}

// Unsubscribing comes before the resets because it reaches the signals through these pointers. The
// model's own listeners are dropped as well, so views must subscribe again after a restart.
void GonghuiModel::destory() {
    stopRelaying();
    gonghuiVo.reset();
    myBanghuiData.reset();
    GonghuiInfo_SN.removeAll();
    GonghuiSelf_SN.removeAll();
    BaseModel::destory();
}

// Before initialisation and after teardown no record is held, so the store is asked instead. The
// result can still be null, and callers test it.
const std::shared_ptr<gamevo::GonghuiVO>& GonghuiModel::guild() const {
    return gonghuiVo ? gonghuiVo : gamevo::GameVOManager::getInstance().gonghui();
}

const std::shared_ptr<gamevo::BanghuiselfdataVO>& GonghuiModel::self() const {
    return myBanghuiData ? myBanghuiData : gamevo::GameVOManager::getInstance().banghuiselfdata();
}

// Compares the server time with three record times, scaled by 1000 to match its unit. With times
// 100, 200 and 300, a clock of 200000 is still Baoming_Phase because that test comes first, 200001
// to 300000 is Bisai_Phase, and anything later is Lingjiang_Phase. A clock before 100000 also
// gives Lingjiang_Phase, as does a missing record or timer.
std::string GonghuiModel::checkBanghuizhanPhase() const {
    const auto& record = guild();
    if (!record || !net::TimerModel::instance) return Lingjiang_Phase;
    const double now = net::TimerModel::instance->serverTime();
    const double signUp = record->banghuizhanBaomingTime() * 1000;
    const double battle = record->banghuizhanBattleTime() * 1000;
    const double reward = record->banghuizhanRewardTime() * 1000;
    if (signUp <= now && now <= battle) return Baoming_Phase;
    if (battle <= now && now <= reward) return Bisai_Phase;
    return Lingjiang_Phase;
}

// ---- membership, roles and lookups

std::int32_t GonghuiModel::myBid() const {
    const auto& record = self();
    // A missing record reads as guild id 0, which areadyHaveBanghui takes as having no guild.
    return record ? record->bid() : 0;
}

bool GonghuiModel::areadyHaveBanghui() const {
    return myBid() > 0;
}

// The user id is held as text, so it must parse completely before it is compared. Text such as
// "12a" stops early and counts as no match, as do an unset id and a number beyond 64 bits.
bool GonghuiModel::checkIfIamHuizhang() const {
    const std::string own = global::KWBaseData::userId.value_or("");
    std::int64_t uid = 0;
    const auto [end, error] = std::from_chars(own.data(), own.data() + own.size(), uid);
    if (own.empty() || error != std::errc() || end != own.data() + own.size()) return false;
    return checkHuizhangByUid(uid);
}

bool GonghuiModel::checkHuizhangByUid(std::int64_t uid) const {
    const auto& record = guild();
    return record && record->huizhangUid() == uid;
}

std::vector<int> GonghuiModel::shengqingList() const {
    const auto& record = self();
    // The list is parsed from the record's JSON text at each call, so it follows the record
    // without a cache; keep the result when testing many ids.
    return record ? xmldata::jsonIntList(record->shengqingList().value_or("")) : std::vector<int>{};
}

bool GonghuiModel::checkIfAreadyShenqing(std::int32_t bid) const {
    const std::vector<int> applied = shengqingList();
    return std::find(applied.begin(), applied.end(), bid) != applied.end();
}

bool GonghuiModel::checkIfReachMaxShenqingNum() const {
    // The size is made signed so that the comparison with the signed cap stays signed. Reaching
    // the cap already counts: with a cap of 3, three applications give true and two give false.
    return static_cast<std::int64_t>(shengqingList().size()) >= MaxShenqingGonghuiNum();
}

// The order decides which reason is reported: a player at the cap who asks again for the same
// guild is told of the earlier application, not of the limit. The first two refusals carry text,
// while the limit carries only a code, so callers must handle both.
JudgeResult GonghuiModel::judgeShenqing(std::int32_t bid) const {
    JudgeResult result;
    if (areadyHaveBanghui()) {
        result.desc = "已经拥有工会了";
    } else if (checkIfAreadyShenqing(bid)) {
        result.desc = "已经申请过了";
    } else if (checkIfReachMaxShenqingNum()) {
        result.code = JudgeResult::CD_HasOverLimit;
    } else {
        result.success = true;
    }
    return result;
}

std::int32_t GonghuiModel::BanghuiKaiqiLevel() const {
    return xmldata::ConstReader::intValue("Banghui_kaiqi_lv");
}

std::int32_t GonghuiModel::MaxShenqingGonghuiNum() {
    return xmldata::ConstReader::intValue("MaxShenqingGonghuiNum");
}

std::int32_t GonghuiModel::NeedBanghuiLevel_Banghuizhan() {
    return xmldata::ConstReader::intValue("banghuizhan_need_lv");
}

// This is the store's own list, not a copy, so changes made through the reference reach every
// other reader.
GonghuiModel::GuildList& GonghuiModel::getBanghuiList() {
    return gamevo::GameVOManager::getInstance().banghuiliebiaos();
}

// Matches the key anywhere in the name, with case counting. The result is a new list sharing the
// same guild records; without a key it is a copy of the whole list, null entries included.
GonghuiModel::GuildList GonghuiModel::getBanghuiListByNameKey(const std::optional<std::string>& key) {
    GuildList& all = getBanghuiList();
    if (!key) return all;
    GuildList found;
    for (const auto& guild : all)
        if (guild && guild->banghuiName().value_or("").find(*key) != std::string::npos)
            found.push_back(guild);
    return found;
}

const GonghuiModel::Rows<xmldata::Node_banghui_icon>& GonghuiModel::getIconsXmlList() {
    // The table pointer is dereferenced directly, so the tables must be loaded before the first
    // call.
    return *xmldata::XMLDataManager::Node_banghui_iconArray;
}

std::shared_ptr<const xmldata::Node_banghui_icon> GonghuiModel::getIconXMl(std::int32_t type) {
    return xmldata::guildEmblem(getIconsXmlList(), type);
}

std::shared_ptr<const xmldata::Node_banghui_chuangjian> GonghuiModel::getChuangjianXMl() {
    return xmldata::guildFoundingTerms(*xmldata::XMLDataManager::Node_banghui_chuangjianArray);
}

std::shared_ptr<const xmldata::Node_banghui_jianzhulvup> GonghuiModel::getJianzhuLevelXmlByLevel(
    std::int32_t level) {
    return xmldata::XMLDataManager::getBanghui_jianzhulvupById(level);
}

// ---- requests

void GonghuiModel::shenqingGonghui(std::int32_t bid) {
    // Sent without consulting judgeShenqing; the caller runs that check first if it wants a
    // refusal before the server answers.
    net::C2SEmitter::shenQingBanghui(bid);
}

void GonghuiModel::quxiaoShenqing(std::int32_t bid) {
    net::C2SEmitter::quxiaoShenqingBanghui(bid);
}

void GonghuiModel::chuanjianBanghui(const std::string& name, std::int32_t icon) {
    net::C2SEmitter::banghuiChuanjian(name, icon);
}

void GonghuiModel::tichuGonghui(std::int32_t uid) {
    net::C2SEmitter::tichuBanghuiChengyuan(uid);
}

void GonghuiModel::tongyiShenqing(std::int32_t uid, std::int32_t bid) {
    net::C2SEmitter::tongyiBanghuiShenqing(uid, bid);
}

void GonghuiModel::jujueShenqing(std::int32_t uid, std::int32_t bid) {
    net::C2SEmitter::jujueBanghuiShenqing(uid, bid);
}

void GonghuiModel::jiesanBanghui(std::int32_t bid, const std::string& password) {
    net::C2SEmitter::jiesanBanghui(bid, password);
}

}  // namespace models
