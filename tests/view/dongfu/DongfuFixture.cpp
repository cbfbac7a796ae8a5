/*
 * Builds the game's home around a view test and plays the server for it. SetUp brings the state
 * shared by the whole process, such as links, address, switches and click hooks, to a known start,
 * and TearDown releases what would outlive the test. In between a test calls enterHome, which maps
 * the models, stores the player's first replies and binds the shell; clock is unset before that.
 * Requests then collect in exchanges, where sent lists them and answer replies to one by its
 * index, while storeReply hands over data that no request asked for.
 */
#include "DongfuFixture.h"

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "models/BossModel.h"
#include "models/BroadMessageModel.h"
#include "models/ChatModel.h"
#include "models/DailyquestModel.h"
#include "models/EquipModel.h"
#include "models/GonghuiModel.h"
#include "models/ItemModel.h"
#include "models/JinkuangModel.h"
#include "models/MailModel.h"
#include "models/ModelFixture.h"
#include "models/RewardModel.h"
#include "models/UserTreeModel.h"
#include "models/XuanxiuModel_V2.h"
#include "models/ZuoqiModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "runtime/Stage.h"
#include "ui/WindowManager_New.h"
#include "util/SwitchManager.h"
#include "view/banghui/GuildWindows.h"
#include "view/boss/BossWindows.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/huodong/HuodongWindows.h"
#include "view/jishi/ShopWindows.h"
#include "view/lianhua/LianhuaWindows.h"
#include "view/liaotian/LiaotianWindow.h"
#include "view/maoxian/MaoxianWindows.h"
#include "view/meiren/GrowthWindows.h"
#include "view/qiyu/CampaignWindows.h"
#include "view/tujian/TujianWindow.h"
#include "view/youjian/YoujianWindows.h"

namespace {

// The model fixture's table loading.
struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    // gtest declares TestBody pure virtual, so the type needs a body to be complete although it
    // never runs as a test of its own.
    void TestBody() override {}
};

}  // namespace

// The base comes first, because the steps below already use its runtime and stage.
void DongfuTest::SetUp() {
    MainShellTest::SetUp();
    // As the game root does: the drawers close on any release on the stage.
    global::GlobalRef::setStage(runtime->stage());
    // These are shared by the whole process, so they are cleared before use as well as in
    // TearDown; a test then does not depend on how the one before it ended.
    net::Communication::reset();
    net::C2SEmitter::reset();
    global::UrlConfig::reset();
    global::UrlConfig::WebAddress address;
    address.serverUrl = "http://game.test/";
    global::UrlConfig::storeWebAddress(address);
    exchanges = std::make_unique<nettest::FakeExchanges>();
    // Cleared before the installers run, so that the links hold only what they add here. A test
    // that wants to record an opening adds its own link afterwards.
    view::WindowLinks::reset();
    view::installBanghuiWindows();
    view::installJishiWindows();
    view::installMeirenWindows();
    view::installTujianWindows();
    view::installQiyuWindows();
    view::installMaoxianWindows();
    view::installBossWindows();
    view::installYoujianWindows();
    view::installLiaotianWindows();
    view::installHuodongWindows();
    view::installDongfuGrowthWindows();
    view::installLianhuaWindows();
    // The callbacks capture this fixture, so TearDown must take them out before the object goes.
    global::LevelGuideManager::installClickDispatcher(
        [this](const std::string& n) { levelGuideClicks.push_back(n); });
    global::PlayerGuideManager::installClickDispatcher(
        [this](const std::string& n) { tutorialClicks.push_back(n); });
    runtime->stage().addEventListener(core::QorEvent::BUTTON_CLICK, [this](rt::Event& e) {
        // The pointer form of any_cast passes over events whose data is not a string instead of
        // throwing.
        if (const auto* name = std::any_cast<std::string>(&e.data)) buttonClicks.push_back(*name);
    });
    // The texts keep their {0} and {1} places, so a test sees the filled result: the arena's text
    // with level 10 becomes "擂台需要10级开启".
    Tables::loadRows("language", {{{"id", "擂台需要等级开始"}, {"value", "擂台需要{0}级开启"}},
                                  {{"id", "摇钱树领取成功"}, {"value", "获得铜钱{0}"}},
                                  {{"id", "元宝树领取成功"}, {"value", "获得铜钱{0}元宝{1}"}},
                                  {{"id", "技能没有开启"}, {"value", "技能{0}级开启"}},
                                  {{"id", "帮会需要等级开启"}, {"value", "帮会{0}级开启"}}});
    // The switches live in a singleton, so they are all turned on for each test. A test that needs
    // one off must change it after SetUp.
    auto& switches = util::SwitchManager::getInstance();
    switches.Switch_Jinkuang = switches.Switch_Liaotian = switches.Switch_LingquJiangli = true;
    switches.Switch_Gonghui = switches.Switch_Kuafuzhan = switches.Switch_Shouchong = true;
}

