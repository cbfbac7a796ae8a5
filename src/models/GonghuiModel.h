// The guild model: the player's guild and membership records as the store
// holds them, the membership, role and lookup questions every guild window
// asks, the joining and review requests, the guild's client-side rules
// (founding, donations, buildings, shop, temple) and its result codes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "runtime/Signal.h"

namespace gamevo {
class BanghuiliebiaoVO;
class BanghuizhandetailVO;
class BanghuizhanjifenVO;
class GerenzhanjiVO;
class BanghuiselfdataVO;
class GonghuiVO;
}  // namespace gamevo
namespace xmldata {
struct Node_banghui_chuangjian;
struct Node_banghui_guangong_reward;
struct Node_banghui_icon;
struct Node_banghui_jianzhulvup;
struct Node_banghui_juanxian;
struct Node_banghui_shangcheng;
struct Node_banghui_shangchengzhenpin;
struct Node_banghuizhan_reward;
}  // namespace xmldata

namespace models {

// One entry of the hall's donation log: who gave (`name`), which donation
// kind (`xid`), and when (`time`, used only to order the log).
struct RecordData_BanghuiJianshe {
    double time = 0;
    std::string name;
    std::int32_t xid = 0;
    // The construction points of the kind; 0 when the table has no such row.
    std::int32_t BanghuiJianshe() const;
};

class RewardsPackDataNew;
struct BanghuiChongzhiData;
struct BanghuiHongbaoData;
struct BanghuiHongbaoLingquLog;

class GonghuiModel : public BaseModel {
public:
    // A table's rows in file order.
    template <class Row>
    using Rows = std::vector<std::shared_ptr<const Row>>;

    static inline const std::string Baoming_Phase = "Baoming_Phase";
    static inline const std::string Bisai_Phase = "Bisai_Phase";
    static inline const std::string Lingjiang_Phase = "Lingjiang_Phase";
    // The reply code of a chat line refused while the player is muted.
    static constexpr std::int32_t CANNOT_CHAT = 2;

    // The guild's result codes.
    static constexpr std::int32_t TONGYI_SHENQING_MAX = 4001;
    static constexpr std::int32_t ALREADY_SHENQING = 4002;
    static constexpr std::int32_t SHENQING_LIST_MAX = 4003;
    static constexpr std::int32_t BANGHUI_JIESAN = 4004;
    static constexpr std::int32_t NOT_YOUR_BANGHUI = 4005;
    static constexpr std::int32_t BANGHUI_NOT_EXIST = 4006;
    static constexpr std::int32_t NOT_BANGHUI_SHENQING = 4007;
    static constexpr std::int32_t BANGHUI_PERSONS_FULL = 4008;
    static constexpr std::int32_t USER_JOIN_OTHER = 4009;
    static constexpr std::int32_t SHENQING_ALREADY_CANCEL = 4010;
    static constexpr std::int32_t ALREADY_IN_BANGHUI = 4011;
    static constexpr std::int32_t NOT_BANGHUI = 4012;
    static constexpr std::int32_t BE_QUITED = 4013;
    static constexpr std::int32_t BANGHUI_PASSWORD_ERROR = 4014;
    static constexpr std::int32_t ALREADY_NOT_IN_BANGHUI = 4015;
    static constexpr std::int32_t NOT_IN_SHENQINGLIST = 4016;
    static constexpr std::int32_t ITEM_NOT_FOUND = 4017;
    static constexpr std::int32_t ITEM_NOT_ENOUGH = 4018;
    static constexpr std::int32_t USER_GONGXIAN_LOW = 4019;
    static constexpr std::int32_t JIANSHE_NOT_ENOUGH = 4020;
    static constexpr std::int32_t NOT_IS_HUIZHANG = 4021;
    static constexpr std::int32_t ARCHIVE_MAX_LV = 4022;
    static constexpr std::int32_t SHOP_LV_LOW = 4023;
    static constexpr std::int32_t ALREADY_JIANSHE = 4024;
    static constexpr std::int32_t ALREADEY_CANBAI = 4025;
    static constexpr std::int32_t ARCHIVE_MAX_COUNT = 4026;
    static constexpr std::int32_t CANBAI_TIME_WRONG = 4027;
    static constexpr std::int32_t TICHU_ZIJI = 4028;
    static constexpr std::int32_t ARCHIVE_DATING_LV = 4029;
    static constexpr std::int32_t BanghuiChongming = 4030;
    static constexpr std::int32_t BANGHUI_LEVEL_NOT_ENOUGH = 4031;
    static constexpr std::int32_t BANGHUI_BAOMINGED = 4032;
    static constexpr std::int32_t BANGHUI_NOT_BAOMING = 4033;
    static constexpr std::int32_t BANGHUI_CANZHAN_NOT_LEITAI_RANK = 4034;
    static constexpr std::int32_t BANGHUI_BATTLE_NOT_RANK = 4035;
    static constexpr std::int32_t BANGHUI_BATTLE_REWARD_GETED = 4036;
    static constexpr std::int32_t BANGHUI_NOT_IN_BAOMING_TIME = 4037;
    static constexpr std::int32_t BANGHUI_REDPACKET_NOT_EXIST = 4038;
    static constexpr std::int32_t BANGHUI_REDPACKET_GET_OVER = 4039;
    static constexpr std::int32_t BANGHUI_REDPACKET_GETED = 4040;
    static constexpr std::int32_t BANGHUI_REDPACKET_CANNOT_GET_SELF = 4041;
    static constexpr std::int32_t BANGHUI_CANZHANED = 4042;
    static constexpr std::int32_t BANGHUI_NOT_IN_REWARD_TIME = 4043;

