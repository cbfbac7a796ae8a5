// The one place where the client turns a game operation into a request to the
// game server: the handler names, the builders and the sender that stamps the header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace msg {
// A forward declaration is enough here because sendMessage is only declared, and a declaration may
// take an incomplete type by value. A source file that calls sendMessage must include
// messages/VossaC2SProto.h first, since building the argument needs the complete type.
struct VossaC2SProto;
}

namespace net {

// One chosen piece of equipment as the refining request names it: the
// piece's own id and its equipment type.
struct EquipChoice {
    // Comes first, so EquipChoice{12, 3} means piece 12 of type 3. Both members are 32-bit
    // integers, and swapped values compile without a warning.
    std::int32_t id = 0;
    // The type travels beside the piece id, as it does in sellEquip and qianghuaEquip, which take
    // the same pair in the same order.
    std::int32_t xid = 0;
};

// A static class: builders check nothing (their callers do), keep no state
// and return as soon as the request has been handed on; the outcome comes
// back through the reply dispatcher. Card ids are the reals the client holds
// them as and go out as 64-bit integers; every other id is 32-bit.
class C2SEmitter {
public:
    // Deleted so that no instance can exist. The members are reached through the class name, and
    // the one piece of changing state, c2sFlag, is shared by the whole process.
    C2SEmitter() = delete;

    // The request counter: 10000 at start, raised by one for every request
    // sent, and never set back while the process runs (logouts included).
    static inline std::int32_t c2sFlag = 10000;

    // Gift-pack kinds that harvestLibao chooses its handler by.
    static constexpr std::string_view Type_Denglu = "loginRewards";
    // Kinds are compared by their text, not by address, so a caller may pass an equal string from
    // elsewhere; a difference in letter case makes it another kind.
    static constexpr std::string_view Type_LevelUp = "levelUpRewards";
    // Unlike the other two kinds, this value has no "Rewards" ending, so a kind cannot be built by
    // adding that suffix to a stem.
    static constexpr std::string_view Type_Chongzhi = "chongzhi";

    // Handler names, matched by the server exactly as written (misspellings
    // and letter case included).

    // Game start, player state, items, gift packs, shops, tasks, recruitment.
    static constexpr std::string_view REQ_Initgame = "GetUserInitHandler";
    // The value ends in a lower-case "handler" while its two neighbours use "Handler". Making the
    // three uniform would change the key that the server matches.
    static constexpr std::string_view REQ_Nvpu_Shenji = "NvpuLevelUphandler";
    static constexpr std::string_view REQ_Nvpu_Songhua = "NvpuSonghuaHandler";
    static constexpr std::string_view REQ_Nvpu_Chanmian = "NvpuChanmianHandler";
    // One of the constants whose own name lacks the Handler ending that its value has. Search by
    // value as well as by name when tracing a request.
    static constexpr std::string_view REQ_YaoqianHarvest = "YaoqianHandler";
    // The constant says LoginPack, the value DengluLibao. Only the value goes out, so the constant
    // may be renamed freely but the text may not.
    static constexpr std::string_view REQ_LoginPackHandler = "DengluLibaoHandler";
    static constexpr std::string_view REQ_ShengjiLibaoHandler = "ShengjiLibaoHandler";
    static constexpr std::string_view REQ_ChongzhiLibaoHandler = "ChongzhiLibaoHandler";
    // One-key handlers exist for the login and level-up packs only. There is no such constant for
    // the Type_Chongzhi kind, whose packs are named one row at a time.
    static constexpr std::string_view REQ_OnekeyDengluLibaoHandler = "OnekeyDengluLibaoHandler";
    static constexpr std::string_view REQ_OnekeyShengjiLibaoHandler = "OnekeyShengjiLibaoHandler";
    static constexpr std::string_view REQ_GetVipRewardHandler = "GetVipRewardHandler";
    static constexpr std::string_view REQ_ItemSellHandler = "ItemSellHandler";
    // The constant ends in "Handler" but the value ends in "Handelr". The two differ on purpose of
    // matching the server, so do not copy the spelling of one into the other.
    static constexpr std::string_view REQ_ItemUseHandler = "ItemUseHandelr";
    static constexpr std::string_view REQ_OpenShenmiBonusHandler = "OpenShenmiBonusHandler";
    static constexpr std::string_view REQ_ItemBuyHandler = "ItemBuyHandler";
    static constexpr std::string_view REQ_OpenBonusHandler = "OpenBonusHandler";
    static constexpr std::string_view REQ_GetTuangouHandler = "GetTuangouHandler";
    static constexpr std::string_view REQ_BuyTuangouHandler = "BuyTuangouHandler";
    static constexpr std::string_view REQ_GetYongqiHandler = "GetYongqiHandler";
    static constexpr std::string_view REQ_BuYongqiHandler = "BuYongqiHandler";
    static constexpr std::string_view REQ_GetUserFlagHandler = "GetUserFlagHandler";
    static constexpr std::string_view REQ_SkipYindaoHandler = "SkipYindaoHandler";
    static constexpr std::string_view REQ_BuyChengzhangJihuaHandler = "BuyChengzhangJihuaHandler";
    static constexpr std::string_view REQ_LingquChengzhangJihuaHandler = "LingquChengzhangJihuaHandler";
    static constexpr std::string_view REQ_GetServerNoticeHandler = "GetServerNoticeHandler";
    // The three secret-shop constants carry Shop names in their values: GetShopHandler,
    // RefreshShopHandler and ShopBuyHandler. Note that the verb comes first in two of them and
    // last in the third.
    static constexpr std::string_view REQ_ShenmiGetHandler = "GetShopHandler";
    static constexpr std::string_view REQ_ShengmiRefreshHandler = "RefreshShopHandler";
    static constexpr std::string_view REQ_BuyShenmiItemHandler = "ShopBuyHandler";
    static constexpr std::string_view REQ_ShengwangBuyHandler = "ShengwangBuyHandler";
    // The value is shorter than the constant: it has no "Linqu" part.
    static constexpr std::string_view REQ_DailyTaskRewardLinquHandler = "DailyTaskRewardHandler";
    static constexpr std::string_view REQ_GetDataHandler = "GetDataHandler";
    // This value and the two after it speak of a promoter, while the builders that belong to the
    // feature use zhanyou in their names.
    static constexpr std::string_view REQ_ZhanyouZhaomuCdkeyHandler = "InputPromoterKeyHandler";
    static constexpr std::string_view REQ_GetPromoterRewardListHandler = "GetPromoterRewardListHandler";
    static constexpr std::string_view REQ_GetPromoterRewardHandler = "GetPromoterRewardHandler";