void DongfuTest::TearDown() {
    // The windows go first, while the models and the exchanges that they may still use are there.
    ui::WindowManager_New::getInstance().clear();
    auto& models = lightmvc::Context::getInsance().modelMap();
    models.unmap<models::BroadMessageModel>();
    models.unmap<models::RewardModel>();
    // The connection is reset before the exchanges are destroyed, the reverse of the order in
    // SetUp.
    net::Communication::reset();
    exchanges.reset();
    global::LevelGuideManager::installClickDispatcher(nullptr);
    global::PlayerGuideManager::installClickDispatcher(nullptr);
    view::WindowLinks::reset();
    global::UrlConfig::reset();
    MainShellTest::TearDown();
}

// Times are in milliseconds and must not be negative, since they are cast to an unsigned number; a
// fraction is cut off. For example, tree(3, kNow + 60000) has three uses and cools down for one
// more minute.
msg::UsertreeS2C DongfuTest::tree(int uses, double treeTime, double vipTreeTime) {
    msg::UsertreeS2C t;
    t.usableTreeCount = uses;
    t.treeTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(treeTime));
    t.vipTreeTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(vipTreeTime));
    return t;
}

// The models are mapped before any reply is stored, so that they are there to take their parts.
void DongfuTest::enterHome(const msg::UserS2C& player, const msg::UsertreeS2C& usertree) {
    auto& models = lightmvc::Context::getInsance().modelMap();
    models.map<net::TimerModel>();
    models.map<models::UserTreeModel>();
    models.map<models::RewardModel>();
    models.map<models::ItemModel>();
    models.map<models::EquipModel>();
    models.map<models::ZuoqiModel>();
    models.map<models::BroadMessageModel>();
    models.map<models::ChatModel>();
    models.map<models::BossModel>();
    models.map<models::JinkuangModel>();
    models.map<models::DailyquestModel>();
    models.map<models::MailModel>();
    models.map<models::XuanxiuModel_V2>();
    models.map<models::GonghuiModel>();
    clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
    // The clock starts at kNow, the same time that answer puts in its replies, so cooldowns built
    // from kNow come out exact.
    clock->init(kNow);
    msg::VossaS2CProto init;
    init.usertree = usertree;
    msg::RewardsS2C rewards;
    // These fields carry lists as JSON text, so no rewards is written as an empty list.
    rewards.loginRewards = "[]";
    rewards.levelupRewards = "[]";
    init.rewards = rewards;
    // The parts without content are still present, so their models receive a record with default
    // values instead of none.
    init.extrdata = msg::ExtrdataS2C{};
    init.dailyquest = msg::DailyquestS2C{};
    init.banghuiselfdata = msg::BanghuiselfdataS2C{};
    initReplyOnly(player);
    storeReply(init);
    // The models' hooks ran with the player's reply; the later parts are theirs now.
    bindShell();
    frames(1);
}

// Goes past the connection altogether: there is no request, no code and no time, only the parts
// that the caller set.
void DongfuTest::storeReply(const msg::VossaS2CProto& reply) {
    gamevo::GameVOManager::getInstance().setMessage(reply);
}

// Null when the home is not the scene found or is of another type.
std::shared_ptr<view::Wnd_DongfuScene> DongfuTest::home() const {
    return std::dynamic_pointer_cast<view::Wnd_DongfuScene>(scene(ui::WindowManager_New::DongfuSceneWindow));
}

// Dereferences home without a check, so it may be called only while the home is open.
view::Material_DongfuScene& DongfuTest::art() const {
    return *home()->windowMaterial();
}

// Fires the second signal itself n times. The listeners count down, but the runtime is not
// advanced, so animations stay where they are.
void DongfuTest::seconds(int n) {
    for (int i = 0; i < n; ++i) clock->secondTimer_SN.dispatch();
}

// Lists the requests from the start of the test in the order they were sent; a test interested in
// later ones must note the size first.
std::vector<std::string> DongfuTest::sent() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
    return names;
}

// The reply takes its name from request i, which must already exist. The optional fill runs after
// the code is set and before delivery, so it can add parts or replace what is there. The frame
// afterwards lets the views react before the test looks.
void DongfuTest::answer(std::size_t i, std::int32_t code,
                        const std::function<void(msg::VossaS2CProto&)>& fill) {
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
    if (fill) fill(r);
    exchanges->reply(i, r);
    frames(1);
}

// An empty string means that no text has floated, so a test can compare the result directly even
// when it expects silence.
std::string DongfuTest::lastFlow() const {
    return flows->texts.empty() ? std::string() : flows->texts.back();
}
