/*
 * Fills the framework's model, mediator and command maps for the shell module. Model and window
 * classes are held as compile-time type lists, and calling map, unmap or collect on a list goes
 * through it from left to right, so the lists fix the order and the functions below only choose
 * lists. The window lists serve three walks: registerWindow ties each window to its mediator,
 * unRegisterMediator takes the ties back, and windowClasses gathers records that open, query and
 * close a window by class. The unregister functions leave the models, which clearModel removes,
 * and the battle command in place.
 */
#include "shell/CoreConfig.h"

#include "core/CoreEvent.h"
#include "core/CoreSwitchEvent.h"
#include "lightmvc/CommandMap.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/AttrChangeModel.h"
#include "models/BattleModel.h"
#include "models/BonusModel.h"
#include "models/BossModel.h"
#include "models/BroadMessageModel.h"
#include "models/BuyItemModel.h"
#include "models/CardCountModel.h"
#include "models/CardModel.h"
#include "models/ChatModel.h"
#include "models/ChuzhenModel.h"
#include "models/CopyBoxModel.h"
#include "models/DailyquestModel.h"
#include "models/EquipModel.h"
#include "models/FriendModel.h"
#include "models/GonghuiModel.h"
#include "models/GrowthModel.h"
#include "models/HuoDongModel.h"
#include "models/HuodongControlModel.h"
#include "models/ItemModel.h"
#include "models/JibanModel.h"
#include "models/JifenModel.h"
#include "models/JinkuangModel.h"
#include "models/LeitaiModel.h"
#include "models/LueduoModel.h"
#include "models/MailModel.h"
#include "models/MaoxianModel.h"
#include "models/MapModel.h"
#include "models/MonvModel.h"
#include "models/NvpuModel.h"
#include "models/QiyuanModel.h"
#include "models/RankModel.h"
#include "models/RewardModel.h"
#include "models/ShengwangModel.h"
#include "models/ShenmiShangdianModel.h"
#include "models/ShoujiModel.h"
#include "models/SkillModel.h"
#include "models/TuangouModel.h"
#include "models/TujianModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "models/XuanxiuModel_V2.h"
#include "models/YunshiModel.h"
#include "models/ZhanyouModel.h"
#include "models/ZuoqiModel.h"
#include "net/TimerModel.h"
#include "shell/CoCnd_InitComplete.h"
#include "shell/CoCnd_StartInit.h"
#include "shell/CoCnd_SwitchToBattle.h"
#include "ui/CommonChooseKapaiWindow.h"
#include "ui/MDI_CommonKapaiChoose.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildBuildings.h"
#include "view/banghui/GuildHongbao.h"
#include "view/banghui/GuildHubMediators.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildJoinMediators.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildMembers.h"
#include "view/banghui/GuildShop.h"
#include "view/banghui/GuildWar.h"
#include "view/boss/BossMediators.h"
#include "view/boss/BossWindows.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/common/MDI_YijianReward.h"
#include "view/common/YijianRewardWindow.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/dongfu/CaidanWindow.h"
#include "view/dongfu/CdKeyWindow.h"
#include "view/dongfu/DailyTaskWindow.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/HelpWindow.h"
#include "view/dongfu/LibaoWindow.h"
#include "view/dongfu/MDI_BaoguoWindow.h"
#include "view/dongfu/MDI_Bianqiang.h"
#include "view/dongfu/MDI_CaidanWindow.h"
#include "view/dongfu/MDI_DailyTask.h"
#include "view/dongfu/MDI_Dazao.h"
#include "view/dongfu/MDI_HaoyouWindow.h"
#include "view/dongfu/MDI_HelpWindow.h"
#include "view/dongfu/MDI_NvpuWindow.h"
#include "view/dongfu/MDI_RewardWindow.h"
#include "view/dongfu/MDI_SkillHecheng.h"
#include "view/dongfu/MDI_Tili.h"
#include "view/dongfu/MDI_UserShengji.h"
#include "view/dongfu/MDI_Zhanyouzhaomu.h"
#include "view/dongfu/Mdi_Cdkey.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/dongfu/RewardWindow.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "view/dongfu/TiliWindow.h"
#include "view/dongfu/ZhanyouzhaomuWindow.h"
#include "view/huodong/GrowthPlanWindow.h"
#include "view/huodong/HuodongWindows.h"
#include "view/huodong/MDI_GrowthPlan.h"
#include "view/huodong/MDI_HuodongNew.h"
#include "view/huodong/MDI_shoujiDuihuan.h"
#include "view/huodong/ShoujiDuihuanWindow.h"
#include "view/jineng/MDI_SkillChakan.h"
#include "view/jineng/MDI_SkillGenghuan.h"
#include "view/jineng/MDI_SkillQianghua.h"
#include "view/jineng/SkillWindows.h"
#include "view/jinkuang/JinkuangMediators.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "view/jishi/ChongzhiJiangliWindow.h"
#include "view/jishi/MDI_ChongzhiJiangli.h"
#include "view/jishi/MDI_NewChongzhi.h"
#include "view/jishi/MDI_Vip.h"
#include "view/jishi/NewChongzhiWindow.h"
#include "view/jishi/VipWindow.h"
#include "view/leitai/LeitaiMediators.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/LueduoWindow.h"
#include "view/leitai/MDI_LeitaiShengli.h"
#include "view/leitai/MDI_LeitaiShibai.h"
#include "view/leitai/MDI_Lueduo.h"
#include "view/leitai/ShengwangDuihuanWindow.h"
#include "view/lianhua/LianhuaMediators.h"
#include "view/lianhua/QiyuanMediators.h"
#include "view/lianhua/QiyuanWindows.h"
#include "view/lianhua/ShenmiShangdian.h"
#include "view/lianhua/ShuxinMediators.h"
#include "view/liaotian/LiaotianWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/maoxian/MDI_Maoxian1.h"
#include "view/maoxian/MDI_Maoxian2.h"
#include "view/maoxian/Maoxian1Window.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/ChooseCardWindows.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GenghuanWindow.h"
#include "view/meiren/JinhuaChakanWindow.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/MDI_CardActions.h"
#include "view/meiren/MDI_ChooseCards.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/MDI_Genhuan.h"
#include "view/meiren/XiangqingWindow.h"
#include "view/monvta/MDI_Monvta.h"
#include "view/monvta/MonvSideMediators.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaWindow.h"
#include "view/paihangbang/RankingWindow.h"
#include "view/qiyu/CopyWindow.h"
#include "view/qiyu/MDI_Copy.h"
#include "view/qiyu/MDI_Qiyu.h"
#include "view/qiyu/MDI_QiyuChushou.h"
#include "view/qiyu/MDI_Saodang.h"
#include "view/qiyu/MDI_Shengli.h"
#include "view/qiyu/MDI_Shibai.h"
#include "view/qiyu/QiyuChushouWindow.h"
#include "view/qiyu/QiyuWindow.h"
#include "view/qiyu/SaodangWindow.h"
#include "view/qiyu/ShengliWindow.h"
#include "view/qiyu/ShibaiWindow.h"
#include "view/tujian/MDI_Tujian.h"
#include "view/tujian/TujianWindow.h"
#include "view/xuanxiu/XuanxiuMediators.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "view/youjian/MailMediators.h"
#include "view/youjian/YoujianWindows.h"
#include "view/zhuangbei/CailiaoListWindow.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/MDI_CailiaoList.h"
#include "view/zhuangbei/MDI_EquipLianhua.h"
#include "view/zhuangbei/MDI_EquipXilian.h"
#include "view/zhuangbei/MDI_Qianghua.h"
#include "view/zhuangbei/MDI_Zhuangbei.h"
#include "view/zhuangbei/QianghuaWindow.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "view/zuoqi/ZuoqiWindows.h"