    // Cards, line-up, equipment, skills, mounts, wishes, card draw.
    static constexpr std::string_view REQ_CardSellHandler = "CardSellHandler";
    // Here constant and value share the "Handelr" ending, unlike REQ_ItemUseHandler, where only
    // the value has it.
    static constexpr std::string_view REQ_CardLevelUpHandelr = "CardLevelUpHandelr";
    static constexpr std::string_view REQ_CardJinhuaHandler = "CardJinhuaHandler";
    static constexpr std::string_view REQ_CardComposeHandler = "CardComposeHandler";
    static constexpr std::string_view REQ_LianhuaCardHandler = "LianhuaCardHandler";
    static constexpr std::string_view REQ_CardChangeShuxingHandler = "CardChangeShuxingHandler";
    static constexpr std::string_view REQ_LingquTujianHandler = "LingquTujianHandler";
    // The V2 ending is part of the value. Dropping it would name a different handler, so a new
    // protocol version calls for a new text rather than an edit to the builder's name.
    static constexpr std::string_view REQ_CardBuzhenHandlerV2 = "CardBuzhenHandlerV2";
    static constexpr std::string_view REQ_CardXiexiaHandlerV2 = "CardXiexiaHandlerV2";
    static constexpr std::string_view REQ_EquipDaozaoHandler = "EquipDaozaoHandler";
    static constexpr std::string_view REQ_EquipSellHandler = "EquipSellHandler";
    static constexpr std::string_view REQ_EquipIntensifyHandler = "EquipIntensifyHandler";
    // Lower-case "handler" again, while the matching removal on the next line has the capital.
    // Treat the pair as two separate texts.
    static constexpr std::string_view REQ_CardArmEquiphandler = "CardArmEquiphandler";
    static constexpr std::string_view REQ_CardRemoveEquipHandler = "CardRemoveEquipHandler";
    static constexpr std::string_view REQ_EquipLianhuaHandler = "EquipLianhuaHandler";
    static constexpr std::string_view REQ_EquipXilianHandler = "EquipXilianHandler";
    static constexpr std::string_view REQ_EquipSureXilianHandler = "EquipSureXilianHandler";
    static constexpr std::string_view REQ_SkillComposeUpgradeHandler = "SkillComposeUpgradeHandler";
    static constexpr std::string_view REQ_SkillUpgradeHandler = "SkillUpgradeHandler";
    // Lower-case "handler", unlike the other skill values around it.
    static constexpr std::string_view REQ_SkillSellhandler = "SkillSellhandler";
    static constexpr std::string_view REQ_SkillArmHandler = "SkillArmHandler";
    static constexpr std::string_view REQ_SkillRemoveHandler = "SkillRemoveHandler";
    static constexpr std::string_view REQ_PetLevelUpHandler = "PetLevelUpHandler";
    static constexpr std::string_view REQ_PetFangShengHandler = "PetFangShengHandler";
    static constexpr std::string_view REQ_UnlockPetHandler = "UnlockPetHandler";
    static constexpr std::string_view REQ_PetBuzhenHandler = "PetBuzhenHandler";
    static constexpr std::string_view REQ_PetRemoveHandler = "PetRemoveHandler";
    static constexpr std::string_view REQ_GetQiyuanInfo = "GetQiyuanInfoHandler";
    // The constant says Place, the value says Set: SetQiyuanInfoHandler is the writing counterpart
    // of GetQiyuanInfoHandler on the line above.
    static constexpr std::string_view REQ_PlaceQiyuanKapaiHandler = "SetQiyuanInfoHandler";
    static constexpr std::string_view REQ_QiyuanOnceHandler = "GoQiyuanHandler";
    // The five-fold wish is a handler of its own, GoBatchQiyuanHandler, not GoQiyuanHandler with a
    // count.
    static constexpr std::string_view REQ_Qiyuan5TimesHandler = "GoBatchQiyuanHandler";
    static constexpr std::string_view REQ_XuanxiuInitHandler_V2 = "XuanxiuInitHandler_V2";
    static constexpr std::string_view REQ_HaixuanChooseHandler_V2 = "HaixuanChooseHandler_V2";
    // The constant reads Jinxuan but the value reads Jingxuan, as do the refresh and batch values
    // of the same pool. A search for "Jingxuan" in constant names alone misses this one.
    static constexpr std::string_view REQ_JinxuanChooseHandler_V2 = "JingxuanChooseHandler_V2";
    static constexpr std::string_view REQ_HaixuanRefreshHandler_V2 = "HaixuanRefreshHandler_V2";
    static constexpr std::string_view REQ_JingxuanRefreshHandler_V2 = "JingxuanRefreshHandler_V2";
    // Each of the two pools has its own choose, refresh and batch value, six in all. A change to
    // one pool's handler leaves the other pool's untouched.
    static constexpr std::string_view REQ_HaixuanBatchChooseHandler_V2 = "HaixuanBatchChooseHandler_V2";
    static constexpr std::string_view REQ_JingxuanBatchChooseHandler_V2 = "JingxuanBatchChooseHandler_V2";

