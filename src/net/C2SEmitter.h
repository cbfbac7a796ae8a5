// The one place where the client turns a game operation into a request to the
// game server: the handler names, the builders and the sender that stamps the header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/VossaC2SProto.h"

namespace net {

// One chosen piece of equipment as the refining request names it: the
// piece's own id and its equipment type.
struct EquipChoice {
    std::int32_t id = 0;
    std::int32_t xid = 0;
};

// A static class: builders check nothing (their callers do), keep no state
// and return as soon as the request has been handed on; the outcome comes
// back through the reply dispatcher. Card ids are the reals the client holds
// them as and go out as 64-bit integers; every other id is 32-bit.
class C2SEmitter {
public:
    C2SEmitter() = delete;

    // The request counter: 10000 at start, raised by one for every request
    // sent, and never set back while the process runs (logouts included).
    static inline std::int32_t c2sFlag = 10000;

    // Gift-pack kinds that harvestLibao chooses its handler by.
    static inline const std::string Type_Denglu = "loginRewards";
    static inline const std::string Type_LevelUp = "levelUpRewards";
    static inline const std::string Type_Chongzhi = "chongzhi";

    // Handler names, matched by the server exactly as written (misspellings
    // and letter case included).

    // Game start, player state, items, gift packs, shops, tasks, recruitment.
    static inline const std::string REQ_Initgame = "GetUserInitHandler";
    static inline const std::string REQ_Nvpu_Shenji = "NvpuLevelUphandler";
    static inline const std::string REQ_Nvpu_Songhua = "NvpuSonghuaHandler";
    static inline const std::string REQ_Nvpu_Chanmian = "NvpuChanmianHandler";
    static inline const std::string REQ_YaoqianHarvest = "YaoqianHandler";
    static inline const std::string REQ_LoginPackHandler = "DengluLibaoHandler";
    static inline const std::string REQ_ShengjiLibaoHandler = "ShengjiLibaoHandler";
    static inline const std::string REQ_ChongzhiLibaoHandler = "ChongzhiLibaoHandler";
    static inline const std::string REQ_OnekeyDengluLibaoHandler = "OnekeyDengluLibaoHandler";
    static inline const std::string REQ_OnekeyShengjiLibaoHandler = "OnekeyShengjiLibaoHandler";
    static inline const std::string REQ_GetVipRewardHandler = "GetVipRewardHandler";
    static inline const std::string REQ_ItemSellHandler = "ItemSellHandler";
    static inline const std::string REQ_ItemUseHandler = "ItemUseHandelr";
    static inline const std::string REQ_OpenShenmiBonusHandler = "OpenShenmiBonusHandler";
    static inline const std::string REQ_ItemBuyHandler = "ItemBuyHandler";
    static inline const std::string REQ_OpenBonusHandler = "OpenBonusHandler";
    static inline const std::string REQ_GetTuangouHandler = "GetTuangouHandler";
    static inline const std::string REQ_BuyTuangouHandler = "BuyTuangouHandler";
    static inline const std::string REQ_GetYongqiHandler = "GetYongqiHandler";
    static inline const std::string REQ_BuYongqiHandler = "BuYongqiHandler";
    static inline const std::string REQ_GetUserFlagHandler = "GetUserFlagHandler";
    static inline const std::string REQ_SkipYindaoHandler = "SkipYindaoHandler";
    static inline const std::string REQ_BuyChengzhangJihuaHandler = "BuyChengzhangJihuaHandler";
    static inline const std::string REQ_LingquChengzhangJihuaHandler = "LingquChengzhangJihuaHandler";
    static inline const std::string REQ_GetServerNoticeHandler = "GetServerNoticeHandler";
    static inline const std::string REQ_ShenmiGetHandler = "GetShopHandler";
    static inline const std::string REQ_ShengmiRefreshHandler = "RefreshShopHandler";
    static inline const std::string REQ_BuyShenmiItemHandler = "ShopBuyHandler";
    static inline const std::string REQ_ShengwangBuyHandler = "ShengwangBuyHandler";
    static inline const std::string REQ_DailyTaskRewardLinquHandler = "DailyTaskRewardHandler";
    static inline const std::string REQ_GetDataHandler = "GetDataHandler";
    static inline const std::string REQ_ZhanyouZhaomuCdkeyHandler = "InputPromoterKeyHandler";
    static inline const std::string REQ_GetPromoterRewardListHandler = "GetPromoterRewardListHandler";
    static inline const std::string REQ_GetPromoterRewardHandler = "GetPromoterRewardHandler";

