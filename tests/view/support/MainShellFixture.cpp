/*
 * Builds the main shell for view tests: layers, tables, constants, a player and five scene
 * windows, without a server. SetUp() resets the global state, loads the tables and builds the
 * stack; a test then calls enterGame(), or initReplyOnly() and bindShell() when it has something
 * to do between them, and goes on with tap(), jump() and playerReply(). Much of the state is
 * static or held by singletons and outlives a test, which is why TearDown() resets it as well.
 * Expected numbers in the tests rest on the table rows here, so changing one can change results
 * elsewhere.
 */
#include "view/support/MainShellFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "core/CoreViewEvent.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "lightmvc/ViewAssemble.h"
#include "lightmvc/ViewDispatcher.h"
#include "messages/VossaS2CProto.h"
#include "models/ModelFixture.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"
#include "ui/CommonControlFun.h"
#include "ui/LayerController.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager_New.h"
#include "ui/Wnd_Base.h"
#include "util/GameSession.h"
#include "util/SwitchManager.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/jishi/MDI_Vip.h"
#include "view/jishi/VipWindow.h"
#include "view/jishi/Wnd_JishiScene.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

using xmldata::XMLDataManager;
using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// The models' constants and the arena's level, one of them replaced when named.
void shellConstants(const std::string& replaced = {}, const std::string& replacement = {}) {
    // Each call passes the whole const table with the listed values, apart from the one id named
    // in replaced, so an earlier replacement is not carried into the rows of the next call. An id
    // that is not in the list replaces nothing and raises no error. For example, saodang_lv with
    // 10 gives that row 10 and leaves saodang_vip at 4.
    std::vector<Row> rows;
    for (const auto& [id, value] :
         std::vector<std::pair<std::string, std::string>>{{"zuoqi_jiesuo", "5"},
                                                          {"tili_item_limit", "3"},
                                                          {"yongqi_limit", "5"},
                                                          {"yongqi_lingqu_cishu", "10"},
                                                          {"vip_yongqi", "6"},
                                                          {"FubenCishu", "10"},
                                                          {"vip_tongqianshu", "4"},
                                                          {"yuanbaoshu_cash", "20"},
                                                          {"yuanbaoshuItemId", "8"},
                                                          {"chanmian_time_unit", "60"},
                                                          {"vip_songhua", "2"},
                                                          {"vip_songhua1", "5"},
                                                          {"vip_songhua2", "8"},
                                                          {"vip_songhua_beilv", "0.5"},
                                                          {"vip_songhua_beilv1", "0.6"},
                                                          {"vip_songhua_beilv2", "0.8"},
                                                          {"xilianshi_id", "1004"},
                                                          {"jinghuadan_id", "1005"},
                                                          {"rank_unlock_level", "10"},
                                                          {"hecheng_exp_percent", "0.35"},
                                                          {"xilian_beishu", "3.7"},
                                                          {"skill_exp_percent", "0.5"},
                                                          {"skill_unlock_lv1", "1"},
                                                          {"skill_unlock_lv2", "5"},
                                                          {"skill_unlock_lv3", "10"},
                                                          {"huadong_time", "5"},
                                                          {"yaoqianshu_limit", "10"},
                                                          {"yuanbaoshu_limit", "5"},
                                                          {"jineng_lv", "8"},
                                                          {"Fight_Shibai_Modulus", "0.5"},
                                                          {"saodang_vip", "4"},
                                                          {"saodang_lv", "8"},
                                                          {"monvta_lv", "15"},
                                                          {"lvup_tili", "10"},
                                                          {"lvup_yongqi", "5"},
                                                          {"jiban_yindao_level", "15"},
                                                          {"shilian_unlock_level", "12"},
                                                          {"jingxuan_cishu_all", "10.9"},
                                                          {"cash_shilianchou", "2580"},
                                                          {"leitai_qizhi_num", "1"},
                                                          {"fight_time_unit", "60"},
                                                          {"vip_shengwang", "5"},
                                                          {"MaxShenqingGonghuiNum", "3"},
                                                          {"shouchong_id", "9"},
                                                          {"jihua_need_vip", "2"},
                                                          {"jihua_cash", "1000"},
                                                          {"lainhualu_lv", "12"},
                                                          {"shuxing_lv", "30.5"},
                                                          {"shuaxin_shenmi", "20"},
                                                          {"qiyuan_lv", "25"},
                                                          {"jiesuan_zhouqi", "1800"},
                                                          {"jinkuang_lveduo_chenggong", "0.5"},
                                                          {"paihangbang_cishu", "10"},
                                                          {"paihangbang_money", "1000"},
                                                          {"xiaohuoban_libao", "1105"},
                                                          {"box_jin", "1008"},
                                                          {"box_yin", "1009"},
                                                          {"box_tong", "1010"},
                                                          {"yaoshi_jin", "1011"},
                                                          {"yaoshi_yin", "1012"},
                                                          {"yaoshi_tong", "1013"},
                                                          {"yuanbao_exchange_jifen", "0.1"}})
        rows.push_back({{"id", id}, {"value", id == replaced ? replacement : value}});
    XMLDataManager::parseXml(Table(std::move(rows)), "const");
    // A replacement concerns the const table alone; the language and guide rows below are loaded
    // only by the call without a name, the one in SetUp().
    if (!replaced.empty()) return;
    XMLDataManager::parseXml(Table({{{"id", "擂台需要等级开始"}, {"value", "擂台需要{0}级开启"}},
                                    {{"id", "error_网络错误"}, {"value", "网络错误，请稍后再试"}}}),
                             "language");
    // Guide steps name the control they point at: ItemFuben is the button name that the story
    // map's stage rows carry. Step 0 has no target.
    XMLDataManager::parseXml(Table({{{"id", "0"}, {"target", ""}, {"desc", "跳过"}},
                                    {{"id", "1001"}, {"target", "btn_qiyu"}, {"desc", "点击奇遇"}},
                                    {{"id", "1002"}, {"target", "ItemFuben"}, {"desc", "选择关卡"}}}),
                             "xinshouyindao");
}