    GonghuiModel();
    ~GonghuiModel() override;

    // Takes the guild record and the own-membership record from the store and
    // relays their refills as GonghuiInfo_SN and GonghuiSelf_SN.
    void onGameInitComplete() override;
    void destory() override;

    // With S, B and R the guild record's sign-up, battle and reward times
    // (seconds, compared in milliseconds with the server time): sign-up
    // while S <= now <= B, battle while B < now <= R, rewards otherwise
    // (also before S, after R and without a record).
    std::string checkBanghuizhanPhase() const;

    // ---- the guild war (GonghuiWar.cpp)

    // The window lengths in hours: sign-up (also joining), battle, claim
    // ("banghuizhan_baoming_days", "banghuizhan_zhandou_time",
    // "banghuizhan_reward_time"; 24 when absent).
    std::int32_t BaomingLastTime() const;
    std::int32_t BanghuizhanLastTime() const;
    std::int32_t BanghuizhanLingjiangLastTime() const;
    // Both ends inside: sign-up and join S to S + BaomingLastTime hours,
    // claim R to R + BanghuizhanLingjiangLastTime hours.
    bool checkIfIsInBaomingTime() const;
    bool checkIfIsInChuzhanTime() const;
    bool checkIfIsInLingjiangTime() const;
    // The member has entered the war (`hasChuzhan` not 0).
    bool checkIfAreadyChuzhan() const;
    // Signed up, not the leader, below the level, outside the window.
    JudgeResult checkCouldBaomingBanghuizhan() const;
    // Entered already, guild not signed up, outside the window.
    JudgeResult checkCouldChuzhan_Banghuizhan() const;
    // The own war record claimed already, outside the window; a player
    // without a record passes.
    JudgeResult checkCouldLingjiang_Banghuizhan() const;
    // "时间段" with a window's start and end as month, day and time of day.
    std::string getBanghuizhanBaomingTimeDesc() const;
    std::string getBanghuizhanZhandouTimeDesc() const;
    std::string getBanghuizhanLingjiangTimeDesc() const;
    // The first reward row in table order whose id reaches the rank.
    static std::shared_ptr<const xmldata::Node_banghuizhan_reward> getNodeBanghuizhanRewardByRank(
        std::int32_t rank);
    // The rank of the own guild's score record; none without one.
    std::optional<std::int32_t> getBanghuizhanPaiming() const;
    // The reward row of that rank; null without a rank or beyond the last row.
    std::shared_ptr<const xmldata::Node_banghuizhan_reward> getMyRewardXml() const;
    // The rules as rich text: period, battle and reward rules, the guild's
    // coin buffs and the personal rewards, band by band in table order.
    static std::string getBanghuizhanGuize();
    static std::string getBanghuiBuffDesc();
    static std::string getGerenJiangliDesc();
    // The rewards of one band: money, cash, prestige, items, cards, joined
    // by "，"; an item or card the tables lack is left out (logged).
    static std::string rewardListDesc(const xmldata::Node_banghuizhan_reward& row);
    // The band's reward as the reward window takes it: money, cash,
    // prestige, items and cards (entries without a positive id and count
    // stay out when it flattens).
    static std::shared_ptr<RewardsPackDataNew> warRewardPack(const xmldata::Node_banghuizhan_reward& row);
    // One line per match of the own guild, by `order` (equal orders keep
    // the store's order), worded by its result; names escaped for rich text.
    std::string getZhanbaoDetailDesc() const;