    // Cards, line-up, equipment, skills, mounts, wishes, card draw.
    static inline const std::string REQ_CardSellHandler = "CardSellHandler";
    static inline const std::string REQ_CardLevelUpHandelr = "CardLevelUpHandelr";
    static inline const std::string REQ_CardJinhuaHandler = "CardJinhuaHandler";
    static inline const std::string REQ_CardComposeHandler = "CardComposeHandler";
    static inline const std::string REQ_LianhuaCardHandler = "LianhuaCardHandler";
    static inline const std::string REQ_CardChangeShuxingHandler = "CardChangeShuxingHandler";
    static inline const std::string REQ_LingquTujianHandler = "LingquTujianHandler";
    static inline const std::string REQ_CardBuzhenHandlerV2 = "CardBuzhenHandlerV2";
    static inline const std::string REQ_CardXiexiaHandlerV2 = "CardXiexiaHandlerV2";
    static inline const std::string REQ_EquipDaozaoHandler = "EquipDaozaoHandler";
    static inline const std::string REQ_EquipSellHandler = "EquipSellHandler";
    static inline const std::string REQ_EquipIntensifyHandler = "EquipIntensifyHandler";
    static inline const std::string REQ_CardArmEquiphandler = "CardArmEquiphandler";
    static inline const std::string REQ_CardRemoveEquipHandler = "CardRemoveEquipHandler";
    static inline const std::string REQ_EquipLianhuaHandler = "EquipLianhuaHandler";
    static inline const std::string REQ_EquipXilianHandler = "EquipXilianHandler";
    static inline const std::string REQ_EquipSureXilianHandler = "EquipSureXilianHandler";
    static inline const std::string REQ_SkillComposeUpgradeHandler = "SkillComposeUpgradeHandler";
    static inline const std::string REQ_SkillUpgradeHandler = "SkillUpgradeHandler";
    static inline const std::string REQ_SkillSellhandler = "SkillSellhandler";
    static inline const std::string REQ_SkillArmHandler = "SkillArmHandler";
    static inline const std::string REQ_SkillRemoveHandler = "SkillRemoveHandler";
    static inline const std::string REQ_PetLevelUpHandler = "PetLevelUpHandler";
    static inline const std::string REQ_PetFangShengHandler = "PetFangShengHandler";
    static inline const std::string REQ_UnlockPetHandler = "UnlockPetHandler";
    static inline const std::string REQ_PetBuzhenHandler = "PetBuzhenHandler";
    static inline const std::string REQ_PetRemoveHandler = "PetRemoveHandler";
    static inline const std::string REQ_GetQiyuanInfo = "GetQiyuanInfoHandler";
    static inline const std::string REQ_PlaceQiyuanKapaiHandler = "SetQiyuanInfoHandler";
    static inline const std::string REQ_QiyuanOnceHandler = "GoQiyuanHandler";
    static inline const std::string REQ_Qiyuan5TimesHandler = "GoBatchQiyuanHandler";
    static inline const std::string REQ_XuanxiuInitHandler_V2 = "XuanxiuInitHandler_V2";
    static inline const std::string REQ_HaixuanChooseHandler_V2 = "HaixuanChooseHandler_V2";
    static inline const std::string REQ_JinxuanChooseHandler_V2 = "JingxuanChooseHandler_V2";
    static inline const std::string REQ_HaixuanRefreshHandler_V2 = "HaixuanRefreshHandler_V2";
    static inline const std::string REQ_JingxuanRefreshHandler_V2 = "JingxuanRefreshHandler_V2";
    static inline const std::string REQ_HaixuanBatchChooseHandler_V2 = "HaixuanBatchChooseHandler_V2";
    static inline const std::string REQ_JingxuanBatchChooseHandler_V2 = "JingxuanBatchChooseHandler_V2";