    // Story stages, adventure, world bosses, witch tower.
    static constexpr std::string_view REQ_ChallengeCopyHandler = "ChallengeCopyHandler";
    static constexpr std::string_view REQ_ShaodangHandler = "ShaodangHandler";
    static constexpr std::string_view REQ_CopyStoryHandler = "CopyStoryHandler";
    static constexpr std::string_view REQ_DrawCopyBoxHandler = "DrawCopyBoxHandler";
    static constexpr std::string_view REQ_ClearCopyCountHandler = "ClearCopyCountHandler";
    static constexpr std::string_view REQ_GetMaoxianInitHandler = "GetMaoxianInitHandler";
    static constexpr std::string_view REQ_ChallengeMaoxianHandler = "ChallengeMaoxianHandler";
    // Differs from the line above only by the Battle ending after "Handler". The two are separate
    // requests, so check the whole text when picking one.
    static constexpr std::string_view REQ_ChallengeMaoxianHandlerBattle = "ChallengeMaoxianHandlerBattle";
    static constexpr std::string_view REQ_PreBattleBossHandler = "PreBattleBossHandler";
    static constexpr std::string_view REQ_BattleBossHandler = "BattleBossHandler";
    static constexpr std::string_view REQ_RefreshBattleBossHandler = "RefreshBattleBossHandler";
    static constexpr std::string_view REQ_GuwuBattleHandler = "GuwuBattleHandler";
    static constexpr std::string_view REQ_ClearBattleCdHandler = "ClearBattleCdHandler";
    static constexpr std::string_view REQ_GetBossRankHandler = "GetBossRankHandler";
    // The value shares almost nothing with the constant, so a server log line with
    // LingquYingxionBangHandler has to be traced back through this declaration.
    static constexpr std::string_view REQ_BossRewardLingquHandler = "LingquYingxionBangHandler";
    // The tower constants shorten the name to Monv, while most of their values spell Monvta.
    static constexpr std::string_view REQ_InitMonvHandler = "GetMonvtaInitHandler";
    // The doubled "n" in "Channlenge" is part of the key. The story-stage and adventure values use
    // "Challenge".
    static constexpr std::string_view REQ_MonvBattleHandler = "ChannlengeMonvtaHandler";
    static constexpr std::string_view REQ_PreSaodangHandler = "PreSaodangMonvtaHandler";
    // The value joins "Saodanging" and "Monvta"; the constant has neither form, and ends in Battle
    // instead of Handler.
    static constexpr std::string_view REQ_MonvSaodangBattle = "SaodangingMonvtaHandler";
    // This value and the reward one below it have no Monvta part, unlike the preload and the sweep
    // itself.
    static constexpr std::string_view REQ_CancelSaodangHandler = "CancelSaodangHandler";
    static constexpr std::string_view REQ_RewardSaodangHandler = "RewardSaodangHandler";
    static constexpr std::string_view REQ_GetMonvRankHandler = "GetMonvtaRankHandler";
    static constexpr std::string_view REQ_MonvResetHandler = "ResetMonvtaHandler";