    // ---- membership, roles and lookups

    // The player's own guild id; 0 or less without a guild (also before the
    // first reply).
    std::int32_t myBid() const;
    // The player is in a guild: the own guild id is above 0.
    bool areadyHaveBanghui() const;
    // The player leads the guild: checkHuizhangByUid of the own user id.
    bool checkIfIamHuizhang() const;
    // The id is the guild record's leader; an own id that is absent or not a
    // number never leads.
    bool checkHuizhangByUid(std::int64_t uid) const;
    // The guild id is in the membership's list of applications.
    bool checkIfAreadyShenqing(std::int32_t bid) const;
    // As many applications are open as one player may have.
    bool checkIfReachMaxShenqingNum() const;
    // The application check: in a guild "已经拥有工会了", applied to this
    // guild "已经申请过了", at the limit CD_HasOverLimit without text.
    JudgeResult judgeShenqing(std::int32_t bid) const;
    // The guild ids of the open applications (a malformed list reads as none).
    std::vector<int> shengqingList() const;

    // The level that opens the guild (constant "Banghui_kaiqi_lv", 0 when absent).
    std::int32_t BanghuiKaiqiLevel() const;
    // How many guilds one player may have applied to at once (constant
    // "MaxShenqingGonghuiNum").
    static std::int32_t MaxShenqingGonghuiNum();
    // The guild level the guild war asks for (constant "banghuizhan_need_lv").
    static std::int32_t NeedBanghuiLevel_Banghuizhan();

    // The store's guild list itself.
    using GuildList = std::vector<std::shared_ptr<gamevo::BanghuiliebiaoVO>>;
    static GuildList& getBanghuiList();
    // Without a key the store's list; with one a new list of the guilds whose
    // name holds the key (case-sensitive substring), in store order.
    static GuildList getBanghuiListByNameKey(const std::optional<std::string>& key = std::nullopt);
    static const Rows<xmldata::Node_banghui_icon>& getIconsXmlList();
    // The first emblem row of that `type`; null without one.
    static std::shared_ptr<const xmldata::Node_banghui_icon> getIconXMl(std::int32_t type);
    // The founding terms: the first row; null for an empty table.
    static std::shared_ptr<const xmldata::Node_banghui_chuangjian> getChuangjianXMl();
    static std::shared_ptr<const xmldata::Node_banghui_jianzhulvup> getJianzhuLevelXmlByLevel(
        std::int32_t level);

    // ---- requests, sent unchecked

    static void shenqingGonghui(std::int32_t bid);
    static void quxiaoShenqing(std::int32_t bid);
    static void chuanjianBanghui(const std::string& name, std::int32_t icon);
    static void tichuGonghui(std::int32_t uid);
    static void tongyiShenqing(std::int32_t uid, std::int32_t bid);
    static void jujueShenqing(std::int32_t uid, std::int32_t bid);
    static void jiesanBanghui(std::int32_t bid, const std::string& password);

    // ---- rules