// The models' fixture's table loading and reply merging.
struct Models : models::test::ModelFixture {
    using ModelFixture::initReply;
    using ModelFixture::loadTables;
    using ModelFixture::reply;
    // An empty body, since gtest declares TestBody() pure virtual. The using lines open the
    // fixture's members to this file, where they are called by class name, without an object.
    void TestBody() override {}
};

}  // namespace

// A player whose numbers the tests count on: level 9 lies above saodang_lv of 8 and below
// rank_unlock_level of 10, and stamina 40 is under its limit of 100. The text fields hold short
// lists or an empty map as text, not empty strings. Callers get a copy and may change fields
// before entering the game.
msg::UserS2C shellPlayer() {
    msg::UserS2C u;
    u.userLevel = 9;
    u.userExp = 300;
    u.userMoney = 12345;
    u.userCash = 678;
    u.currentTili = 40;
    u.tiliLimit = 100;
    u.currentYongqi = 10;
    u.yongqiLimit = 20;
    u.currentFlag = 3;
    u.flagLimit = 10;
    u.vipLevel = 1;
    u.flagVipReward = 0;
    u.step = 1041;
    u.jieshuoLanwei = "[1]";
    u.yongqiSendFriends = "[]";
    u.chongzhiItemCount = "{}";
    return u;
}

// Call it after SetUp(), which loads the const table with the listed values and so would put the
// old value back.
void MainShellTest::setConstant(const std::string& id, const std::string& value) {
    shellConstants(id, value);
}

// Only two switches vary; Switch_Xinshouyindao stays on. The reset comes after the new rows are
// stored, so the manager drops what it held from earlier ones. SetUp() calls this with the first
// switch on and the second off, and a test can call it again with others.
void MainShellTest::loadSwitches(bool vipIcon, bool tietuGonggao) {
    XMLDataManager::parseXml(
        Table({{{"id", "11"}, {"name", "Switch_VIP_Icon"}, {"status", vipIcon ? "1" : "0"}},
               {{"id", "19"}, {"name", "Switch_TietuGonggao"}, {"status", tietuGonggao ? "1" : "0"}},
               {{"id", "23"}, {"name", "Switch_Xinshouyindao"}, {"status", "1"}}}),
        "gongneng_kaiguan");
    util::SwitchManager::reset();
}