    // Arena, plunder, gold mines, ranking boards.
    static constexpr std::string_view REQ_GetLeitaiHandler = "GetLeitaiHandler";
    // "Hanlder" appears in the constant and in the value, so both must be typed that way.
    static constexpr std::string_view REQ_ChallengeLeitaiHanlder = "ChallengeLeitaiHanlder";
    static constexpr std::string_view REQ_GetBoxLeitaiHandler = "GetBoxLeitaiHandler";
    static constexpr std::string_view REQ_RefreshBoxLeitaiHandler = "RefreshBoxLeitaiHandler";
    static constexpr std::string_view REQ_GetRobTargetHandler = "GetRobTargetHandler";
    static constexpr std::string_view REQ_RobUserHandler = "RobUserHandler";
    static constexpr std::string_view REQ_GetUserKuangHandler = "GetUserKuangHandler";
    static constexpr std::string_view REQ_GetServerKuangInfoHandler = "GetServerKuangInfoHandler";
    static constexpr std::string_view REQ_GetTargetKuangInfoHandler = "GetTargetKuangInfoHandler";
    static constexpr std::string_view REQ_OccupyKuangHandler = "OccupyKuangHandler";
    static constexpr std::string_view REQ_FushuKuangHandler = "FushuKuangHandler";
    static constexpr std::string_view REQ_LveduoKuangHandler = "LveduoKuangHandler";
    static constexpr std::string_view REQ_GainKuangHandler = "GainKuangHandler";
    static constexpr std::string_view REQ_RetreatKuangHandler = "RetreatKuangHandler";
    static constexpr std::string_view REQ_GetUserInfoKuangHandler = "GetUserInfoKuangHandler";
    static constexpr std::string_view REQ_GatherUserInfoKuangHandler = "GatherUserInfoKuangHandler";
    static constexpr std::string_view REQ_GetLevelHonorListHandler = "GetLevelHonorListHandler";
    static constexpr std::string_view REQ_GetLeitaiHonorListHandler = "GetLeitaiHonorListHandler";
    static constexpr std::string_view REQ_GetLianshengHonorListHandler = "GetLianshengHonorListHandler";
    static constexpr std::string_view REQ_GetPayHonorListHandler = "GetPayHonorListHandler";
    // The four Chongbai values are served by one builder, RankList_chongbai, whose caller passes
    // the constant of the board. A further board therefore needs a constant, not another builder.
    static constexpr std::string_view REQ_ChongbaiLevelHonorHandler = "ChongbaiLevelHonorHandler";
    static constexpr std::string_view REQ_ChongbaiLeitaiHonorHandler = "ChongbaiLeitaiHonorHandler";
    static constexpr std::string_view REQ_ChongbaiLianshengHonorHandler = "ChongbaiLianshengHonorHandler";
    static constexpr std::string_view REQ_ChongbaiChongzhiHonorHandler = "ChongbaiChongzhiHonorHandler";
    // The constant is missing a "g" that the value has: Chonzhi against Chongzhi. Code refers to
    // it by the shorter spelling, as the note at Ranklist_bishi does.
    static constexpr std::string_view REQ_BishiChonzhiHonorHandler = "BishiChongzhiHonorHandler";
    static constexpr std::string_view REQ_HideChongzhiHonorHandler = "HideChongzhiHonorHandler";

    // Guild and guild war.
    static constexpr std::string_view REQ_GetBanghuiInitHandler = "GetBanghuiInitHandler";
    static constexpr std::string_view REQ_GetBanghuiListHandler = "GetBanghuiListHandler";
    static constexpr std::string_view REQ_GetBanghuiInfoHandler = "GetBanghuiInfoHandler";
    static constexpr std::string_view REQ_BanghuiChuangjianHandler = "BanghuiChuangjianHandler";
    static constexpr std::string_view REQ_JoinBanghuiHandler = "JoinBanghuiHandler";
    static constexpr std::string_view REQ_JoinCancelBanghuiHandler = "JoinCancelBanghuiHandler";
    static constexpr std::string_view REQ_QuitBanghuiHandler = "QuitBanghuiHandler";
    static constexpr std::string_view REQ_BanghuiJiesanHandler = "BanghuiJiesanHandler";
    static constexpr std::string_view REQ_GetBanghuiPersonHandler = "GetBanghuiPersonHandler";
    static constexpr std::string_view REQ_GetBanghuiShenqingHandler = "GetBanghuiShenqingHandler";
    // Accepting and refusing an applicant are two builders below, yet this is the one value in the
    // list for handling an application.
    static constexpr std::string_view REQ_BanghuiShenqingHandleHandler = "BanghuiShenqingHandleHandler";
    static constexpr std::string_view REQ_DeleteBanghuiChengyuanHandler = "DeleteBanghuiChengyuanHandler";
    static constexpr std::string_view REQ_ChangeBanghuiPasswordHandler = "ChangeBanghuiPasswordHandler";
    static constexpr std::string_view REQ_ChangeBanghuiGonggaoHandler = "ChangeBanghuiGonggaoHandler";
    static constexpr std::string_view REQ_ChangeBanghuiXuanyanHandler = "ChangeBanghuiXuanyanHandler";
    static constexpr std::string_view REQ_GetBanghuiDatingHandler = "GetBanghuiDatingHandler";
    static constexpr std::string_view REQ_JiansheBanghuiDatingHandler = "JiansheBanghuiDatingHandler";
    // No Handler ending here, unlike the upgrades of the miao and the shop further down. Adding
    // one for symmetry would break the match.
    static constexpr std::string_view REQ_LvupBanghuiDating = "LvupBanghuiDating";
    static constexpr std::string_view REQ_GetBanghuiMiaoHandler = "GetBanghuiMiaoHandler";
    // "Banghiu" has its last two vowels swapped in the constant and in the value, so a search for
    // "Banghui" skips this line.
    static constexpr std::string_view REQ_CanbaiBanghiuMiaoHandler = "CanbaiBanghiuMiaoHandler";
    static constexpr std::string_view REQ_LvupBanghuiMiaoHandler = "LvupBanghuiMiaoHandler";
    static constexpr std::string_view REQ_GetBanghuiShopHandler = "GetBanghuiShopHandler";
    static constexpr std::string_view REQ_BuyBanghuiZhenpinHandler = "BuyBanghuiZhenpinHandler";
    static constexpr std::string_view REQ_BuyBanghuiItemHandler = "BuyBanghuiItemHandler";
    static constexpr std::string_view REQ_LvupBanghuiShopHandler = "LvupBanghuiShopHandler";
    static constexpr std::string_view REQ_BanghuiFirstChatHandler = "BanghuiFirstChatHandler";
    static constexpr std::string_view REQ_BanghuiRefreshChatHandler = "BanghuiRefreshChatHandler";
    static constexpr std::string_view REQ_BanghuiActionChatHandler = "BanghuiActionChatHandler";
    static constexpr std::string_view REQ_BanghuiRedPacketListHandler = "BanghuiRedPacketListHandler";
    static constexpr std::string_view REQ_BanghuiRedPacketGetHandler = "BanghuiRedPacketGetHandler";
    // From here several constants begin with a lower-case "banghui" after the prefix, while their
    // values begin with a capital "B". Deriving the value from the constant would give the wrong
    // key.
    static constexpr std::string_view REQ_banghuiBaomingListHandler = "BanghuiBaomingListHandler";
    static constexpr std::string_view REQ_banghuiBaomingHandler = "BanghuiBaomingHandler";
    static constexpr std::string_view REQ_banghuiCanzhanHandler = "BanghuiCanzhanHandler";
    static constexpr std::string_view REQ_banghuiBattleListHandler = "BanghuiBattleListHandler";
    static constexpr std::string_view REQ_banghuiDetailListHandler = "BanghuiDetailListHandler";
    static constexpr std::string_view REQ_BanghuiResultListHandler = "BanghuiResultListHandler";
    static constexpr std::string_view REQ_banghuiGetRewardHandler = "BanghuiGetRewardHandler";

