// The guild's client-side rules: founding terms, the hall's donations and
// their log, building level-ups, the shop's daily quotas and treasures, and
// the temple's daily worship and its time window. Computed on demand from
// the two guild records, the player record, the server clock and the tables.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/GonghuiVO.h"
#include "gamevo/UserVO.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/GonghuiModel.h"
#include "models/UserModel.h"
#include "net/TimerModel.h"
#include "runtime/HtmlText.h"
#include "runtime/JsonValue.h"
#include "runtime/LocalTime.h"
#include "xmldata/ConstReader.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/GuildTables.h"

namespace models {

namespace {

// The player's level, copper and cash as one snapshot, so that the founding, donation and purchase
// checks judge a single reading of the player record.
struct Purse {
    std::int32_t level = 0;
    std::int32_t money = 0;
    std::int32_t cash = 0;
};

// Without a user model or a player record all three amounts stay 0, so a check then judges a
// player of level 0 who owns nothing.
Purse purse() {
    auto* user = lightmvc::Context::getInjectInstance<UserModel>();
    if (!user || !user->userVo) return {};
    return {user->userVo->userLevel(), user->userVo->userMoney(), user->userVo->userCash()};
}

// Leaves `success` at its default, and an empty text leaves `desc` unset, so a caller can tell a
// refusal by code alone from one with words. With code 0 the text is the only reason given.
JudgeResult refused(std::string desc, std::int32_t code = 0) {
    JudgeResult result;
    result.code = code;
    if (!desc.empty()) result.desc = std::move(desc);
    return result;
}

// Built on refused() so that text and code are filled in one way; only the flag differs, and the
// code stays 0.
JudgeResult passed(std::string desc = {}) {
    JudgeResult result = refused(std::move(desc));
    result.success = true;
    return result;
}

// The static rules have no instance to call self() on, so this finds the membership record through
// the injected model and falls back to the store while the model is absent or holds none. The
// result may still be null, and callers test it.
const std::shared_ptr<gamevo::BanghuiselfdataVO>& selfRecord() {
    auto* model = lightmvc::Context::getInjectInstance<GonghuiModel>();
    return model && model->myBanghuiData ? model->myBanghuiData
                                         : gamevo::GameVOManager::getInstance().banghuiselfdata();
}

const std::shared_ptr<gamevo::GonghuiVO>& guildRecord() {
    auto* model = lightmvc::Context::getInjectInstance<GonghuiModel>();
    return model && model->gonghuiVo ? model->gonghuiVo : gamevo::GameVOManager::getInstance().gonghui();
}

// The count stored under a row id in a JSON object of id to count.
std::optional<int> countOf(const gamevo::Text& object, int id) {
    // The ids are the object's keys as decimal text, so row 7 is looked up as "7". An absent
    // object is read as empty text.
    return xmldata::jsonIntMember(object.value_or(""), std::to_string(id));
}

// "hh:mm" as hours and minutes; nothing for another form.
std::optional<std::pair<int, int>> clockTime(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    int hours = 0;
    int minutes = 0;
    // The number must fill the whole part: from_chars skips no leading blanks, and the end test
    // turns down trailing characters. "9:05" gives 9 and 5, while "9:5x", " 9:05" and "9:" give
    // nothing.
    const auto whole = [](std::string_view part, int& out) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return !part.empty() && error == std::errc() && end == part.data() + part.size();
    };
    if (!whole(text.substr(0, colon), hours) || !whole(text.substr(colon + 1), minutes)) return std::nullopt;
    return std::make_pair(hours, minutes);
}

// Only the cash shortage carries a code of its own; the other refusals differ by text alone.
JudgeResult purchaseResult(xmldata::GuildPurchase check) {
    switch (check) {
        case xmldata::GuildPurchase::LimitReached:
            return refused("兑换次数超过上限");
        case xmldata::GuildPurchase::ShopLevelLow:
            return refused("商城等级未达到要求");
        case xmldata::GuildPurchase::ShortOfCash:
            return refused("元宝不足", JudgeResult::CD_CashNotEnough);
        case xmldata::GuildPurchase::ShortOfGongxian:
            return refused("个人贡献不足");
        case xmldata::GuildPurchase::Allowed:
            break;
    }
    return passed();
}

// Shared by both kinds of goods. The caller passes the count bought because the two kinds keep it
// in different records. A missing guild record counts as shop level 0, a missing membership record
// as contribution 0.
template <class Row>
JudgeResult purchaseCheck(const Row& row, std::optional<int> bought) {
    const auto& guild = guildRecord();
    const auto& self = selfRecord();
    const Purse p = purse();
    return purchaseResult(xmldata::guildPurchaseCheck(row, bought, guild ? guild->shangchengLevel() : 0,
                                                      p.cash, self ? self->curGongxian() : 0));
}

}  // namespace