// The order counts. The table manager is reset before any table is loaded, KWBaseData before the
// user name is set, and both are filled when buildStack() runs. Subclasses that add tables or user
// data must do so after this method, or its resets remove them.
void MainShellTest::SetUp() {
    UiTest::SetUp();
    util::GameSession::reset();
    net::TimerModel::clearTimerEvents();
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    global::PlayerGuideManager::reset();
    global::KWBaseData::reset();
    global::KWBaseData::userName = "云游仙客";
    XMLDataManager::reset();
    // The models' tables come first and the shell's constants after them, so the shell's rows are
    // the last ones stored under const.
    Models::loadTables();
    shellConstants();
    loadSwitches(true, false);
    xmldata::XMLDataTableReader::install();
    ui::CommonControlFun::reset();
    // A static flag, so a value left by an earlier test would carry over; TearDown() sets it
    // again.
    view::MDI_UiLayer::isInit = true;
    buildStack();
    // After the stack, which installs the floating texts' own service.
    flows = std::make_shared<global::FlowTextRecorder>();
    global::FlowTextService::install(flows);
    using Scenes = ui::WindowManager_New;
    // Each scene class is registered under its window name, the same name that scene() looks it up
    // by. A scene added here also needs a place in the list of openScenes().
    Scenes::addNewWidowPool<view::Wnd_DongfuScene>(Scenes::DongfuSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_QiyuScene>(Scenes::QiyuSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_LeitaiScene>(Scenes::LeitaiSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_JishiScene>(Scenes::JishiSceneWindow);
}

// The layers are cleared first, while the models, records and tables behind the views still exist.
void MainShellTest::TearDown() {
    ui::LayerController::instance().clear();
    // A test that never entered the game has not mapped the user model, hence the check for null.
    if (auto* model = lightmvc::Context::getInjectInstance<models::UserModel>()) model->destory();
    UiTest::TearDown();
    gamevo::GameVOManager::getInstance().reset();
    net::S2CHanlder::resetInstance();
    XMLDataManager::reset();
    util::SwitchManager::reset();
    global::PlayerGuideManager::reset();
    global::KWBaseData::reset();
    net::TimerModel::clearTimerEvents();
    util::GameSession::reset();
    view::MDI_UiLayer::isInit = true;
}

// The usual way in: the player's data first, then the shell that shows it. Tests that need a clock
// or other set-up between the two steps call them singly.
void MainShellTest::enterGame(const msg::UserS2C& player) {
    initReplyOnly(player);
    bindShell();
}

// The model and the mediators are mapped before the init reply is handled, and bindShell() relies
// on the UiLayer mapping made here. Records that a test wants the models to start with must be
// merged into GameVOManager before this call, as the reply built here holds only the player.
void MainShellTest::initReplyOnly(const msg::UserS2C& player) {
    auto& context = lightmvc::Context::getInsance();
    context.modelMap().map<models::UserModel>();
    context.mediatorMap().map<ui::UiLayer, view::MDI_UiLayer>();
    context.mediatorMap().map<view::VipWindow, view::MDI_Vip>();
    msg::VossaS2CProto reply;
    reply.user = player;
    Models::initReply(reply);
}

// Binds the mediator by hand to the UiLayer that the layer controller already holds. Call it after
// initReplyOnly(), as the mapping from UiLayer to MDI_UiLayer must exist by then.
void MainShellTest::bindShell() {
    lightmvc::ViewAssemble::bindMediator(*ui::LayerController::instance().uiLayer());
}

// Brings a later change of the player as an ordinary reply and not as the init reply. It carries
// the whole player, so start from shellPlayer() and change the fields wanted.
void MainShellTest::playerReply(const msg::UserS2C& player) {
    msg::VossaS2CProto reply;
    reply.user = player;
    Models::reply(reply);
}

// Presses the centre of the object's bounds in stage coordinates: x 100 and width 60 press at 130.
// The press goes to a point and not to the object itself, so the object has to be visible and
// uncovered there for the tap to reach it.
void MainShellTest::tap(const rt::DisplayObject& object) {
    const rt::Rectangle bounds = object.getBounds(&runtime->stage());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    runtime->pointerDown(x, y);
    // A frame between down and up lets the press be handled before the release; the one after the
    // release lets the effects of the click show.
    frames(1);
    runtime->pointerUp(x, y);
    frames(1);
}

// Sends the scene request through the view dispatcher, so the shell must be bound first. Page 0 is
// passed on, while a negative page leaves label out of the data. No frame runs here: a caller that
// needs the scene's animation finished advances the runtime itself.
void MainShellTest::jump(const std::string& label, int page) {
    lightmvc::LightEvent::Data data{{"scene", label}};
    if (page >= 0) data["label"] = page;
    core::CoreViewEvent event(core::CoreViewEvent::JumpScene, data);
    lightmvc::ViewDispatcher::getInstance().dispatchEvent(event);
}

// Gives the window now open under that name; openScenes() relies on the result being null when
// there is none.
std::shared_ptr<ui::Wnd_Base> MainShellTest::scene(const std::string& name) const {
    return ui::WindowManager_New::getInstance().getCurrentWindowOpened(name);
}

// Joins the names of the open scenes with single spaces, in the fixed order of the list and not in
// the order of opening; none open gives an empty string. One comparison thus covers the whole set
// and also shows a scene that stayed open beside the expected one.
std::string MainShellTest::openScenes() const {
    using Scenes = ui::WindowManager_New;
    std::string out;
    for (const auto* name : {&Scenes::DongfuSceneWindow, &Scenes::MeirenSceneWindow, &Scenes::QiyuSceneWindow,
                             &Scenes::LeitaiSceneWindow, &Scenes::JishiSceneWindow})
        if (scene(*name)) out += (out.empty() ? "" : " ") + *name;
    return out;
}