    // Friends, world chat, mail, events, gift codes, points shop.
    static constexpr std::string_view REQ_GetFriendNameHandler = "GetFriendNameHandler";
    static constexpr std::string_view REQ_AddFriendHandler = "AddFriendHandler";
    static constexpr std::string_view REQ_DeleteFriendHandler = "DeleteFriendHandler";
    static constexpr std::string_view REQ_AttachFriendHandler = "AttachFriendHandler";
    static constexpr std::string_view REQ_FirstChatHandler = "FirstChatHandler";
    static constexpr std::string_view REQ_RefreshChatHandler = "RefreshChatHandler";
    static constexpr std::string_view REQ_ActionChatHandler = "ActionChatHandler";
    static constexpr std::string_view REQ_GetMailHandler = "GetMailHandler";
    static constexpr std::string_view REQ_SendMailHandler = "SendMailHandler";
    static constexpr std::string_view REQ_HandleMailHandler = "HandleMailHandler";
    static constexpr std::string_view REQ_GetHuodongListHandler = "GetHuodongListHandler";
    // Lower-case "handler" in this value and the next, and again in CaishenRewardhandler below.
    static constexpr std::string_view REQ_Lingquhandler = "Lingquhandler";
    // Not the guild one: REQ_CanbaiBanghiuMiaoHandler belongs to the guild temple, this one to
    // events. They also differ in the case of the "B".
    static constexpr std::string_view REQ_CanBaihandler = "CanBaihandler";
    static constexpr std::string_view REQ_OpenServerLvHandler = "OpenServerLvHandler";
    static constexpr std::string_view REQ_OpenServerPayHandler = "OpenServerPayHandler";
    static constexpr std::string_view REQ_CaishenRewardhandler = "CaishenRewardhandler";
    static constexpr std::string_view REQ_ZhuanpanHandler = "ZhuanpanHandler";
    static constexpr std::string_view REQ_ChoukaHandler = "ChoukaHandler";
    // The draw-all value is ChoukaAllHandler; the constant has neither "All" nor "Handler".
    static constexpr std::string_view REQ_YijianChouka = "ChoukaAllHandler";
    static constexpr std::string_view REQ_GuagualeHandler = "GuagualeRewardHandler";
    // This value and the next use Collect names, Supply and Exchange, where the constants use
    // Shouji names.
    static constexpr std::string_view REQ_ShoujiBuqi = "CollectSupplyHandler";
    static constexpr std::string_view REQ_ShoujiDuihuan = "CollectExchangeHandler";
    // The constant marks the newer protocol with a NEW prefix, the value with a _V2 ending.
    static constexpr std::string_view REQ_NEWCDKeyRewardHandler = "CDKeyRewardHandler_V2";
    static constexpr std::string_view REQ_JifenShangChengHandler = "JifenShangChengHandler";

    // Stamps the header (counter, auth key, account id, handler name, user id,
    // event-data version) and hands the envelope to the transport. A request
    // with isNeedLoading false is silent: it does not raise the busy indicator.
    static void sendMessage(std::string_view handler, msg::VossaC2SProto message, bool isNeedLoading = true,
                            bool log = true);

    // The counter back at 10000: the state of a fresh process, for tests.
    static void reset() { c2sFlag = 10000; }