    // Story stages, adventure, world bosses, witch tower.
    static inline const std::string REQ_ChallengeCopyHandler = "ChallengeCopyHandler";
    static inline const std::string REQ_ShaodangHandler = "ShaodangHandler";
    static inline const std::string REQ_CopyStoryHandler = "CopyStoryHandler";
    static inline const std::string REQ_DrawCopyBoxHandler = "DrawCopyBoxHandler";
    static inline const std::string REQ_ClearCopyCountHandler = "ClearCopyCountHandler";
    static inline const std::string REQ_GetMaoxianInitHandler = "GetMaoxianInitHandler";
    static inline const std::string REQ_ChallengeMaoxianHandler = "ChallengeMaoxianHandler";
    static inline const std::string REQ_ChallengeMaoxianHandlerBattle = "ChallengeMaoxianHandlerBattle";
    static inline const std::string REQ_PreBattleBossHandler = "PreBattleBossHandler";
    static inline const std::string REQ_BattleBossHandler = "BattleBossHandler";
    static inline const std::string REQ_RefreshBattleBossHandler = "RefreshBattleBossHandler";
    static inline const std::string REQ_GuwuBattleHandler = "GuwuBattleHandler";
    static inline const std::string REQ_ClearBattleCdHandler = "ClearBattleCdHandler";
    static inline const std::string REQ_GetBossRankHandler = "GetBossRankHandler";
    static inline const std::string REQ_BossRewardLingquHandler = "LingquYingxionBangHandler";
    static inline const std::string REQ_InitMonvHandler = "GetMonvtaInitHandler";
    static inline const std::string REQ_MonvBattleHandler = "ChannlengeMonvtaHandler";
    static inline const std::string REQ_PreSaodangHandler = "PreSaodangMonvtaHandler";
    static inline const std::string REQ_MonvSaodangBattle = "SaodangingMonvtaHandler";
    static inline const std::string REQ_CancelSaodangHandler = "CancelSaodangHandler";
    static inline const std::string REQ_RewardSaodangHandler = "RewardSaodangHandler";
    static inline const std::string REQ_GetMonvRankHandler = "GetMonvtaRankHandler";
    static inline const std::string REQ_MonvResetHandler = "ResetMonvtaHandler";

    // Arena, plunder, gold mines, ranking boards.
    static inline const std::string REQ_GetLeitaiHandler = "GetLeitaiHandler";
    static inline const std::string REQ_ChallengeLeitaiHanlder = "ChallengeLeitaiHanlder";
    static inline const std::string REQ_GetBoxLeitaiHandler = "GetBoxLeitaiHandler";
    static inline const std::string REQ_RefreshBoxLeitaiHandler = "RefreshBoxLeitaiHandler";
    static inline const std::string REQ_GetRobTargetHandler = "GetRobTargetHandler";
    static inline const std::string REQ_RobUserHandler = "RobUserHandler";
    static inline const std::string REQ_GetUserKuangHandler = "GetUserKuangHandler";
    static inline const std::string REQ_GetServerKuangInfoHandler = "GetServerKuangInfoHandler";
    static inline const std::string REQ_GetTargetKuangInfoHandler = "GetTargetKuangInfoHandler";
    static inline const std::string REQ_OccupyKuangHandler = "OccupyKuangHandler";
    static inline const std::string REQ_FushuKuangHandler = "FushuKuangHandler";
    static inline const std::string REQ_LveduoKuangHandler = "LveduoKuangHandler";
    static inline const std::string REQ_GainKuangHandler = "GainKuangHandler";
    static inline const std::string REQ_RetreatKuangHandler = "RetreatKuangHandler";
    static inline const std::string REQ_GetUserInfoKuangHandler = "GetUserInfoKuangHandler";
    static inline const std::string REQ_GatherUserInfoKuangHandler = "GatherUserInfoKuangHandler";
    static inline const std::string REQ_GetLevelHonorListHandler = "GetLevelHonorListHandler";
    static inline const std::string REQ_GetLeitaiHonorListHandler = "GetLeitaiHonorListHandler";
    static inline const std::string REQ_GetLianshengHonorListHandler = "GetLianshengHonorListHandler";
    static inline const std::string REQ_GetPayHonorListHandler = "GetPayHonorListHandler";
    static inline const std::string REQ_ChongbaiLevelHonorHandler = "ChongbaiLevelHonorHandler";
    static inline const std::string REQ_ChongbaiLeitaiHonorHandler = "ChongbaiLeitaiHonorHandler";
    static inline const std::string REQ_ChongbaiLianshengHonorHandler = "ChongbaiLianshengHonorHandler";
    static inline const std::string REQ_ChongbaiChongzhiHonorHandler = "ChongbaiChongzhiHonorHandler";
    static inline const std::string REQ_BishiChonzhiHonorHandler = "BishiChongzhiHonorHandler";
    static inline const std::string REQ_HideChongzhiHonorHandler = "HideChongzhiHonorHandler";