// The points are looked up from the kind at each call rather than kept in the entry, so they
// follow the loaded table.
std::int32_t RecordData_BanghuiJianshe::BanghuiJianshe() const {
    return xmldata::juanxianConstruction(*xmldata::XMLDataManager::Node_banghui_juanxianDic, xid);
}

// ---- founding

JudgeResult GonghuiModel::couldChuangjianGonghui(const xmldata::Node_banghui_chuangjian& row) {
    const Purse p = purse();
    // The check decides and the switch only words its verdict; a new enum value needs a case here,
    // or it would fall through to passed().
    switch (xmldata::guildFoundingCheck(row, p.level, p.money, p.cash)) {
        case xmldata::GuildFounding::LevelLow:
            return refused("error_等级不够");
        case xmldata::GuildFounding::ShortOfMoney:
            return refused("error_铜钱不够");
        case xmldata::GuildFounding::ShortOfCash:
            return refused("error_元宝不够", JudgeResult::CD_CashNotEnough);
        case xmldata::GuildFounding::Allowed:
            break;
    }
    return passed();
}

// ---- donations

const GonghuiModel::Rows<xmldata::Node_banghui_juanxian>& GonghuiModel::getJuanxianXMllist() {
    return *xmldata::XMLDataManager::Node_banghui_juanxianArray;
}

JudgeResult GonghuiModel::couldJuanxian(const xmldata::Node_banghui_juanxian& row) {
    const Purse p = purse();
    // Cash goes before copper here, the reverse of the founding check. Both are plain 32-bit
    // integers, so swapped arguments would still compile.
    switch (xmldata::juanxianCheck(row, p.cash, p.money)) {
        case xmldata::GuildDonation::ShortOfCash:
            return refused({}, JudgeResult::CD_CashNotEnough);
        case xmldata::GuildDonation::ShortOfMoney:
            return refused("error_铜钱不够");
        case xmldata::GuildDonation::Allowed:
            break;
    }
    return passed();
}

// Reads the member's own counter, not the guild's log; without a record the player counts as not
// having donated.
bool GonghuiModel::checkIfAreadyJuanxian() const {
    const auto& record = self();
    return record && record->juanxian() > 0;
}

std::vector<RecordData_BanghuiJianshe> GonghuiModel::jiansheRecords() const {
    std::vector<RecordData_BanghuiJianshe> records;
    const auto& record = guild();
    // No record at all is an ordinary state and gives an empty log without a warning, unlike a
    // record that does not parse.
    if (!record || !record->juanxianRecord()) return records;
    const rt::JsonParseResult parsed = rt::parseJson(*record->juanxianRecord());
    if (!parsed || !parsed.value->is_object()) {
        lightmvc::Logger().warn("the guild's donation record is not a JSON object: no log shown");
        return records;
    }
    for (const auto& [name, entry] : parsed.value->items()) {
        // The order of the tests matters: array and length come before the indexing. Elements
        // after the second are ignored.
        if (!entry.is_array() || entry.size() < 2 || !entry[0].is_number() || !entry[1].is_number()) {
            lightmvc::Logger().warn("donation entry of {0} left out: not [kind id, time]", {name});
            continue;
        }
        // Appended only after the entry has passed the test, so a half-filled one never reaches
        // the log.
        RecordData_BanghuiJianshe& one = records.emplace_back();
        one.name = name;
        one.xid = global::heldInt32(entry[0].get<double>());
        one.time = entry[1].get<double>();
    }
    // Newest first: {"A":[2,100],"B":[1,300]} gives B, then A. The stable sort keeps entries of
    // equal time in the order they were read, so the log does not reshuffle between calls.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.time > b.time; });
    return records;
}