    // Game start, player state, items, gift packs, shops, tasks, recruitment.
    // startInitGame asks for the player's whole state after entering the game.
    static void startInitGame();
    // handler: REQ_Nvpu_Shenji, REQ_Nvpu_Songhua or REQ_Nvpu_Chanmian.
    static void nvpuOperation(std::string_view handler, bool payWithCash = false);
    // Takes no argument, yet the request still concerns one player: sendMessage stamps the account
    // id and user id on every envelope, so builders need not pass them.
    static void harverstYaoqianshu();
    // Sends nothing for a kind other than Type_Denglu, Type_LevelUp, Type_Chongzhi.
    static void harvestLibao(std::string_view kind, std::int32_t rowId);
    static void lingquAllDenglu();
    // Like lingquAllDenglu it names no row, whereas harvestLibao takes the kind and a single row
    // id.
    static void lingquAllDengji();
    static void getVipDalyReward();
    // Item id first, then count, as in the two use builders below. Both are plain 32-bit integers,
    // so sellItem(5, 301) compiles just as well as sellItem(301, 5).
    static void sellItem(std::int32_t itemId, std::int32_t count);
    static void useItem(std::int32_t itemId, std::int32_t count);
    static void useShenmiLibao(std::int32_t itemId, std::int32_t count);
    // No count parameter, unlike selling and using. A caller that wants several has to call it
    // several times, and each call raises c2sFlag by one.
    static void buyItem(std::int32_t itemId);
    static void OpenBox(std::int32_t chestItemId);
    static void RefreshTuangou();
    static void BuyTuangou(std::int32_t offerId);
    static void refreshYongqi();
    static void buyYongyi();
    static void refreshQizhi();
    static void skipTutorial();
    static void buyChengzhangjihua();
    static void lingquChengzhangReward(std::int32_t planRowId);
    // Names the chosen server (KWBaseData::serverId).
    static void RequstNotice();
    static void getShengmiShangdianData();
    static void refreshShenmiShangdian();
    static void buyShenmiShangdianItem(std::int32_t goodsRowId);
    static void shengwangBuy(std::int32_t goodsRowId);
    static void lingquDailyTask(std::int32_t rewardRowId);
    // No default for busy, in contrast to the chat builders, so each caller has to state its
    // choice.
    static void getZhanyouInitData(bool busy);
    static void zhaomuZhanyou(const std::string& inviteCode);
    static void getZhanyouRewardInfo();
    // Three 32-bit integers in a row, which the compiler cannot tell apart. Keep the order kind,
    // row, comrade at every call.
    static void linquZhanyouJiangli(std::int32_t rewardKind, std::int32_t rewardRowId,
                                    std::int32_t comradeUserId);

    // Cards, line-up, equipment, skills, mounts, wishes, card draw. The text
    // arguments are JSON made by the callers (RequestTexts.h) and sent as given.
    static void SellCard(double cardId);
    // Devoured cards are reals too, like cardId. A real holds whole numbers exactly up to
    // 9007199254740992; 9007199254740993 would already be rounded to that value, so ids must stay
    // within this range.
    static void levelUpCard(double cardId, const std::vector<double>& devouredCardIds);
    static void JinhuaCard(double cardId);
    // Takes the fragment's item id as a 32-bit integer, not a card id, because the card to be made
    // does not exist yet.
    static void ComposeCard(std::int32_t fragmentItemId);
    static void lianhuaCard(double cardId);
    // elementCards is finished JSON. It is sent as given, so a malformed text is not caught on the
    // way out.
    static void kapaiAttrChange(double cardId, const std::string& elementCards);
    static void getTujianReward(std::int32_t codexRowId);
    // takeOff defaults to false, so a plain call places cards. The flag has to be passed
    // explicitly for the opposite operation.
    static void BuzhenCardV2(const std::string& slots, bool takeOff = false);
    static void dazhaoEquip(std::int32_t forgeRowId);
    static void sellEquip(std::int32_t equipId, std::int32_t equipTypeId);
    static void qianghuaEquip(std::int32_t equipId, std::int32_t equipTypeId);
    // The card id is a real and the equipment id an integer, but C++ converts silently between
    // them in a call. Swapped arguments still compile, so check the order by hand.
    static void zhuanbeiEquip(double cardId, std::int32_t equipId);
    static void xiezaiEquip(double cardId, std::int32_t equipId);
    // One element per chosen piece, in the order given.
    static void lianhuaEquip(const std::vector<EquipChoice>& chosen);
    // The confirmation is a separate builder that takes the piece's id alone, so the chosen way is
    // given only here.
    static void EquipXilian(std::int32_t equipId, std::int32_t way);
    static void EquipXilianConfirm(std::int32_t equipId);
    // Takes the type of the skill to compose; the upgrade, sale and removal below take the id of a
    // skill already owned.
    static void SkillHecheng(std::int32_t skillTypeId);
    // The devoured ids are 32-bit, unlike the reals in levelUpCard, so the two lists cannot be
    // exchanged. Builders do no checking, which leaves an empty list for the caller to handle.
    static void upgradeSkill(std::int32_t skillId, const std::vector<std::int32_t>& devouredSkillIds);
    static void sellSkill(std::int32_t skillId);
    // Equipping sends the slots as one JSON text, while removing names a single skill by id.
    static void equipSkill(double cardId, const std::string& skillSlots);
    static void removeSkill(double cardId, std::int32_t skillId);
    // One of the mount builders whose parameter is simply the mount's id. Whether the mount may be
    // raised is a question for the caller, for example through ZuoqiModel::couldLevelup.
    static void PetLevelup(std::int32_t petId);
    static void PetFangsheng(std::int32_t petId);
    static void unLockShoulan(std::int32_t stableSlotId);
    // Placing a mount needs JSON, since it has to tie a mount to a slot; petRemove needs only the
    // mount's id.
    static void petBuzhen(const std::string& placement);
    static void petRemove(std::int32_t petId);
    static void qiyuanInit();
    // Wish slot first, then fragment. Both are 32-bit integers, so a swap goes unnoticed by the
    // compiler.
    static void placeQiyuanKapai(std::int32_t wishSlotId, std::int32_t fragmentId);
    static void qiyuanOnce();
    static void qiyuan5Times();
    static void xuanxiuInit_V2();
    // The flag (true for the open audition) does not change the request.
    static void xuanxiuChoose_V2(std::int32_t pick, bool openAudition);
    // cash is an integer with default 0, not a bool. Passing true compiles and arrives as 1.
    static void JingxuanChoose_V2(std::int32_t cash = 0);
    // normalPool selects between the two pools, each of which has its own handler name in the list
    // above. The batch builder below takes the same flag.
    static void xuanxiuRefresh_V2(bool normalPool);
    static void xuanxiuShilianChou_V2(bool normalPool);