namespace shell {

namespace {

// The model registry in its order; each feature slots its models in at their
// place. The order is the order of construction, and of initialisation after
// the first init reply.
template <class... M>
struct ModelList {
    // The comma fold calls map once per class, strictly from the first to the last. For Models
    // that is net::TimerModel, then UserModel, and ShengwangModel as the 35th. Only the position
    // in the list counts, not the number in a trailing comment: LueduoModel, marked 21, is mapped
    // 17th, while FriendModel, marked 17, is mapped 25th. Moving a line therefore changes when a
    // model is built, and a model that expects another to exist while it is being built must come
    // after it.
    static void map(lightmvc::IModelMap& models) { (models.map<M>(), ...); }
    // Runs in the same forward order, not in reverse: net::TimerModel and UserModel are unmapped
    // before the models listed after them, so the teardown of a later model cannot count on the
    // earlier ones still being mapped.
    static void unmap(lightmvc::IModelMap& models) { (models.unmap<M>(), ...); }
};
using Models = ModelList<net::TimerModel,        // 1
                         models::UserModel,      // 2
                         models::NvpuModel,      // 3
                         models::UserTreeModel,  // 4
                         models::RewardModel,    // 5
                         models::ItemModel,      // 6
                         models::CardModel, models::CardCountModel, models::ChuzhenModel, models::JibanModel,
                         models::EquipModel, models::SkillModel, models::ZuoqiModel, models::MapModel,
                         models::BattleModel,  // 15
                         models::LeitaiModel,  // 16
                         models::LueduoModel,  // 21
                         models::MonvModel,    // 35
                         models::BroadMessageModel, models::ChatModel, models::BossModel,
                         models::JinkuangModel, models::DailyquestModel, models::MailModel,
                         models::FriendModel,      // 17
                         models::ZhanyouModel,     // 18
                         models::MaoxianModel,     // 22
                         models::CopyBoxModel,     // 25
                         models::YunshiModel,      // 26
                         models::XuanxiuModel_V2,  // 30
                         models::GonghuiModel,     // 38
                         models::ShoujiModel,      // 46
                         models::ShenmiShangdianModel, models::RankModel, models::ShengwangModel>;
// The codex model, after the core list.
using CodexModels = ModelList<models::TujianModel>;
// The first draw version's model, after the core list.
using XuanxiuModels = ModelList<models::XuanxiuModel>;
// The event models, after the core list.
using EventModels = ModelList<models::HuodongControlModel, models::HuoDongModel, models::BonusModel>;
// The growth plan's model, after the event models.
using GrowthModels = ModelList<models::GrowthModel>;
// The wish and element-conversion models, after the core list.
using QiyuanModels = ModelList<models::QiyuanModel, models::AttrChangeModel>;
// The market's shop, group-buy and points models, after the core list.
using MarketModels = ModelList<models::BuyItemModel, models::TuangouModel, models::JifenModel>;

// A popup window class with its mediator class. `kept` pairs stay mapped
// through an unload (the mines' rules window, which may stay open over a
// battle's start).
template <class W, class M, bool kept = false>
struct WindowPair {
    // The window class is the key and the mediator class the value, both fixed at compile time:
    // WindowPair<view::CopyWindow, view::MDI_Copy> runs mediators.map<view::CopyWindow,
    // view::MDI_Copy>().
    static void map(lightmvc::IMediatorMap& mediators) { mediators.map<W, M>(); }
    static void unmap(lightmvc::IMediatorMap& mediators) {
        // Only W is named, since a mapping is taken out by its window class. With kept = true the
        // branch is dropped at compile time and the function does nothing, so a later map call
        // meets a pair that is still mapped.
        if constexpr (!kept) mediators.unmap<W>();
    }
    // Independent of the mediator map: a record can be collected whether or not the pair is mapped
    // at that moment, and collecting opens nothing. The window manager is reached only when one of
    // the record's callbacks is called.
    static void collect(std::vector<CoreConfig::WindowClass>& out) {
        // The values follow the field order of WindowClass: the type, then the callbacks to open
        // the window, to ask whether it is open, and to close it. The lambdas capture nothing,
        // because W is compiled into them, so a copied record depends neither on the vector nor on
        // a CoreConfig object. The query goes through getCurrentOpenedWindowByClass, not through
        // getWindowByClass, which the first callback uses to get the window it opens.
        out.push_back({typeid(W), [] { ui::WindowManager::getWindowByClass<W>()->open(); },
                       [] { return ui::WindowManager::getCurrentOpenedWindowByClass<W>() != nullptr; },
                       [] { ui::WindowManager::closeWindowByClass<W>(); }});
    }
};
// Passes map, unmap and collect on to each member in turn. A member can be any type with these
// three static functions, so a WindowList can sit inside another: StageWindows is a member of
// Windows, and its CopyWindow and SaodangWindow take their place between CaidanWindow and
// BossWindow. For that reason StageWindows has no line of its own in the functions below; adding
// one would map and collect both windows twice.
template <class... P>
struct WindowList {
    static void map(lightmvc::IMediatorMap& mediators) { (P::map(mediators), ...); }
    static void unmap(lightmvc::IMediatorMap& mediators) { (P::unmap(mediators), ...); }
    // Appends in list order, so the records stand in the order in which the pairs are written. In
    // Windows, CopyWindow becomes index 17, SaodangWindow 18 and BossWindow 19.
    static void collect(std::vector<CoreConfig::WindowClass>& out) { (P::collect(out), ...); }
};
// The story map's stage window and sweep.
using StageWindows = WindowList<WindowPair<view::CopyWindow, view::MDI_Copy>,
                                WindowPair<view::SaodangWindow, view::MDI_Saodang>>;
// The window registry in its order.
using Windows = WindowList<
    WindowPair<view::ShengjiWindow, view::MDI_UserShengji>,
    WindowPair<view::CommonRewardWindow, view::MDI_CommonReward>,
    WindowPair<view::YijianRewardWindow, view::MDI_YijianReward>,
    WindowPair<ui::CommonChooseKapaiWindow, ui::MDI_CommonKapaiChoose>,
    WindowPair<view::LeitaiShengliWindow, view::MDI_LeitaiShengli>,
    WindowPair<view::LeitaiShibaiWindow, view::MDI_LeitaiShibai>,
    WindowPair<view::BuzhenWindow, view::MDI_Buzhen>,
    WindowPair<view::ChooseChuzhenWindow, view::MDI_ChooseChuzhen>,
    WindowPair<view::MonvtaWindow, view::MDI_Monvta>, WindowPair<view::MonvSaodang, view::MDI_MonvSaodang>,
    WindowPair<view::MonvLibaoWindow, view::MDI_MonvLibao>,
    WindowPair<view::MonvBaoxiangChakanWindow, view::MDI_MonvBaoxiang>,
    WindowPair<view::MonvPamingWindow, view::MDI_MonvPaming>,
    WindowPair<view::HelpWindow, view::MDI_HelpWindow>,
    WindowPair<view::BianqiangWindow, view::MDI_Bianqiang>, WindowPair<view::CdKeyWindow, view::Mdi_Cdkey>,
    WindowPair<view::CaidanWindow, view::MDI_CaidanWindow>, StageWindows,
    WindowPair<view::BossWindow, view::MDI_Boss>, WindowPair<view::BossAtkWindow, view::MDI_BossAtk>,
    WindowPair<view::BossMeirenWindow, view::MDI_BossMeiren>,
    WindowPair<view::BossRewardWindow, view::MDI_BossReward>,
    WindowPair<view::BossShanghaiPaiming, view::MDI_BossShanghaiPaiming>>;

// The card windows, after the registry above.
using CardWindows = WindowList<WindowPair<view::CardOptWindow, view::MDI_CardOpt>,
                               WindowPair<view::ChakanWindow, view::MDI_Chakan>,
                               WindowPair<view::TujianWindow, view::MDI_Tujian>,
                               WindowPair<view::TujianXiangxingWindow, view::MDI_TujianXiangqing>,
                               WindowPair<view::ChooseShengjiWindow, view::MDI_ChooseShengji>,
                               WindowPair<view::ChooseTunshiWindow, view::MDI_ChooseTunshi>,
                               WindowPair<view::ChooseJinhuaWindow, view::MDI_ChooseJinhua>,
                               WindowPair<view::JinhuaChakanWindow, view::MDI_JinhuaChakan>,
                               WindowPair<view::XiangqingWindow, view::MDI_Xiangqing>>;

}  // namespace

// Hands the module's name to the base and maps nothing yet. The maps are filled only when the
// register functions run.
CoreConfig::CoreConfig() : ModuleCofig(NAME) {}

// Unmaps all seven model lists, in the order in which registerModel maps them. This is the
// counterpart of registerModel, since unRegisterModel leaves the models alone. A list added to
// registerModel needs a line here as well, or its models stay mapped. The map is taken from the
// context here, while registerModel uses the member modelMap; both have to be the same map for the
// unmapping to find its models.
void CoreConfig::clearModel() {
    Models::unmap(lightmvc::Context::getInsance().modelMap());
    // From here on the core models, UserModel among them, are already unmapped, so the teardown of
    // a feature model cannot count on finding them in the map.
    CodexModels::unmap(lightmvc::Context::getInsance().modelMap());
    XuanxiuModels::unmap(lightmvc::Context::getInsance().modelMap());
    EventModels::unmap(lightmvc::Context::getInsance().modelMap());
    GrowthModels::unmap(lightmvc::Context::getInsance().modelMap());
    QiyuanModels::unmap(lightmvc::Context::getInsance().modelMap());
    MarketModels::unmap(lightmvc::Context::getInsance().modelMap());
}

// Maps the core list first and the feature lists after it, 46 models in all: 35 from Models, one
// from CodexModels, one from XuanxiuModels, three from EventModels, one from GrowthModels, two
// from QiyuanModels and three from MarketModels. Since the mapping order is also the order of
// construction, a feature model can count on the core models having been mapped, but a core model
// cannot count on a feature model while it is being built. A new model that others need early
// belongs at its place in Models, not in a list at the end.
void CoreConfig::registerModel() {
    Models::map(*modelMap);
    CodexModels::map(*modelMap);
    // XuanxiuModel is mapped in addition to XuanxiuModel_V2, which is the 30th entry of the core
    // list. The two are separate keys, so neither mapping stands in for the other.
    XuanxiuModels::map(*modelMap);
    EventModels::map(*modelMap);
    GrowthModels::map(*modelMap);
    QiyuanModels::map(*modelMap);
    MarketModels::map(*modelMap);
}

// Covers the UI layer and, through registerWindow, the windows of the lists. The UI layer's pair
// is written out here and is not a WindowPair, so it appears in none of the lists, and
// windowClasses returns no record for it.
void CoreConfig::registerMediator() {
    // CoCnd_InitComplete later calls ViewAssemble::bindMediator on the UI layer, and this pair
    // names the mediator class for that view, so it has to be mapped before GameInitComplete is
    // raised.
    mediatorMap->map<ui::UiLayer, view::MDI_UiLayer>();
    registerWindow();
}

// The stage result windows and the chapter chest's two windows.
using QiyuResultWindows =
    WindowList<WindowPair<view::ShengliWindow, view::MDI_Shengli>,
               WindowPair<view::ShibaiWindow, view::MDI_Shibai>, WindowPair<view::QiyuWindow, view::MDI_Qiyu>,
               WindowPair<view::QiyuChushouWindow, view::MDI_QiyuChushou>>;

// The adventure's chapter and stage windows.
using AdventureWindows = WindowList<WindowPair<view::Maoxian1Window, view::MDI_Maoxian1>,
                                    WindowPair<view::Maoxian2Window, view::MDI_Maoxian2>>;

// The home's bag, maid, stamina and war-flag windows.
using HomeWindows =
    WindowList<WindowPair<view::BaoguoWindow, view::MDI_BaoguoWindow>,
               WindowPair<view::NvpuWindow, view::MDI_NvpuWindow>,
               WindowPair<view::NvpushengjiWindow, view::MDI_NvpushengjiWindow>,
               WindowPair<view::TiliWindow, view::MDI_Tili>, WindowPair<view::QizhiWindow, view::MDI_Qizhi>>;

// The skill windows: a card slot's, its choice, the upgrade and its fodder choice, the list.
using SkillWindows = WindowList<WindowPair<view::SkillGenghuanWindow, view::MDI_SkillGenghuan>,
                                WindowPair<view::SkillGenghuanChooseWindow, view::MDI_SkillGenghuanChoose>,
                                WindowPair<view::SkillQianghuaWindow, view::MDI_SkillQianghua>,
                                WindowPair<view::ChooseSkillTunshiWindow, view::MDI_ChooseSkillTunshi>,
                                WindowPair<view::SkillChakanWindow, view::MDI_SkillChakan>>;
// The card draw's hub, pick, premium draw and ten-draw.
using XuanxiuWindows = WindowList<WindowPair<view::NewXuanxiuxuanzeWindow, view::MDI_NewXuanxiuxuanze>,
                                  WindowPair<view::NewXuanxiuWindow, view::MDI_NewXuanxiu>,
                                  WindowPair<view::JingxuanWindow, view::MDI_JingXuan>,
                                  WindowPair<view::NewShilianchouWindow, view::MDI_NewShilianchou>>;

// The equipment list, strengthening, refining, card slot, re-roll and material-sources windows.
using EquipWindows = WindowList<WindowPair<view::ZhuangbeiWindow, view::MDI_Zhuangbei>,
                                WindowPair<view::QianghuaWindow, view::MDI_Qianghua>,
                                WindowPair<view::EquipLianhuaWindow, view::MDI_EquipLianhua>,
                                WindowPair<view::EquipLianhuaChooseWindow, view::MDI_EquipLianhuaChoose>,
                                WindowPair<view::GenghuanWindow, view::MDI_Genhuan>,
                                WindowPair<view::GenghuanChooseWindow, view::MDI_GenghuanChoose>,
                                WindowPair<view::EquipXilianWindow, view::MDI_EquipXilian>,
                                WindowPair<view::CailiaoListWindow, view::MDI_CailiaoList>>;

// The mailbox, one mail and a message to a player.
using MailWindows = WindowList<WindowPair<view::YoujianWindow, view::MDI_Youjian>,
                               WindowPair<view::YoujianChakanWindow, view::MDI_YoujianChakan>,
                               WindowPair<view::HaoyouLiuyanWindow, view::MDI_HaoyouLiuyan>>;
// The stable, the mount list and choice, and the mount level-up.
using ZuoqiWindows = WindowList<WindowPair<view::ShoulanWindow, view::MDI_Shoulan>,
                                WindowPair<view::ZuoqiChakanWindow, view::MDI_ZuoqiChakan>,
                                WindowPair<view::ZuoqiChooseWindow, view::MDI_ZuoqiChoose>,
                                WindowPair<view::ZuoqiLevelUpWindow, view::MDI_ZuoqiLevelUp>>;
// The chat window.
using ChatWindows = WindowList<WindowPair<view::LiaotianWindow, view::MDI_Liaotian>>;
// The event hub and the older two-page event window.
using EventWindows = WindowList<WindowPair<view::HuodongNewWindow, view::MDI_HuodongNew>,
                                WindowPair<view::HuodongWindow, view::MDI_Huodong>>;
// The growth plan and the travelling merchant's exchange.
using EventRewardWindows = WindowList<WindowPair<view::GrowthPlanWindow, view::MDI_GrowthPlan>,
                                      WindowPair<view::ShoujiDuihuanWindow, view::MDI_shoujiDuihuan>>;
// The arena's chest list and claimed chest, and the plunder.
using ArenaWindows = WindowList<WindowPair<view::LeitaiWindow, view::MDI_Leitai>,
                                WindowPair<view::BaoxiangWindow, view::MDI_Baoxiang>,
                                WindowPair<view::LueduoWindow, view::MDI_Lueduo>>;

// The home's forge and skill compose.
using DongfuGrowthWindows = WindowList<WindowPair<view::DazaoWindow, view::MDI_Dazao>,
                                       WindowPair<view::SkillHechengWindow, view::MDI_SkillHecheng>>;

// The guild list, the founding and a guild's details.
using GuildJoinWindows = WindowList<WindowPair<view::BanghuiShenqingWindow, view::MDI_BanghuiShenqing>,
                                    WindowPair<view::BanghuiChuangjianWindow, view::MDI_BanghuiChuangjian>,
                                    WindowPair<view::BanghuiChakanWindow, view::MDI_BanghuiChakan>>;

// The recharge, VIP levels and recharge gift-pack windows.
using ChongzhiWindows = WindowList<WindowPair<view::NewChongzhiWindow, view::MDI_NewChongzhi>,
                                   WindowPair<view::VipWindow, view::MDI_Vip>,
                                   WindowPair<view::ChongzhiJiangliWindow, view::MDI_ChongzhiJiangli>>;
// The rankings and the prestige exchange.
using RankWindows = WindowList<WindowPair<view::RankingWindow, view::MDI_Ranking>,
                               WindowPair<view::ShengwangDuihuanWindow, view::MDI_ShengwangDuihuan>>;

// The refining furnace, its card chooser and the mystery shop.
using LianhuaWindows = WindowList<WindowPair<view::LianhuaWindow, view::MDI_Lianhua>,
                                  WindowPair<view::ChooseLianhuaWindow, view::MDI_ChooseLianhua>,
                                  WindowPair<view::ShenmiShangdianWindow, view::MDI_ShenmiShangdian>>;
// The wishes, their fragment chooser and the element conversion.
using QiyuanWindows = WindowList<WindowPair<view::QiyuanWindow, view::MDI_Qiyuan>,
                                 WindowPair<view::ChooseQiyuanKapaiWindow, view::MDI_ChooseQiyuan>,
                                 WindowPair<view::ShuxinZhuanhuanWindow, view::MDI_Shuxinzhuanhuan>>;
// The login-day and level-up rewards, the gift-pack contents and the daily tasks.
using RewardWindows = WindowList<WindowPair<view::RewardWindow, view::MDI_RewardWindow>,
                                 WindowPair<view::LibaoWindow, view::MDI_LibaoWindow>,
                                 WindowPair<view::DailyTaskWindow, view::MDI_DailyTask>>;
// The gold mines: the area list, a field, the rules, a free mine, a held mine and the log.
using MineWindows = WindowList<WindowPair<view::JinkuangRukouWindow, view::MDI_JinkuangRukou>,
                               WindowPair<view::JinkuangWindow, view::MDI_Jinkuang>,
                               WindowPair<view::JinkuangGuizeWindow, view::MDI_JinkuangGuize>,
                               WindowPair<view::JinkuangNoOccupiedWindow, view::MDI_JinkuangNoOccupied>,
                               WindowPair<view::ZhanlingWindow, view::MDI_Zhanling>,
                               WindowPair<view::JinkuangLogWindow, view::MDI_JinkuangLog>>;

// The guild hub, the leader's windows, the members, the hall and the temple.
using GuildHubWindows =
    WindowList<WindowPair<view::BanghuiMainWindow, view::MDI_BanghuiMain>,
               WindowPair<view::BanghuiChengyuanWindow, view::MDI_BanghuiChengyuan>,
               WindowPair<view::BanghuiGuanliWindow, view::MDI_BanghuiGuanli>,
               WindowPair<view::BangJiesanWindow, view::MDI_BangJiesan>,
               WindowPair<view::MimaXiugaiWindow, view::MDI_MimaXiugai>,
               WindowPair<view::BanghuiGonggaoWindow, view::MDI_BanghuiGonggao>,
               WindowPair<view::BanghuiXuanyanWindow, view::MDI_BanghuiXuanyan>,
               WindowPair<view::GonghuidatingWindow, view::MDI_Gonghuidating>,
               WindowPair<view::GuangongdianWindow, view::MDI_Guangongdian>,
               WindowPair<view::GuangongRewardHuodeWindow, view::MDI_GuangongRewardHuode>,
               WindowPair<view::GuangongRewardChakanWindow, view::MDI_GuangongRewardChakan>,
               WindowPair<view::BanghuiShangchengWindow, view::MDI_BanghuiShangcheng>,
               WindowPair<view::BanghuiHongbaoWindow, view::MDI_BanghuiHongbao>,
               WindowPair<view::BanghuizhanBaomingWindow, view::MDI_BanghuizhanBaoming>,
               WindowPair<view::BanghuizhanZhandouWindow, view::MDI_BanghuizhanZhandou>,
               WindowPair<view::BanghuizhanLingjiangWindow, view::MDI_BanghuizhanLingjiang>,
               WindowPair<view::BanghuizhanZhanbaoWindow, view::MDI_BanghuizhanZhanbao>,
               WindowPair<view::BanghuizhanGuizeWindow, view::MDI_BanghuizhanGuize>>;

// The friend list, the add-friend window, the recruitment and its rewards.
using FriendWindows = WindowList<WindowPair<view::HaoyouWindow, view::MDI_HaoyouWindow>,
                                 WindowPair<view::TianjiaHaoyouWindow, view::MDI_TianjiaHaoyouWindow>,
                                 WindowPair<view::ZhanyouzhaomuWindow, view::MDI_Zhanyouzhaomu>,
                                 WindowPair<view::ZhaomuRewardWindow, view::MDI_ZhanyouReward>>;

// The treasure chests, their purchase and their contents.
using ChestWindows = WindowList<WindowPair<view::BaibaoxiangWindow, view::MDI_Baibaoxiang>,
                                WindowPair<view::GoumaibaoxiangWindow, view::MDI_Goumaibaoxiang>,
                                WindowPair<view::BaoxiangChakanWindow, view::MDI_BaoxiangChakan>>;

// Builds a new vector on every call, with one record for each window in the lists, 126 as they
// stand. The function reads only the type lists and no map, so its result is the same before
// registration and after an unload. The same 25 lists have to be named here, in registerWindow and
// in unRegisterMediator. A pair added to an existing list reaches all three by itself, while a new
// list needs a line in each. Without its line here a window would still get its mediator, but
// callers of this function would not learn of it.
std::vector<CoreConfig::WindowClass> CoreConfig::windowClasses() {
    std::vector<WindowClass> classes;
    Windows::collect(classes);
    // Windows has filled the indexes 0 to 23, so CardOptWindow gets 24 and XiangqingWindow 32; the
    // next list starts at 33 with ShengliWindow.
    CardWindows::collect(classes);
    QiyuResultWindows::collect(classes);
    AdventureWindows::collect(classes);
    HomeWindows::collect(classes);
    SkillWindows::collect(classes);
    // The draw windows are the seventh list here and the second in registerWindow.
    // NewXuanxiuxuanzeWindow gets index 49 in this vector but is the 25th window pair to be
    // mapped, so a position in the vector says nothing about the mapping order; look a record up
    // by its type.
    XuanxiuWindows::collect(classes);
    EquipWindows::collect(classes);
    MailWindows::collect(classes);
    ZuoqiWindows::collect(classes);
    ChatWindows::collect(classes);
    EventWindows::collect(classes);
    EventRewardWindows::collect(classes);
    ArenaWindows::collect(classes);
    DongfuGrowthWindows::collect(classes);
    GuildJoinWindows::collect(classes);
    ChongzhiWindows::collect(classes);
    LianhuaWindows::collect(classes);
    QiyuanWindows::collect(classes);
    RewardWindows::collect(classes);
    MineWindows::collect(classes);
    RankWindows::collect(classes);
    // Fills the indexes 101 to 118. Besides the hub this list holds BanghuiShangchengWindow,
    // BanghuiHongbaoWindow and the five Banghuizhan windows, while BanghuiShenqingWindow,
    // BanghuiChuangjianWindow and BanghuiChakanWindow have come earlier, through GuildJoinWindows.
    GuildHubWindows::collect(classes);
    FriendWindows::collect(classes);
    // BaoxiangChakanWindow ends the vector at index 125. It is a different class from
    // MonvBaoxiangChakanWindow, which Windows has put at index 11.
    ChestWindows::collect(classes);
    return classes;
}

// Fills the mediator map from the 25 window lists; registerMediator calls it after mapping the UI
// layer. A window class left out here has no mediator named for it in the map, even though
// windowClasses may still offer a record that opens it. What is mapped here is unmapped in
// unRegisterMediator, which has to name the same lists.
void CoreConfig::registerWindow() {
    Windows::map(*mediatorMap);
    XuanxiuWindows::map(*mediatorMap);
    CardWindows::map(*mediatorMap);
    QiyuResultWindows::map(*mediatorMap);
    AdventureWindows::map(*mediatorMap);
    HomeWindows::map(*mediatorMap);
    SkillWindows::map(*mediatorMap);
    // GenghuanWindow and GenghuanChooseWindow belong to this list, while SkillGenghuanWindow and
    // SkillGenghuanChooseWindow come with SkillWindows just before.
    EquipWindows::map(*mediatorMap);
    MailWindows::map(*mediatorMap);
    ZuoqiWindows::map(*mediatorMap);
    ChatWindows::map(*mediatorMap);
    EventWindows::map(*mediatorMap);
    EventRewardWindows::map(*mediatorMap);
    // LeitaiShengliWindow and LeitaiShibaiWindow are not in this list; Windows has mapped them at
    // the start.
    ArenaWindows::map(*mediatorMap);
    DongfuGrowthWindows::map(*mediatorMap);
    GuildJoinWindows::map(*mediatorMap);
    ChongzhiWindows::map(*mediatorMap);
    LianhuaWindows::map(*mediatorMap);
    QiyuanWindows::map(*mediatorMap);
    RewardWindows::map(*mediatorMap);
    MineWindows::map(*mediatorMap);
    RankWindows::map(*mediatorMap);
    GuildHubWindows::map(*mediatorMap);
    FriendWindows::map(*mediatorMap);
    ChestWindows::map(*mediatorMap);
}

// Ties three event types to commands. The template arguments name the event class and the command
// class, the first argument the event type. StartInitGame and GameInitComplete share the class
// CoreEvent, so only the type keeps them apart. The battle command takes CoreSwitchEvent instead,
// because CoCnd_SwitchToBattle declares its evt field for injection with that class and reads
// battleType from it; with a null evt it does nothing.
void CoreConfig::regitserCommand() {
    // CoCnd_StartInit asks for the player's state, and the first init reply raises
    // GameInitComplete, mapped next, so both have to be in place before the request goes out.
    commandMap->map<core::CoreEvent, CoCnd_StartInit>(core::CoreEvent::StartInitGame, false);
    // Can run more than once in a session, since each return from a battle raises the event again;
    // after an unload the mapping has to be back in place by then.
    commandMap->map<core::CoreEvent, CoCnd_InitComplete>(core::CoreEvent::GameInitComplete, false);
    // Stays mapped through an unload: the battle road raises it while the module is down.
    commandMap->map<core::CoreSwitchEvent, CoCnd_SwitchToBattle>(core::CoreSwitchEvent::SwitchToBattle,
                                                                 false);
}

// Takes back two of the three mappings of regitserCommand. A mapping is named by its event class
// and event type, without the command class, so both have to match the map call exactly.
// SwitchToBattle is left out, which means that a later regitserCommand meets a command map that
// still holds it.
void CoreConfig::unRegisterCommand() {
    commandMap->unmap<core::CoreEvent>(core::CoreEvent::StartInitGame);
    commandMap->unmap<core::CoreEvent>(core::CoreEvent::GameInitComplete);
}

// Undoes registerWindow, list by list and in the same order. A list that is mapped there but
// missing here would keep its pairs through an unload. The UI layer's pair from registerMediator
// belongs to no list and is not unmapped here. Records from windowClasses do not change with this
// call, as their callbacks go to the window manager and not to the mediator map.
void CoreConfig::unRegisterMediator() {
    Windows::unmap(*mediatorMap);
    XuanxiuWindows::unmap(*mediatorMap);
    CardWindows::unmap(*mediatorMap);
    QiyuResultWindows::unmap(*mediatorMap);
    AdventureWindows::unmap(*mediatorMap);
    HomeWindows::unmap(*mediatorMap);
    SkillWindows::unmap(*mediatorMap);
    EquipWindows::unmap(*mediatorMap);
    MailWindows::unmap(*mediatorMap);
    ZuoqiWindows::unmap(*mediatorMap);
    ChatWindows::unmap(*mediatorMap);
    EventWindows::unmap(*mediatorMap);
    EventRewardWindows::unmap(*mediatorMap);
    ArenaWindows::unmap(*mediatorMap);
    DongfuGrowthWindows::unmap(*mediatorMap);
    GuildJoinWindows::unmap(*mediatorMap);
    ChongzhiWindows::unmap(*mediatorMap);
    LianhuaWindows::unmap(*mediatorMap);
    QiyuanWindows::unmap(*mediatorMap);
    RewardWindows::unmap(*mediatorMap);
    MineWindows::unmap(*mediatorMap);
    RankWindows::unmap(*mediatorMap);
    GuildHubWindows::unmap(*mediatorMap);
    FriendWindows::unmap(*mediatorMap);
    ChestWindows::unmap(*mediatorMap);
}

// Does nothing, so an unload leaves the models mapped; clearModel is the function that removes
// them.
void CoreConfig::unRegisterModel() {}

}  // namespace shell