    // Guild and guild war.
    static inline const std::string REQ_GetBanghuiInitHandler = "GetBanghuiInitHandler";
    static inline const std::string REQ_GetBanghuiListHandler = "GetBanghuiListHandler";
    static inline const std::string REQ_GetBanghuiInfoHandler = "GetBanghuiInfoHandler";
    static inline const std::string REQ_BanghuiChuangjianHandler = "BanghuiChuangjianHandler";
    static inline const std::string REQ_JoinBanghuiHandler = "JoinBanghuiHandler";
    static inline const std::string REQ_JoinCancelBanghuiHandler = "JoinCancelBanghuiHandler";
    static inline const std::string REQ_QuitBanghuiHandler = "QuitBanghuiHandler";
    static inline const std::string REQ_BanghuiJiesanHandler = "BanghuiJiesanHandler";
    static inline const std::string REQ_GetBanghuiPersonHandler = "GetBanghuiPersonHandler";
    static inline const std::string REQ_GetBanghuiShenqingHandler = "GetBanghuiShenqingHandler";
    static inline const std::string REQ_BanghuiShenqingHandleHandler = "BanghuiShenqingHandleHandler";
    static inline const std::string REQ_DeleteBanghuiChengyuanHandler = "DeleteBanghuiChengyuanHandler";
    static inline const std::string REQ_ChangeBanghuiPasswordHandler = "ChangeBanghuiPasswordHandler";
    static inline const std::string REQ_ChangeBanghuiGonggaoHandler = "ChangeBanghuiGonggaoHandler";
    static inline const std::string REQ_ChangeBanghuiXuanyanHandler = "ChangeBanghuiXuanyanHandler";
    static inline const std::string REQ_GetBanghuiDatingHandler = "GetBanghuiDatingHandler";
    static inline const std::string REQ_JiansheBanghuiDatingHandler = "JiansheBanghuiDatingHandler";
    static inline const std::string REQ_LvupBanghuiDating = "LvupBanghuiDating";
    static inline const std::string REQ_GetBanghuiMiaoHandler = "GetBanghuiMiaoHandler";
    static inline const std::string REQ_CanbaiBanghiuMiaoHandler = "CanbaiBanghiuMiaoHandler";
    static inline const std::string REQ_LvupBanghuiMiaoHandler = "LvupBanghuiMiaoHandler";
    static inline const std::string REQ_GetBanghuiShopHandler = "GetBanghuiShopHandler";
    static inline const std::string REQ_BuyBanghuiZhenpinHandler = "BuyBanghuiZhenpinHandler";
    static inline const std::string REQ_BuyBanghuiItemHandler = "BuyBanghuiItemHandler";
    static inline const std::string REQ_LvupBanghuiShopHandler = "LvupBanghuiShopHandler";
    static inline const std::string REQ_BanghuiFirstChatHandler = "BanghuiFirstChatHandler";
    static inline const std::string REQ_BanghuiRefreshChatHandler = "BanghuiRefreshChatHandler";
    static inline const std::string REQ_BanghuiActionChatHandler = "BanghuiActionChatHandler";
    static inline const std::string REQ_BanghuiRedPacketListHandler = "BanghuiRedPacketListHandler";
    static inline const std::string REQ_BanghuiRedPacketGetHandler = "BanghuiRedPacketGetHandler";
    static inline const std::string REQ_banghuiBaomingListHandler = "BanghuiBaomingListHandler";
    static inline const std::string REQ_banghuiBaomingHandler = "BanghuiBaomingHandler";
    static inline const std::string REQ_banghuiCanzhanHandler = "BanghuiCanzhanHandler";
    static inline const std::string REQ_banghuiBattleListHandler = "BanghuiBattleListHandler";
    static inline const std::string REQ_banghuiDetailListHandler = "BanghuiDetailListHandler";
    static inline const std::string REQ_BanghuiResultListHandler = "BanghuiResultListHandler";
    static inline const std::string REQ_banghuiGetRewardHandler = "BanghuiGetRewardHandler";