    // Story stages, adventure, world bosses, witch tower.
    static void copyFight(std::int32_t stageId);
    // Takes no stage id, unlike copyFight and clearTiaozhancishu beside it.
    static void saodang();
    static void setCopyStoryData(std::int32_t stageId);
    static void lingquCopyBox(std::int32_t chestId);
    static void clearTiaozhancishu(std::int32_t stageId);
    static void maoxianInit();
    // Shares its parameter with challengeGuandi on the next line. The two calls look alike, so the
    // method name alone tells which fight is meant.
    static void challengeMaoxian(std::int32_t stageId);
    static void challengeGuandi(std::int32_t stageId);
    // The one boss builder that takes a list; the others name a single boss. Wrap a lone id in a
    // vector, as in getBossData({7}).
    static void getBossData(const std::vector<std::int32_t>& bossIds);
    static void tiaozhanBoss(std::int32_t bossId);
    static void refreshBossData(std::int32_t bossId);
    // withCash has no default, so the caller has to say how the boost is paid for.
    static void bossGuwu(std::int32_t bossId, bool withCash);
    static void clearBossTiaozhanCd(std::int32_t bossId);
    static void getBossRankInfo(std::int32_t bossId);
    static void lingquBossRankReward(std::int32_t bossId);
    static void initMonvtaData();
    static void monvtaTiaozhan(std::int32_t floorId);
    // Takes the target floor and comes before the sweep, which then names a floor of its own.
    // Cancelling and collecting afterwards take no floor at all.
    static void monvtaSaodangPreload(std::int32_t targetFloorId);
    static void monvtaSaodang(std::int32_t floorId);
    static void cancelMonvtaSaodang();
    static void linquSaodangReward();
    static void getMonvtaRankInfo();
    static void resetMonv();

    // Arena, plunder, gold mines, ranking boards.
    static void getLeitaiInfo();
    // Opponent id, then rank, then an integer flag. Leaving out the last argument means 0, that
    // is, no cash; the first two are both integers and must not be swapped.
    static void TiaozhanLeitai(std::int32_t opponentUserId, std::int32_t opponentRank,
                               std::int32_t useCash = 0);
    static void LingquBaoxiang();
    static void updateBox();
    static void requestLueduo();
    // Three integers of the same width: victim, fragment, kind of target. A mixed-up order
    // compiles.
    static void lueduoPerson(std::int32_t targetUserId, std::int32_t fragmentItemId, std::int32_t targetKind);
    static void getUserKuangInfo();
    static void requestServerKuang(std::int32_t areaType);
    // The mine builders from here to chetuiKuang share one signature, mine id first and area type
    // second. requestServerKuang above takes the area type alone.
    static void getKuangDetail(std::int32_t mineId, std::int32_t areaType);
    static void occupyKuang(std::int32_t mineId, std::int32_t areaType);
    static void fushuKuang(std::int32_t mineId, std::int32_t areaType);
    static void lveduoKuang(std::int32_t mineId, std::int32_t areaType);
    static void shouhuoKuang(std::int32_t mineId, std::int32_t areaType);
    static void chetuiKuang(std::int32_t mineId, std::int32_t areaType);
    static void getJinkuangLog();
    // Needs the id of one log entry, so the list that getJinkuangLog asks for has to have arrived
    // first.
    static void lingquJinkuangLog(std::int32_t logEntryId);
    static void sendLevelRank();
    static void sendLeitaiRank();
    static void sendLianshengRank();
    static void sendTuhaoRank();
    // handler: the board's REQ_Chongbai... constant.
    static void RankList_chongbai(std::int32_t targetUserId, std::string_view handler);
    // handler: REQ_BishiChonzhiHonorHandler.
    static void Ranklist_bishi(std::int32_t targetUserId, std::string_view handler);
    static void PaimingOpt();

