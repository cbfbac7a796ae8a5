// The guild war's client-side rules: its three windows on the server clock,
// the sign-up, join and claim checks, the period texts, the reward bands,
// the rules text and the match report. The guild record's start times are
// server seconds; every comparison is made in milliseconds.
#include <algorithm>
#include <charconv>
#include <vector>

#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/BanghuizhandetailVO.h"
#include "gamevo/BanghuizhanjifenVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/GerenzhanjiVO.h"
#include "gamevo/GonghuiVO.h"
#include "global/KWBaseData.h"
#include "global/Util.h"
#include "lightmvc/Logger.h"
#include "models/GonghuiModel.h"
#include "models/RewardsPackDataNew.h"
#include "net/TimerModel.h"
#include "runtime/HtmlText.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/GuildTables.h"

namespace models {

namespace {

constexpr double kHourMs = 3600.0 * 1000.0;

// Without a timer the clock reads 0, so a window whose start is above 0 tests as closed.
double serverNow() {
    return net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
}

// Inside when start <= now <= end.
bool inside(double start, double end) {
    // The clock is read once, so both bounds are tested against the same instant.
    const double now = serverNow();
    return start <= now && now <= end;
}

// Sets the text and leaves the code alone, so the war's refusals differ from one another by
// `desc`.
JudgeResult refusedWith(std::string desc) {
    JudgeResult result;
    result.desc = std::move(desc);
    return result;
}

JudgeResult pass() {
    JudgeResult result;
    result.success = true;
    return result;
}

// The whole id text must be one 32-bit number. An empty id, "12a" or a value too large gives no
// uid, and the claim check then skips its record lookup.
std::optional<std::int32_t> ownUid() {
    const std::string own = global::KWBaseData::userId.value_or("");
    std::int32_t uid = 0;
    const auto [end, error] = std::from_chars(own.data(), own.data() + own.size(), uid);
    // from_chars stops at the first character it can't use and still reports success, so "12a"
    // would pass as 12 without the test on `end`.
    if (own.empty() || error != std::errc() || end != own.data() + own.size()) return std::nullopt;
    return uid;
}

// `start` is in milliseconds and `hours` is a length. A start of 7,200,000 with 2 hours formats
// the instants 7,200,000 and 14,400,000.
std::string period(double start, std::int32_t hours) {
    return global::Util::getLanguage("时间段", global::Util::timeToMRHM(start),
                                     global::Util::timeToMRHM(start + hours * kHourMs));
}

}  // namespace

// The value is used as hours, whatever the key says: it is multiplied by kHourMs here and in the
// period text, so 24 keeps sign-up open for one day.
std::int32_t GonghuiModel::BaomingLastTime() const {
    return xmldata::ConstReader::intValue("banghuizhan_baoming_days");
}

// Also hours. In this file it feeds the battle's period text and takes part in no check.
std::int32_t GonghuiModel::BanghuizhanLastTime() const {
    return xmldata::ConstReader::intValue("banghuizhan_zhandou_time");
}

std::int32_t GonghuiModel::BanghuizhanLingjiangLastTime() const {
    return xmldata::ConstReader::intValue("banghuizhan_reward_time");
}

// A player without a guild record is outside the window. With a start of 1,000 seconds and a
// length of 2 hours, the window runs from 1,000,000 to 8,200,000 ms, both ends included.
bool GonghuiModel::checkIfIsInBaomingTime() const {
    const auto& record = guild();
    if (!record) return false;
    // The factor is a double, so a present-day time of about 1.7 billion seconds does not go
    // through 32-bit integer arithmetic, which its milliseconds would overflow.
    const double start = record->banghuizhanBaomingTime() * 1000.0;
    return inside(start, start + BaomingLastTime() * kHourMs);
}

// The join check asks here and not the sign-up test directly, so the two windows can be parted by
// changing this method alone.
bool GonghuiModel::checkIfIsInChuzhanTime() const {
    // Fighters enter while sign-up lasts.
    return checkIfIsInBaomingTime();
}

bool GonghuiModel::checkIfIsInLingjiangTime() const {
    const auto& record = guild();
    if (!record) return false;
    const double start = record->banghuizhanRewardTime() * 1000.0;
    return inside(start, start + BanghuizhanLingjiangLastTime() * kHourMs);
}

// Before the player's own member record exists, the answer is "not joined".
bool GonghuiModel::checkIfAreadyChuzhan() const {
    const auto& record = self();
    return record && record->hasChuzhan() != 0;
}

// The first failing test picks the message, so the order matters: already signed up, then rank,
// then guild level, then time. A member without the rank never gets the level or time refusal.
JudgeResult GonghuiModel::checkCouldBaomingBanghuizhan() const {
    const auto& record = guild();
    if (record && record->hasBaomingBanghuizhan() != 0) return refusedWith("帮会已经报名帮会战");
    if (!checkIfIamHuizhang()) return refusedWith("不具有权限");
    const std::int32_t need = NeedBanghuiLevel_Banghuizhan();
    // A missing guild record is refused with the level text. With a need of 5, level 4 is refused
    // and level 5 goes on to the time test.
    if (!record || record->banghuiLevel() < need)
        return refusedWith(global::Util::getLanguage("帮会战报名需要帮会等级", need));
    if (!checkIfIsInBaomingTime()) return refusedWith("不在帮会战报名时间段");
    return pass();
}

JudgeResult GonghuiModel::checkCouldChuzhan_Banghuizhan() const {
    if (checkIfAreadyChuzhan()) return refusedWith("您已经出战帮会战");
    const auto& record = guild();
    // No guild record and a guild that has not signed up get the same answer.
    if (!record || record->hasBaomingBanghuizhan() == 0) return refusedWith("你所在帮会尚未报名帮会战");
    if (!checkIfIsInChuzhanTime()) return refusedWith("不在出战时间段内");
    return pass();
}

JudgeResult GonghuiModel::checkCouldLingjiang_Banghuizhan() const {
    // An id that doesn't parse, or a player without a war record, skips the claimed test and
    // leaves the answer to the claim window.
    if (const auto uid = ownUid()) {
        const auto own = gamevo::GameVOManager::getInstance().getGerenzhanjiVOByuid(*uid);
        if (own && own->lingjiangStatus() > 0) return refusedWith("帮会战奖励已领取");
    }
    if (!checkIfIsInLingjiangTime()) return refusedWith("不在领奖时间段内");
    return pass();
}

// Without a guild record the start is 0, so a text still comes back, counted from the epoch. The
// battle and claim texts do the same.
std::string GonghuiModel::getBanghuizhanBaomingTimeDesc() const {
    const auto& record = guild();
    return period(record ? record->banghuizhanBaomingTime() * 1000.0 : 0, BaomingLastTime());
}

std::string GonghuiModel::getBanghuizhanZhandouTimeDesc() const {
    const auto& record = guild();
    return period(record ? record->banghuizhanBattleTime() * 1000.0 : 0, BanghuizhanLastTime());
}

std::string GonghuiModel::getBanghuizhanLingjiangTimeDesc() const {
    const auto& record = guild();
    return period(record ? record->banghuizhanRewardTime() * 1000.0 : 0, BanghuizhanLingjiangLastTime());
}

std::shared_ptr<const xmldata::Node_banghuizhan_reward> GonghuiModel::getNodeBanghuizhanRewardByRank(
    std::int32_t rank) {
    return xmldata::banghuizhanReward(*xmldata::XMLDataManager::Node_banghuizhan_rewardArray, rank);
}

// Empty both when there is no guild record and when the guild has no score record. getMyRewardXml
// turns either case into a null row.
std::optional<std::int32_t> GonghuiModel::getBanghuizhanPaiming() const {
    const auto& record = guild();
    if (!record) return std::nullopt;
    const auto score = gamevo::GameVOManager::getInstance().getBanghuizhanjifenVOBybid(record->bid());
    if (!score) return std::nullopt;
    return score->rank();
}

std::shared_ptr<const xmldata::Node_banghuizhan_reward> GonghuiModel::getMyRewardXml() const {
    const auto rank = getBanghuizhanPaiming();
    return rank ? getNodeBanghuizhanRewardByRank(*rank) : nullptr;
}

std::string GonghuiModel::getBanghuizhanGuize() {
    using global::Util;
    // The buff list ends each row with a line break of its own, so none is added between the last
    // two texts.
    return Util::getLanguage("帮会周期") + "\n" + Util::getLanguage("战斗规则") + "\n" +
           Util::getLanguage("战斗奖励") + "\n" + Util::getLanguage("帮会奖励", getBanghuiBuffDesc()) +
           Util::getLanguage("个人奖励", getGerenJiangliDesc());
}

std::string GonghuiModel::getBanghuiBuffDesc() {
    using global::Util;
    std::string text;
    for (const auto& row : *xmldata::XMLDataManager::Node_banghuizhan_rewardArray) {
        // The percent sign is joined on before the lookup, so 20 goes into the language text as
        // "20%".
        const std::string buff = std::to_string(xmldata::banghuizhanBuffPercent(*row)) + "%";
        text += Util::getLanguage("名次奖励", row->desc, Util::getLanguage("铜钱BUFF加成", buff)) + "\n";
    }
    return text;
}

// Lists currencies first, then items, then cards, in table order. With money 500, cash 0 and one
// item of count 2, the text has two parts, "x500" and "x2" after their names, joined by "，".
std::string GonghuiModel::rewardListDesc(const xmldata::Node_banghuizhan_reward& row) {
    using global::Util;
    std::vector<std::string> parts;
    // A count of 0 or less adds no part, so unused currencies leave no "x0" behind.
    const auto amount = [&parts](const char* kind, std::int32_t count) {
        if (count > 0) parts.push_back(Util::getLanguage(kind) + "x" + std::to_string(count));
    };
    amount("money", row.reward_money);
    amount("cash", row.reward_cash);
    amount("shengwang", row.reward_shengwang);
    for (const auto& item : xmldata::banghuizhanItems(row)) {
        // An id without a table row has no name to show. It is logged and skipped, and the rest of
        // the reward is still listed.
        if (const auto found = xmldata::XMLDataManager::getItemById(item.id))
            parts.push_back(found->name + "x" + std::to_string(item.count));
        else
            lightmvc::Logger().warn("war reward {0}: item {1} has no row, left out",
                                    {std::to_string(row.id), std::to_string(item.id)});
    }
    for (const auto& card : xmldata::banghuizhanCards(row)) {
        if (const auto found = xmldata::XMLDataManager::getKapaiById(card.id))
            parts.push_back(found->name + "x" + std::to_string(card.count));
        else
            lightmvc::Logger().warn("war reward {0}: card {1} has no row, left out",
                                    {std::to_string(row.id), std::to_string(card.id)});
    }
    std::string text;
    for (const auto& part : parts) {
        // The separator goes in front of each part but the first, so there is none at either end
        // and an empty reward gives an empty text.
        if (!text.empty()) text += "，";
        text += part;
    }
    return text;
}

// Unlike rewardListDesc, this copies the currency amounts as they are, zeros included, and hands
// the raw item and card columns to RewardKindMap for conversion.
std::shared_ptr<RewardsPackDataNew> GonghuiModel::warRewardPack(const xmldata::Node_banghuizhan_reward& row) {
    auto pack = std::make_shared<RewardsPackDataNew>();
    pack->bonus_money = row.reward_money;
    pack->bouns_cash = row.reward_cash;
    pack->bouns_shengwang = row.reward_shengwang;
    pack->bouns_itmes = RewardKindMap::json(row.reward_item);
    pack->bouns_kapais = RewardKindMap::json(row.reward_card);
    return pack;
}

std::string GonghuiModel::getGerenJiangliDesc() {
    std::string text;
    for (const auto& row : *xmldata::XMLDataManager::Node_banghuizhan_rewardArray)
        text += global::Util::getLanguage("名次奖励", row->desc, rewardListDesc(*row)) + "\n";
    return text;
}

std::string GonghuiModel::getZhanbaoDetailDesc() const {
    std::vector<std::shared_ptr<gamevo::BanghuizhandetailVO>> matches;
    // Null entries are dropped here because the sort below dereferences both sides. The copy also
    // leaves the store's own order untouched.
    for (const auto& match : gamevo::GameVOManager::getInstance().banghuizhandetails())
        if (match) matches.push_back(match);
    // Stable, so matches with equal `order` stay as the store listed them.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
    const auto& record = guild();
    // Guild names go into marked-up text, so both sides' names are escaped; a "<" in a name then
    // shows as a character and opens no tag.
    const std::string own = rt::escapeHtmlText(record ? record->banghuiName().value_or("") : "");
    std::string text;
    for (const auto& match : matches) {
        const char* key = nullptr;
        switch (match->result()) {
            case 0:
                key = "帮会战帮会战斗详情未开始";
                break;
            case 1:
                key = "帮会战帮会战斗详情胜利";
                break;
            case 2:
                key = "帮会战帮会战斗详情失败";
                break;
            default:
                break;
        }
        // A result other than 0, 1 or 2 has no text, but the line break below is still added, so
        // such a match leaves a blank line.
        if (key)
            text +=
                global::Util::getLanguage(key, own, rt::escapeHtmlText(match->banghuiName().value_or("")));
        text += "\n";
    }
    return text;
}

}  // namespace models