    // Friends, world chat, mail, events, gift codes, points shop.
    static inline const std::string REQ_GetFriendNameHandler = "GetFriendNameHandler";
    static inline const std::string REQ_AddFriendHandler = "AddFriendHandler";
    static inline const std::string REQ_DeleteFriendHandler = "DeleteFriendHandler";
    static inline const std::string REQ_AttachFriendHandler = "AttachFriendHandler";
    static inline const std::string REQ_FirstChatHandler = "FirstChatHandler";
    static inline const std::string REQ_RefreshChatHandler = "RefreshChatHandler";
    static inline const std::string REQ_ActionChatHandler = "ActionChatHandler";
    static inline const std::string REQ_GetMailHandler = "GetMailHandler";
    static inline const std::string REQ_SendMailHandler = "SendMailHandler";
    static inline const std::string REQ_HandleMailHandler = "HandleMailHandler";
    static inline const std::string REQ_GetHuodongListHandler = "GetHuodongListHandler";
    static inline const std::string REQ_Lingquhandler = "Lingquhandler";
    static inline const std::string REQ_CanBaihandler = "CanBaihandler";
    static inline const std::string REQ_OpenServerLvHandler = "OpenServerLvHandler";
    static inline const std::string REQ_OpenServerPayHandler = "OpenServerPayHandler";
    static inline const std::string REQ_CaishenRewardhandler = "CaishenRewardhandler";
    static inline const std::string REQ_ZhuanpanHandler = "ZhuanpanHandler";
    static inline const std::string REQ_ChoukaHandler = "ChoukaHandler";
    static inline const std::string REQ_YijianChouka = "ChoukaAllHandler";
    static inline const std::string REQ_GuagualeHandler = "GuagualeRewardHandler";
    static inline const std::string REQ_ShoujiBuqi = "CollectSupplyHandler";
    static inline const std::string REQ_ShoujiDuihuan = "CollectExchangeHandler";
    static inline const std::string REQ_NEWCDKeyRewardHandler = "CDKeyRewardHandler_V2";
    static inline const std::string REQ_JifenShangChengHandler = "JifenShangChengHandler";

    // Stamps the header (counter, auth key, account id, handler name, user id,
    // event-data version) and hands the envelope to the transport. A request
    // with isNeedLoading false is silent: it does not raise the busy indicator.
    static void sendMessage(const std::string& handler, msg::VossaC2SProto message, bool isNeedLoading = true,
                            bool log = true);

    // The counter back at 10000: the state of a fresh process, for tests.
    static void reset() { c2sFlag = 10000; }

    // Game start, player state, items, gift packs, shops, tasks, recruitment.
    // startInitGame asks for the player's whole state after entering the game.
    static void startInitGame();
    // handler: REQ_Nvpu_Shenji, REQ_Nvpu_Songhua or REQ_Nvpu_Chanmian.
    static void nvpuOperation(const std::string& handler, bool payWithCash = false);
    static void harverstYaoqianshu();
    // Sends nothing for a kind other than Type_Denglu, Type_LevelUp, Type_Chongzhi.
    static void harvestLibao(const std::string& kind, std::int32_t rowId);
    static void lingquAllDenglu();
    static void lingquAllDengji();
    static void getVipDalyReward();
    static void sellItem(std::int32_t itemId, std::int32_t count);
    static void useItem(std::int32_t itemId, std::int32_t count);
    static void useShenmiLibao(std::int32_t itemId, std::int32_t count);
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
    static void getZhanyouInitData(bool busy);
    static void zhaomuZhanyou(const std::string& inviteCode);
    static void getZhanyouRewardInfo();
    static void linquZhanyouJiangli(std::int32_t rewardKind, std::int32_t rewardRowId,
                                    std::int32_t comradeUserId);