    // Guild and guild war. Typed texts are sent as the player typed them.
    static void getBanghuiInitInfo();
    static void getBanghuiList();
    static void getBanghuiDetail(std::int32_t guildId);
    // Unlike the rest of the guild builders that take an id, this one has no guild id, since the
    // guild is only being founded. The integer is the emblem.
    static void banghuiChuanjian(const std::string& name, std::int32_t emblemId);
    static void shenQingBanghui(std::int32_t guildId);
    static void quxiaoShenqingBanghui(std::int32_t guildId);
    static void tuichuBanghui(std::int32_t guildId);
    // Disbanding asks for the password as well as the guild id; leaving through tuichuBanghui
    // takes the id alone.
    static void jiesanBanghui(std::int32_t guildId, const std::string& password);
    static void getBanghuiChengyuanList(std::int32_t guildId);
    static void getBanghuishenqingPersionList(std::int32_t guildId);
    // Applicant first and guild second, the reverse of the builders where the guild id leads. The
    // refusal below keeps the same order.
    static void tongyiBanghuiShenqing(std::int32_t applicantUserId, std::int32_t guildId);
    static void jujueBanghuiShenqing(std::int32_t applicantUserId, std::int32_t guildId);
    // Takes the member's user id and no guild id, so do not pass the guild here out of habit.
    static void tichuBanghuiChengyuan(std::int32_t memberUserId);
    // Both passwords are strings, so only the position tells old from new: the old one comes
    // first.
    static void changeBanghuiPassWord(std::int32_t guildId, const std::string& oldPassword,
                                      const std::string& newPassword);
    static void changeBanghuiGonggao(std::int32_t guildId, const std::string& notice);
    static void changeBanghuiXuanyan(std::int32_t guildId, const std::string& declaration);
    static void getBanghuiDatingInfo();
    static void jiansheDating(std::int32_t donationRowId);
    // The three upgrade builders, for the hall, the temple and the shop, take no target level, so
    // a caller cannot ask for a jump of several levels.
    static void levelupBanghuiDating();
    static void getGuangongmiaoInfo();
    static void canbaiGuangongmiao();
    static void levelupBanghuiGuangongmiao();
    static void getShangchengInfo();
    // The rare goods and the ordinary goods of the guild shop have separate builders with the same
    // signature. A row id of one list passed to the other builder would compile.
    static void buyBanghuishangcheng_zhenpin(std::int32_t goodsRowId);
    static void buyBanghuishangcheng_daoju(std::int32_t goodsRowId);
    static void levelupBanghuiShangcheng();
    // busy defaults to false, the opposite of isNeedLoading in sendMessage. A chat call without an
    // argument therefore asks for the silent kind, which suits repeated refreshing.
    static void initBanghuiChatInfo(bool busy = false);
    static void refreshBanghuiChatInfo(bool busy = false);
    static void sendBanghuiChatInfo(const std::string& line);
    static void openBanghuiHongbaoList();
    // Takes the id of one red packet, although its name speaks of a list; the list itself is asked
    // for by openBanghuiHongbaoList.
    static void LingquBanghuiHongbaoList(std::int32_t redPacketId);
    static void BaomingBanghuiList();
    // The guild's entry and the member's entry below are two requests, and neither takes an
    // argument.
    static void banghuizhanBanghuiBaoming();
    static void banghuichengyuanBaoming();
    static void banghuizhanJifenList();
    static void banghuiJifenDetail();
    static void banghuizhanResultJifenList();
    static void HuoquBanghuizhanJiangli();

    // Friends, world chat, mail, events, gift codes, points shop.
    static void getRandomFriend();
    // Adding goes by the player's name, while removing and sending yongqi go by user id. A name
    // typed by the user can be passed on directly.
    static void addFriend(const std::string& playerName);
    static void removeFriend(std::int32_t friendUserId);
    static void sendYongqi(std::int32_t friendUserId);
    static void initChatInfo(bool busy = false);
    // Same default as the guild version: silent unless the caller passes true.
    static void refreshChatInfo(bool busy = false);
    static void sendChatInfo(const std::string& line);
    static void getMailList();
    // The receiver is given twice, by name and by user id, so the caller has to keep the two
    // referring to the same player.
    static void sendMail(const std::string& text, const std::string& receiverName,
                         std::int32_t receiverUserId);
    // Mail ids are 64-bit (held as reals) but the wire field is 32-bit: an id
    // that does not fit is logged as an error and nothing is sent.
    static void handleMail(double mailId);
    // Names this build's channel platform.
    static void requestHuodongInfo(bool busy = true);
    static void lingquHuodong();
    // Belongs to the events; the guild temple has its own builder, canbaiGuangongmiao. Neither
    // takes an argument.
    static void canbai();
    // This builder and the next have the same signature, one for level rewards and one for
    // recharge rewards, so a row id must come from the matching table.
    static void GetLevelReward_Huodong(std::int32_t rewardRowId);
    static void GetChongzhiReward_Huodong(std::int32_t rewardRowId);
    static void caishenXiazhu();
    static void startHuodongZhuanpan();
    // Takes the position of one card, while yijianChouka below draws without naming any.
    static void choukaHuodong(std::int32_t cardPosition);
    static void yijianChouka();
    static void huodongGuaguale();
    // Supplying and exchanging both name a collection row by the same kind of id; only the choice
    // of builder separates them.
    static void shoujiBuqiItem(std::int32_t collectionRowId);
    static void shoujiDuihuanItem(std::int32_t collectionRowId);
    // giftCode: already in its normal form (RequestTexts.h).
    static void getNewCdKeyReward(const std::string& giftCode);
    // One goods row per call and no count, as in buyItem.
    static void jifenBuy(std::int32_t goodsRowId);
};

}  // namespace net