std::string GonghuiModel::getJiansheJilu() const {
    std::string text;
    // The one reader shows the log as rich text; names are other players' texts.
    for (const RecordData_BanghuiJianshe& entry : jiansheRecords())
        text += global::Util::getLanguage("帮会捐献记录", rt::escapeHtmlText(entry.name),
                                          entry.BanghuiJianshe()) +
                "\n";
    return text;
}

// ---- buildings

std::int32_t GonghuiModel::JianzhuMaxLevel() {
    return xmldata::guildTopLevel(*xmldata::XMLDataManager::Node_banghui_jianzhulvupArray);
}

// The leader check comes first, so other members get the permission text whatever the level or
// points. `building` is cast straight to GuildBuilding and must be one of its values; `level` is
// that building's own level, while the hall's level is read here as the cap.
JudgeResult GonghuiModel::levelUp(int building, std::int32_t level) const {
    if (!checkIfIamHuizhang()) return refused("不具有权限");
    const auto& record = guild();
    const std::int32_t hall = record ? record->datingLevel() : 0;
    const std::int32_t points = record ? record->jiangshedu() : 0;
    const xmldata::GuildLevelUpCheck check =
        xmldata::guildLevelUp(*xmldata::XMLDataManager::Node_banghui_jianzhulvupArray,
                              *xmldata::XMLDataManager::Node_banghui_jianzhulvupDic,
                              static_cast<xmldata::GuildBuilding>(building), level, hall, points);
    switch (check.result) {
        case xmldata::GuildLevelUp::AtTop:
            return refused("建筑已经升至最高等级");
        case xmldata::GuildLevelUp::AboveHall:
            return refused("不能超过大厅等级");
        case xmldata::GuildLevelUp::ShortOfPoints:
            return refused(global::Util::getLanguage("帮会建筑升级建设度不足提示", check.cost, points),
                           JudgeResult::CD_CailiaoNotEnough);
        case xmldata::GuildLevelUp::Allowed:
            break;
    }
    // A pass carries text too: the cost and the points at hand, the same two numbers as in the
    // shortage refusal.
    return passed(global::Util::getLanguage("帮会建筑可以升级提示", check.cost, points));
}

// For the hall, the level to raise and the cap that levelUp() reads are the same number.
JudgeResult GonghuiModel::judgeBanghuiDatingCouldLevelUp() const {
    const auto& record = guild();
    return levelUp(static_cast<int>(xmldata::GuildBuilding::Hall), record ? record->datingLevel() : 0);
}

JudgeResult GonghuiModel::judgeBanghuiShangchengCouldLevelUp() const {
    const auto& record = guild();
    return levelUp(static_cast<int>(xmldata::GuildBuilding::Shop), record ? record->shangchengLevel() : 0);
}

JudgeResult GonghuiModel::judgeGuangongmiaoCouldLevelUp() const {
    const auto& record = guild();
    return levelUp(static_cast<int>(xmldata::GuildBuilding::Temple),
                   record ? record->guanggongmiaoLevel() : 0);
}

// ---- shop

GonghuiModel::Rows<xmldata::Node_banghui_shangcheng> GonghuiModel::daojuItemList() const {
    // The list is a new vector but the rows are shared with the table, so a caller may reorder or
    // filter it without touching the table.
    const auto& rows = *xmldata::XMLDataManager::Node_banghui_shangchengArray;
    return {rows.begin(), rows.end()};
}

GonghuiModel::Rows<xmldata::Node_banghui_shangchengzhenpin> GonghuiModel::zhenpinItemList() const {
    Rows<xmldata::Node_banghui_shangchengzhenpin> rows;
    const auto& record = guild();
    if (!record) return rows;
    // Only the ids matter here; the counts are not looked at, so a treasure stays listed whatever
    // number stands beside it.
    for (const xmldata::IdCount& entry : xmldata::jsonIdCounts(record->zhenpingList().value_or("")))
        if (auto row = xmldata::XMLDataManager::getBanghui_shangchengzhenpinById(entry.id))
            rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return rows;
}

std::int32_t GonghuiModel::computeDaojuCouldBuyNum(const xmldata::Node_banghui_shangcheng& row) {
    const auto& self = selfRecord();
    return xmldata::guildPurchasesLeft(row.limit,
                                       self ? countOf(self->banghuiDaoju(), row.id) : std::nullopt);
}