    // Cards, line-up, equipment, skills, mounts, wishes, card draw. The text
    // arguments are JSON made by the callers (RequestTexts.h) and sent as given.
    static void SellCard(double cardId);
    static void levelUpCard(double cardId, const std::vector<double>& devouredCardIds);
    static void JinhuaCard(double cardId);
    static void ComposeCard(std::int32_t fragmentItemId);
    static void lianhuaCard(double cardId);
    static void kapaiAttrChange(double cardId, const std::string& elementCards);
    static void getTujianReward(std::int32_t codexRowId);
    static void BuzhenCardV2(const std::string& slots, bool takeOff = false);
    static void dazhaoEquip(std::int32_t forgeRowId);
    static void sellEquip(std::int32_t equipId, std::int32_t equipTypeId);
    static void qianghuaEquip(std::int32_t equipId, std::int32_t equipTypeId);
    static void zhuanbeiEquip(double cardId, std::int32_t equipId);
    static void xiezaiEquip(double cardId, std::int32_t equipId);
    // One element per chosen piece, in the order given.
    static void lianhuaEquip(const std::vector<EquipChoice>& chosen);
    static void EquipXilian(std::int32_t equipId, std::int32_t way);
    static void EquipXilianConfirm(std::int32_t equipId);
    static void SkillHecheng(std::int32_t skillTypeId);
    static void upgradeSkill(std::int32_t skillId, const std::vector<std::int32_t>& devouredSkillIds);
    static void sellSkill(std::int32_t skillId);
    static void equipSkill(double cardId, const std::string& skillSlots);
    static void removeSkill(double cardId, std::int32_t skillId);
    static void PetLevelup(std::int32_t petId);
    static void PetFangsheng(std::int32_t petId);
    static void unLockShoulan(std::int32_t stableSlotId);
    static void petBuzhen(const std::string& placement);
    static void petRemove(std::int32_t petId);
    static void qiyuanInit();
    static void placeQiyuanKapai(std::int32_t wishSlotId, std::int32_t fragmentId);
    static void qiyuanOnce();
    static void qiyuan5Times();
    static void xuanxiuInit_V2();
    // The flag (true for the open audition) does not change the request.
    static void xuanxiuChoose_V2(std::int32_t pick, bool openAudition);
    static void JingxuanChoose_V2(std::int32_t cash = 0);
    static void xuanxiuRefresh_V2(bool normalPool);
    static void xuanxiuShilianChou_V2(bool normalPool);

    // Story stages, adventure, world bosses, witch tower.
    static void copyFight(std::int32_t stageId);
    static void saodang();
    static void setCopyStoryData(std::int32_t stageId);
    static void lingquCopyBox(std::int32_t chestId);
    static void clearTiaozhancishu(std::int32_t stageId);
    static void maoxianInit();
    static void challengeMaoxian(std::int32_t stageId);
    static void challengeGuandi(std::int32_t stageId);
    static void getBossData(const std::vector<std::int32_t>& bossIds);
    static void tiaozhanBoss(std::int32_t bossId);
    static void refreshBossData(std::int32_t bossId);
    static void bossGuwu(std::int32_t bossId, bool withCash);
    static void clearBossTiaozhanCd(std::int32_t bossId);
    static void getBossRankInfo(std::int32_t bossId);
    static void lingquBossRankReward(std::int32_t bossId);
    static void initMonvtaData();
    static void monvtaTiaozhan(std::int32_t floorId);
    static void monvtaSaodangPreload(std::int32_t targetFloorId);
    static void monvtaSaodang(std::int32_t floorId);
    static void cancelMonvtaSaodang();
    static void linquSaodangReward();
    static void getMonvtaRankInfo();
    static void resetMonv();

    // Arena, plunder, gold mines, ranking boards.
    static void getLeitaiInfo();
    static void TiaozhanLeitai(std::int32_t opponentUserId, std::int32_t opponentRank,
                               std::int32_t useCash = 0);
    static void LingquBaoxiang();
    static void updateBox();
    static void requestLueduo();
    static void lueduoPerson(std::int32_t targetUserId, std::int32_t fragmentItemId, std::int32_t targetKind);
    static void getUserKuangInfo();
    static void requestServerKuang(std::int32_t areaType);
    static void getKuangDetail(std::int32_t mineId, std::int32_t areaType);
    static void occupyKuang(std::int32_t mineId, std::int32_t areaType);
    static void fushuKuang(std::int32_t mineId, std::int32_t areaType);
    static void lveduoKuang(std::int32_t mineId, std::int32_t areaType);
    static void shouhuoKuang(std::int32_t mineId, std::int32_t areaType);
    static void chetuiKuang(std::int32_t mineId, std::int32_t areaType);
    static void getJinkuangLog();
    static void lingquJinkuangLog(std::int32_t logEntryId);
    static void sendLevelRank();
    static void sendLeitaiRank();
    static void sendLianshengRank();
    static void sendTuhaoRank();
    // handler: the board's REQ_Chongbai... constant.
    static void RankList_chongbai(std::int32_t targetUserId, const std::string& handler);
    // handler: REQ_BishiChonzhiHonorHandler.
    static void Ranklist_bishi(std::int32_t targetUserId, const std::string& handler);
    static void PaimingOpt();