    // Level "error_等级不够", copper "error_铜钱不够", cash "error_元宝不够"
    // with CD_CashNotEnough, in that order.
    static JudgeResult couldChuangjianGonghui(const xmldata::Node_banghui_chuangjian& row);
    static const Rows<xmldata::Node_banghui_juanxian>& getJuanxianXMllist();
    // "cash" short: CD_CashNotEnough without text; "money" short:
    // "error_铜钱不够"; any other kind passes.
    static JudgeResult couldJuanxian(const xmldata::Node_banghui_juanxian& row);
    bool checkIfAreadyJuanxian() const;
    // The donation log, newest first; a record that is not an object of name
    // to [kind id, time] reads as empty, a stray entry is left out (logged).
    std::vector<RecordData_BanghuiJianshe> jiansheRecords() const;
    // One "帮会捐献记录" line per entry of jiansheRecords, the name escaped for
    // rich text, each followed by a line break; empty without a record.
    std::string getJiansheJilu() const;
    // The id of the building table's last row in file order.
    static std::int32_t JianzhuMaxLevel();
    JudgeResult judgeBanghuiDatingCouldLevelUp() const;
    JudgeResult judgeBanghuiShangchengCouldLevelUp() const;
    JudgeResult judgeGuangongmiaoCouldLevelUp() const;
    // Every everyday-goods row in table order.
    Rows<xmldata::Node_banghui_shangcheng> daojuItemList() const;
    // The treasures on offer (the keys of `zhenpingList` with a row), by id.
    Rows<xmldata::Node_banghui_shangchengzhenpin> zhenpinItemList() const;
    // Purchases left today (`limit` minus the count bought; may be negative).
    static std::int32_t computeDaojuCouldBuyNum(const xmldata::Node_banghui_shangcheng& row);
    static std::int32_t computeZhenpinCouldBuyNum(const xmldata::Node_banghui_shangchengzhenpin& row);
    static JudgeResult couldDuihuanDaoju(const xmldata::Node_banghui_shangcheng& row);
    static JudgeResult couldDuihuanZhenpin(const xmldata::Node_banghui_shangchengzhenpin& row);
    static std::int32_t MaxCanbaiNum();
    // MaxCanbaiNum minus the guild's worships today; may be negative.
    std::int32_t computeCurrentCanbaiLeft() const;
    bool checkIfAreadyCanbai() const;
    // The daily window "Canbai_time" (hh:mm~hh:mm) against the server time in
    // local time: past the end minute CD_AreadyEnd, before the start
    // CD_NotBegin. A desc of another form keeps the window shut (logged).
    JudgeResult timeCouldCanbai() const;
    // Worshipped today, no worships left, then the window.
    static JudgeResult judgeCouldCanbai();
    static const Rows<xmldata::Node_banghui_guangong_reward>& getGuangongRewardList();

    // ---- red packets

    // Shares per packet and a share's upward and downward spread (constants).
    static std::int32_t HongbaoCouldLingquNum();
    static double HongbaoPositiveNum();
    static double HongbaoNegativeNum();
    // The rebate on a member's recharge.
    static constexpr double XitongZengsongNum = 0.1;
    // "红包可以获得数量显示" with what one share of a packet of that cash may
    // bring: per share the cash over the shares (0 without shares), less and
    // plus its spread, each cut to a whole number.
    static std::string getHongbaoRewardMinMaxDesc(std::int64_t cash);
    // The view records of the store's packets, recharges and claims, in store order.
    std::vector<BanghuiHongbaoData> hongbaoDataArray() const;
    std::vector<BanghuiChongzhiData> chongzhiDataArray() const;
    std::vector<BanghuiHongbaoLingquLog> hongbaoLingquLog() const;

    // ---- result codes

    // Shows the floating text of a guild result code (4001 to 4043), 4003
    // with the application limit and 4031 with the war's guild level; 4004
    // and 4013 then close the guild hub; 2 opens the chat-ban alert. 1, the
    // general errors (0 or less, shown by the reply layer), 4007 and codes
    // outside the table do nothing.
    static void dealWithErrorCode(std::int32_t code);

    // The two view operations the codes call: closing the guild hub and the
    // chat-ban alert; installed at start-up (empty: nothing happens).
    struct ViewOps {
        std::function<void()> closeHub;
        std::function<void()> chatBan;
    };
    static void installViewOps(ViewOps ops);

    // Fired on every refill of the guild record and of the membership record
    // but the first.
    rt::Signal<> GonghuiInfo_SN;
    rt::Signal<> GonghuiSelf_SN;

    std::shared_ptr<gamevo::GonghuiVO> gonghuiVo;
    std::shared_ptr<gamevo::BanghuiselfdataVO> myBanghuiData;

private:
    void onInfoUpdate();
    void onSelfUpdate();
    void stopRelaying();
    // The records as held, or the store's before the first reply.
    const std::shared_ptr<gamevo::GonghuiVO>& guild() const;
    const std::shared_ptr<gamevo::BanghuiselfdataVO>& self() const;
    // 0 the hall, 1 the shop, 2 the temple.
    JudgeResult levelUp(int building, std::int32_t level) const;

    static ViewOps viewOps_;
};

}  // namespace models