// Treasures are counted in the guild record, everyday goods in the membership record. The two
// lookups must not be exchanged, as either would still compile.
std::int32_t GonghuiModel::computeZhenpinCouldBuyNum(const xmldata::Node_banghui_shangchengzhenpin& row) {
    const auto& guild = guildRecord();
    return xmldata::guildPurchasesLeft(row.limit,
                                       guild ? countOf(guild->zhenpingList(), row.id) : std::nullopt);
}

JudgeResult GonghuiModel::couldDuihuanDaoju(const xmldata::Node_banghui_shangcheng& row) {
    const auto& self = selfRecord();
    return purchaseCheck(row, self ? countOf(self->banghuiDaoju(), row.id) : std::nullopt);
}

JudgeResult GonghuiModel::couldDuihuanZhenpin(const xmldata::Node_banghui_shangchengzhenpin& row) {
    const auto& guild = guildRecord();
    return purchaseCheck(row, guild ? countOf(guild->zhenpingList(), row.id) : std::nullopt);
}

// ---- temple

std::int32_t GonghuiModel::MaxCanbaiNum() {
    return xmldata::ConstReader::intValue("MaxCanbaiNum");
}

// Uses the guild's counter `canbaiCout`, one letter away from the member's own `canbaiCount` that
// checkIfAreadyCanbai() reads. The subtraction runs in 64 bits and is cut to the 32-bit range, so
// extreme values cannot overflow. With 10 allowed and 12 counted the result is -2.
std::int32_t GonghuiModel::computeCurrentCanbaiLeft() const {
    const auto& record = guild();
    const std::int64_t left = static_cast<std::int64_t>(MaxCanbaiNum()) - (record ? record->canbaiCout() : 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
}

bool GonghuiModel::checkIfAreadyCanbai() const {
    const auto& record = self();
    return record && record->canbaiCount() > 0;
}

JudgeResult GonghuiModel::timeCouldCanbai() const {
    const std::string window = xmldata::ConstReader::desc("Canbai_time");
    const std::size_t tilde = window.find('~');
    const auto start = clockTime(std::string_view(window).substr(0, tilde));
    // The test for a missing "~" is needed because npos + 1 wraps to 0: a desc of "12:30" would
    // otherwise be parsed again as its own end.
    const auto end =
        tilde == std::string::npos ? std::nullopt : clockTime(std::string_view(window).substr(tilde + 1));
    if (!start || !end) {
        lightmvc::Logger().warn("the temple's window \"{0}\" is not hh:mm~hh:mm: worship stays shut",
                                {window});
        return refused({}, JudgeResult::CD_NotBegin);
    }
    const double now = net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
    const rt::LocalDateTime t = rt::LocalTime::breakdown(global::heldTimeMs(now));
    // The end is tested first: its minute still counts, and a window past
    // midnight never opens.
    if (t.hour > end->first || (t.hour == end->first && t.minute > end->second))
        return refused({}, JudgeResult::CD_AreadyEnd);
    // Times past the end are already gone, so the start alone decides. With "12:00~14:30", 11:59
    // has not begun, 12:00 passes, 14:30:59 still passes because seconds are not compared, and
    // 14:31 has ended.
    if (t.hour > start->first || (t.hour == start->first && t.minute >= start->second)) return passed();
    return refused({}, JudgeResult::CD_NotBegin);
}

// The member's own worship is tested before the guild's remaining number, so someone who has
// worshipped today reads that reason even when none are left.
JudgeResult GonghuiModel::judgeCouldCanbai() {
    auto* model = lightmvc::Context::getInjectInstance<GonghuiModel>();
    if (!model) return refused({}, JudgeResult::ERROR_DATA);
    if (model->checkIfAreadyCanbai()) return refused("今日已经参拜过了");
    if (model->computeCurrentCanbaiLeft() <= 0) return refused("参拜次数被抢光啦，下次早点来吧！");
    // timeCouldCanbai() answers with a code and no text, so the words are added here. A malformed
    // window also arrives as CD_NotBegin and reads as not yet begun.
    JudgeResult window = model->timeCouldCanbai();
    if (window.code == JudgeResult::CD_AreadyEnd) window.desc = "已经结束";
    if (window.code == JudgeResult::CD_NotBegin) window.desc = "尚未开始";
    return window;
}

const GonghuiModel::Rows<xmldata::Node_banghui_guangong_reward>& GonghuiModel::getGuangongRewardList() {
    return *xmldata::XMLDataManager::Node_banghui_guangong_rewardArray;
}

}  // namespace models