    // Guild and guild war. Typed texts are sent as the player typed them.
    static void getBanghuiInitInfo();
    static void getBanghuiList();
    static void getBanghuiDetail(std::int32_t guildId);
    static void banghuiChuanjian(const std::string& name, std::int32_t emblemId);
    static void shenQingBanghui(std::int32_t guildId);
    static void quxiaoShenqingBanghui(std::int32_t guildId);
    static void tuichuBanghui(std::int32_t guildId);
    static void jiesanBanghui(std::int32_t guildId, const std::string& password);
    static void getBanghuiChengyuanList(std::int32_t guildId);
    static void getBanghuishenqingPersionList(std::int32_t guildId);
    static void tongyiBanghuiShenqing(std::int32_t applicantUserId, std::int32_t guildId);
    static void jujueBanghuiShenqing(std::int32_t applicantUserId, std::int32_t guildId);
    static void tichuBanghuiChengyuan(std::int32_t memberUserId);
    static void changeBanghuiPassWord(std::int32_t guildId, const std::string& oldPassword,
                                      const std::string& newPassword);
    static void changeBanghuiGonggao(std::int32_t guildId, const std::string& notice);
    static void changeBanghuiXuanyan(std::int32_t guildId, const std::string& declaration);
    static void getBanghuiDatingInfo();
    static void jiansheDating(std::int32_t donationRowId);
    static void levelupBanghuiDating();
    static void getGuangongmiaoInfo();
    static void canbaiGuangongmiao();
    static void levelupBanghuiGuangongmiao();
    static void getShangchengInfo();
    static void buyBanghuishangcheng_zhenpin(std::int32_t goodsRowId);
    static void buyBanghuishangcheng_daoju(std::int32_t goodsRowId);
    static void levelupBanghuiShangcheng();
    static void initBanghuiChatInfo(bool busy = false);
    static void refreshBanghuiChatInfo(bool busy = false);
    static void sendBanghuiChatInfo(const std::string& line);
    static void openBanghuiHongbaoList();
    static void LingquBanghuiHongbaoList(std::int32_t redPacketId);
    static void BaomingBanghuiList();
    static void banghuizhanBanghuiBaoming();
    static void banghuichengyuanBaoming();
    static void banghuizhanJifenList();
    static void banghuiJifenDetail();
    static void banghuizhanResultJifenList();
    static void HuoquBanghuizhanJiangli();

    // Friends, world chat, mail, events, gift codes, points shop.
    static void getRandomFriend();
    static void addFriend(const std::string& playerName);
    static void removeFriend(std::int32_t friendUserId);
    static void sendYongqi(std::int32_t friendUserId);
    static void initChatInfo(bool busy = false);
    static void refreshChatInfo(bool busy = false);
    static void sendChatInfo(const std::string& line);
    static void getMailList();
    static void sendMail(const std::string& text, const std::string& receiverName,
                         std::int32_t receiverUserId);
    // Mail ids are 64-bit (held as reals) but the wire field is 32-bit: an id
    // that does not fit is logged as an error and nothing is sent.
    static void handleMail(double mailId);
    // Names this build's channel platform.
    static void requestHuodongInfo(bool busy = true);
    static void lingquHuodong();
    static void canbai();
    static void GetLevelReward_Huodong(std::int32_t rewardRowId);
    static void GetChongzhiReward_Huodong(std::int32_t rewardRowId);
    static void caishenXiazhu();
    static void startHuodongZhuanpan();
    static void choukaHuodong(std::int32_t cardPosition);
    static void yijianChouka();
    static void huodongGuaguale();
    static void shoujiBuqiItem(std::int32_t collectionRowId);
    static void shoujiDuihuanItem(std::int32_t collectionRowId);
    // giftCode: already in its normal form (RequestTexts.h).
    static void getNewCdKeyReward(const std::string& giftCode);
    static void jifenBuy(std::int32_t goodsRowId);
};

}  // namespace net
