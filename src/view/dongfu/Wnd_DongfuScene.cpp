/*
 * Runs the home scene from opening to closing. Opening fetches the models, builds the activity
 * pager, the three drawers, the broadcast and the page marks, then connects taps and signals and
 * makes a first refresh. While open, the second timer renews the tree, mail and breathing states
 * and turns the pager, a harvest reply starts the drop clip, and taps lead to windows, some after
 * a check. Model pointers may be null and are tested, while the art is reached through art(),
 * which needs a material. Closing disconnects the signals and takes the parts down, the art last.
 */
#include "view/dongfu/Wnd_DongfuScene.h"

#include <cmath>
#include <string>

#include "core/Music.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/TimeField.h"
#include "gamevo/UserVO.h"
#include "gamevo/UsertreeVO.h"
#include "global/LevelGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/BossModel.h"
#include "models/ChatModel.h"
#include "models/DailyquestModel.h"
#include "models/EquipModel.h"
#include "models/ItemModel.h"
#include "models/JinkuangModel.h"
#include "models/MailModel.h"
#include "models/RewardModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DelayedCall.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/Base_Item.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/SliderMC.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "util/SwitchManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/dongfu/BroadCastView.h"
#include "view/dongfu/CaidanWindow.h"
#include "view/dongfu/DailyTaskWindow.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/HelpWindow.h"
#include "view/dongfu/Item_Huodong_DongfuScene.h"
#include "view/dongfu/Material_DongfuScene.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/dongfu/RewardWindow.h"
#include "xmldata/ConstReader.h"

namespace view {

namespace {

template <class M>
M* injected() {
    return lightmvc::Context::getInjectInstance<M>();
}

template <class W>
void showWindow() {
    ui::WindowManager::getWindowByClass<W>()->open();
}

// Turns a condition into a start or a stop, so a caller can pass the current state on every tick
// without remembering the last one.
void breathe(const std::shared_ptr<rt::DisplayObject>& object, bool on) {
    if (on)
        ui::CommonControlFun::setBreathEffect(object);
    else
        ui::CommonControlFun::stopBreathEffect(object.get());
}

// A missing model or player counts as level 0: a requirement of 1 or more then refuses, and a
// requirement of 0 passes.
int levelOf(const models::UserModel* user) {
    return user && user->userVo ? user->userVo->userLevel() : 0;
}

// Any number outside 1 to 4 falls to the fifth cell, so a new number in the order array needs its
// own case here.
std::shared_ptr<ui::Base_Item> makeCell(int number) {
    switch (number) {
        case 1:
            return ui::newView<Item_Huodong1_DongfuScene>();
        case 2:
            return ui::newView<Item_Huodong2_DongfuScene>();
        case 3:
            return ui::newView<Item_Huodong3_DongfuScene>();
        case 4:
            return ui::newView<Item_Huodong4_DongfuScene>();
        default:
            return ui::newView<Item_Huodong5_DongfuScene>();
    }
}

}  // namespace

Wnd_DongfuScene::Wnd_DongfuScene() = default;
Wnd_DongfuScene::~Wnd_DongfuScene() = default;

ui::ViewClass<ui::Material_Base> Wnd_DongfuScene::windowClassName() const {
    return ui::viewClass<Material_DongfuScene, ui::Material_Base>();
}

// Gives null both without a material and for one of another type, which the dynamic cast filters
// out.
std::shared_ptr<Material_DongfuScene> Wnd_DongfuScene::windowMaterial() const {
    return std::dynamic_pointer_cast<Material_DongfuScene>(material());
}

// Needs a material of the class named by windowClassName; neither the dereference nor the static
// cast tests for it.
Material_DongfuScene& Wnd_DongfuScene::art() const {
    return static_cast<Material_DongfuScene&>(*material());
}

// Like the four getters after it, answers null while there is no material, because art() would
// dereference a null pointer then.
std::shared_ptr<ui::Button> Wnd_DongfuScene::zhuanbeiLabel() const {
    return material() ? art()._btn_zhuangbeiLabel : nullptr;
}
std::shared_ptr<ui::Button> Wnd_DongfuScene::skillLabel() const {
    return material() ? art()._btn_dazaoLabel : nullptr;
}
std::shared_ptr<ui::Button> Wnd_DongfuScene::zhuanbeiDazaoButton() const {
    return material() ? art()._btn_zhuangbeiDazao : nullptr;
}
std::shared_ptr<ui::Button> Wnd_DongfuScene::skillHecheng() const {
    return material() ? art()._btn_skillHecheng : nullptr;
}
std::shared_ptr<rt::MovieClip> Wnd_DongfuScene::jinkuangMc() const {
    return material() ? art()._mc_jinkuang : nullptr;
}

// ---- opening

void Wnd_DongfuScene::excuteBeforeOpen() {
    // Set before any signal is connected: onSecond ignores its tick while this is false, and
    // excuteBeforeClose reads it to choose between a full teardown and releasing the art alone.
    open_ = true;
    // The models are borrowed and looked up afresh at each opening; one that is not there stays
    // null, and the refreshes then fall back to 0, empty or hidden.
    userModel = injected<models::UserModel>();
    userTreeModel = injected<models::UserTreeModel>();
    timerModel = injected<net::TimerModel>();
    rewardModel = injected<models::RewardModel>();
    itemModel = injected<models::ItemModel>();
    equipModel = injected<models::EquipModel>();
    bossModel = injected<models::BossModel>();
    chatModel = injected<models::ChatModel>();
    dailyquestModel = injected<models::DailyquestModel>();
    currentCount_ = 0;
    // The constant is cut to whole ticks: 5.8 becomes 5, and the pager then moves on at the fifth
    // tick of onSecond.
    huadongTime_ = static_cast<int>(std::trunc(xmldata::ConstReader::value("huadong_time")));

    // Has to come first: the marks below take their number from huodongItems_, and
    // registerEntrances dereferences the page controller.
    buildHuodong();
    buildDrawers();
    _broadCast = std::make_unique<BroadCastView>(art()._mc_xitonggonggao);
    _pageMarks = std::make_shared<ui::Mark_PageScroll>();
    _pageMarks->setBaseData(ui::Mark_PageScroll::kMarkClass, static_cast<int>(huodongItems_.size()));
    // The row is centred on its origin: the middle of the placeholder.
    const rt::Rectangle& marks = art()._pos_doudou->rect();
    // A placeholder at x 10 with a width of 100 puts the row's origin at 10 + 100 / 2 = 60.
    _pageMarks->setX(marks.x + marks.width / 2);
    _pageMarks->setY(marks.y);
    art()._pos_doudou->addChild(_pageMarks);

    const auto& switches = util::SwitchManager::getInstance();
    // The switches set visibility alone; registerEntrances connects these three entrances whatever
    // they say.
    art()._mc_jinkuang->setVisible(switches.Switch_Jinkuang);
    art()._btn_liaotian->setVisible(switches.Switch_Liaotian);
    art()._mc_jiangli->setVisible(switches.Switch_LingquJiangli);

    registerEntrances();
    registerSignals();

    // Fills the texts at once, so that they do not wait for the first tick of the second timer.
    refreshBase();
    // Lights the starting page's mark by hand; later page changes reach the marks through
    // onPageSelect.
    _pageMarks->changeToMark(_pageController ? _pageController->_target_index : 0);
    refreshChongzhi();
    refreshMail();
}

void Wnd_DongfuScene::buildHuodong() {
    const auto& switches = util::SwitchManager::getInstance();
    auto queue = std::make_shared<ui::PageController::ItemQueue>();
    // The array's order is the page order, and a number that is switched off leaves no gap: an
    // order of 1, 4, 2 without number 4 gives cells at indices 0 and 1.
    for (const int number : HuodongOrderArray) {
        if (number == 4 && !switches.Switch_Kuafuzhan) continue;
        if (number == 5 && !switches.Switch_Gonghui) continue;
        auto cell = makeCell(number);
        // Each cell goes into both lists: the controller takes its pages from the queue, and
        // huodongItems_ keeps them for the page count and for removal at closing.
        huodongItems_.push_back(cell);
        queue->push(cell);
    }
    _pageController =
        std::make_shared<ui::PageController>(*art()._pos_huodong, ui::PageController::HORIZONTAL);
    art()._pos_huodong->addChild(_pageController);
    _pageController->initItems(queue);
}

void Wnd_DongfuScene::buildDrawers() {
    // All three drawers share positions measured on the mount drawer, as it stands in the art
    // before any slider has it. At x 500 and a width of 240 the open place is 500 and the closed
    // one 500 + 240 * 17 / 24 - 28 = 642.
    const auto& mount = *art()._mc_zuoqi;
    const double openX = std::trunc(mount.x());
    const double closedX = std::trunc(mount.x() + mount.width() * 17 / 24 - 28);
    // The mount and skill drawers bring a level guard, the equipment drawer passes none. The
    // lambdas hold a plain this, so excuteBeforeClose must drop the sliders while the scene still
    // exists.
    sliders_[0] =
        std::make_shared<ui::SliderMC>(art()._mc_zuoqi, art()._btn_zuoqiLabel, closedX, openX,
                                       ui::SliderMC::kDefaultSeconds, [this] { return zuoqiGuard(); });
    sliders_[1] =
        std::make_shared<ui::SliderMC>(art()._mc_dazao, art()._btn_dazaoLabel, closedX, openX,
                                       ui::SliderMC::kDefaultSeconds, [this] { return skillGuard(); });
    sliders_[2] =
        std::make_shared<ui::SliderMC>(art()._mc_zhaungbei, art()._btn_zhuangbeiLabel, closedX, openX);
}

// Tap handlers take a MouseEvent and the others a plain Event, so moving an entrance from one
// event to the other also changes its handler's signature. Buttons are listened to on their
// container, plain clips directly.
void Wnd_DongfuScene::registerEntrances() {
    Material_DongfuScene& a = art();
    const auto& tap = core::QORTouchEvent::TOUCH_TAP;
    const auto& click = core::QorEvent::BUTTON_CLICK;
    addTargetEvent(*a._btn_baoguo->container(), tap, &Wnd_DongfuScene::onBaoguo);
    addTargetEvent(*a._btn_shezhi->container(), tap, &Wnd_DongfuScene::onShezhi);
    addTargetEvent(*a._btn_haoyou->container(), click, &Wnd_DongfuScene::onHaoyou);
    addTargetEvent(*a._btn_help->container(), click, &Wnd_DongfuScene::onHelp);
    addTargetEvent(*a._btn_bianqiang->container(), click, &Wnd_DongfuScene::onBianqiang);
    addTargetEvent(*a._btn_chongzhi->container(), click, &Wnd_DongfuScene::onChongzhi);
    // The recharge button stays usable when refreshChongzhi has disabled it: a click in that state
    // arrives as this second event and opens the same window.
    addTargetEvent(*a._btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &Wnd_DongfuScene::onChongzhi);
    addTargetEvent(*a._btn_tujian->container(), click, &Wnd_DongfuScene::onTujian);
    addTargetEvent(*a._btn_liaotian->container(), click, &Wnd_DongfuScene::onLiaotian);
    addTargetEvent(*a._mc_jiangli, tap, &Wnd_DongfuScene::onJiangli);
    addTargetEvent(*a._mc_nvpu, tap, &Wnd_DongfuScene::onNvpu);
    addTargetEvent(*a._mc_yaoqianshu, tap, &Wnd_DongfuScene::onYaoqianshu);
    addTargetEvent(*a._mc_baibaoxiang, tap, &Wnd_DongfuScene::onBaibaoxiang);
    addTargetEvent(*a._mc_lianhua, tap, &Wnd_DongfuScene::onLianhua);
    addTargetEvent(*a._mc_xuanshang, tap, &Wnd_DongfuScene::onXuanshang);
    addTargetEvent(*a._mc_jinkuang, tap, &Wnd_DongfuScene::onJinkuang);
    addTargetEvent(*a._mc_meirirenwu, tap, &Wnd_DongfuScene::onMeirirenwu);
    addTargetEvent(*a._mc_youjian, tap, &Wnd_DongfuScene::onYoujian);
    addTargetEvent(*a._btn_shoulan->container(), tap, &Wnd_DongfuScene::onShoulan);
    addTargetEvent(*a._btn_zuoqiChakan->container(), tap, &Wnd_DongfuScene::onZuoqiChakan);
    addTargetEvent(*a._btn_skillHecheng->container(), tap, &Wnd_DongfuScene::onSkillHecheng);
    addTargetEvent(*a._btn_skillChakan->container(), tap, &Wnd_DongfuScene::onSkillChakan);
    addTargetEvent(*a._btn_zhuangbeiDazao->container(), click, &Wnd_DongfuScene::onZhuangbeiDazao);
    addTargetEvent(*a._btn_zhuangbei->container(), tap, &Wnd_DongfuScene::onZhuangbei);
    addTargetEvent(*_pageController, core::QorEvent::TAB_SELECT, &Wnd_DongfuScene::onPageSelect);
}

void Wnd_DongfuScene::registerSignals() {
    // Every connection made in this method has its removal in excuteBeforeClose; one added here
    // needs the same, or its signal would still call a closed scene.
    if (timerModel) timerModel->secondTimer_SN.add(this, &Wnd_DongfuScene::onSecond);
    net::S2CHanlder::instance().message_SN.add(this, &Wnd_DongfuScene::onReply);
    if (userModel && userModel->userVo) {
        // Keeps the very object that is listened to, so closing disconnects from it even if the
        // model has been given another userVo since.
        userVo_ = userModel->userVo;
        userVo_->update_SN.add(this, &Wnd_DongfuScene::refreshChongzhi);
    }
    if (rewardModel) rewardModel->modelUpdata_SN.add(this, &Wnd_DongfuScene::onRewardUpdate);
    ui::WindowManager::windowOp_SN.add(this, &Wnd_DongfuScene::onWindowOp);
}

// ---- the refresh

void Wnd_DongfuScene::refreshBase() {
    Material_DongfuScene& a = art();
    const auto tree = userTreeModel ? userTreeModel->userTree : nullptr;
    const bool vipTree = userTreeModel && userTreeModel->isVipTree();
    const double now = timerModel ? timerModel->serverTime() : 0;
    // Time left until the tree is ready: a treeTime of 1000 at a server time of 940 leaves 60 and
    // shows a countdown. Zero, a past time or a missing tree shows the tree's name instead.
    const double remaining = tree ? gamevo::timeOf(tree->treeTime()) - now : 0;
    if (remaining > 0)
        a._fnt_treeTime->setText(util::GameTime(remaining).toString2());
    else
        a._fnt_treeTime->setText(global::Util::getLanguage(vipTree ? "摇钱树" : "铜钱树"));
    a._fnt_treeTime->setVisible(true);

    // Frame 2 is the VIP tree's picture and frame 1 the ordinary one; the same flag also picks the
    // name above and the limit below.
    a._mc_imageyaoqianshu->gotoAndStop(vipTree ? 2 : 1);
    // Cut to a whole number and held at 0 or more, so a negative constant counts as no limit value
    // and takes the blank text below.
    const int limit = std::max(0, static_cast<int>(std::trunc(xmldata::ConstReader::value(
                                      vipTree ? "yuanbaoshu_limit" : "yaoqianshu_limit"))));
    a._pro_tree->setDevider(limit);
    a._pro_tree->setProgress(tree ? tree->usableTreeCount() : 0);
    if (limit == 0) a._fnt_treeNum->setText("");

    a._fnt_jiangliNum->setText(std::to_string(rewardModel ? rewardModel->harverstCount() : 0));
    // An id of -1 means that no boss suits the player; without the model the clip is hidden too.
    a._mc_xuanshang->setVisible(bossModel && bossModel->getSuitableBossXid() != -1);
}

void Wnd_DongfuScene::onSecond() {
    // A tick that arrives after closing has begun must not reach art() or the parts already
    // released.
    if (!open_) return;
    refreshBase();
    // Counts ticks since the last turn or page selection. With 4 cells and page 3 as target the
    // next index is (3 + 1) % 4 = 0, so the row starts over after its last page.
    if (++currentCount_ >= huadongTime_) {
        currentCount_ = 0;
        const int cells = static_cast<int>(huodongItems_.size());
        if (_pageController && cells > 0)
            _pageController->setShowIndex((_pageController->_target_index + 1) % cells);
    }
    // The chat and daily task states have no signal of their own in this scene, so they are polled
    // here, as is the mail.
    breathe(art()._btn_liaotian, chatModel && chatModel->hasNewChat);
    breathe(art()._mc_meirirenwu, dailyquestModel && dailyquestModel->hasReward());
    refreshMail();
}

// Enabled stands for the first-recharge offer: the switch must be on and the player model must
// still report it. Runs at opening and on each update of the player's data.
void Wnd_DongfuScene::refreshChongzhi() {
    const bool first =
        util::SwitchManager::getInstance().Switch_Shouchong && userModel && userModel->isShouchong();
    art()._btn_chongzhi->setIsEnabled(first);
}

void Wnd_DongfuScene::refreshMail() {
    // Looked up on each call instead of being kept as a member; without the model the count is 0
    // and the notice is hidden.
    auto* mail = injected<models::MailModel>();
    const int count = mail ? mail->checkIfHasNewMail() : 0;
    art()._fnt_youjianNum->setText(std::to_string(count));
    art()._mc_youjianTishi->setVisible(count > 0);
}

void Wnd_DongfuScene::onRewardUpdate() {
    // Needs no null test, since this handler is connected only when rewardModel exists.
    art()._fnt_jiangliNum->setText(std::to_string(rewardModel->harverstCount()));
}

// Holds the scene's movies while any window is open. It asks the manager for the present state, so
// closing one of two windows leaves them stopped.
void Wnd_DongfuScene::onWindowOp() {
    if (ui::WindowManager::hasWindowOpen())
        art().stopMovie();
    else
        art().resumeMovie();
}

void Wnd_DongfuScene::onPageSelect(rt::Event& event) {
    // The pointer form of any_cast gives null for other content, and the marks then stay as they
    // are.
    if (const auto* data = std::any_cast<ui::TabSelectData>(&event.data))
        _pageMarks->changeToMark(data->index);
    // A page selection restarts the wait, so the pager does not turn right after the player has
    // swiped.
    currentCount_ = 0;
}

// ---- the harvest

void Wnd_DongfuScene::onYaoqianshu(rt::MouseEvent&) {
    if (!userTreeModel) return;
    // The model decides whether a harvest is possible; a refusal ends here with its message, and
    // nothing is sent.
    const models::JudgeResult check = userTreeModel->couldHarvest();
    if (!check.success) {
        // The refusal may carry a name for its message; when data holds no string, an empty one
        // takes its place.
        const auto* name = std::any_cast<std::string>(&check.data);
        global::Util::flow(check.desc.value_or(""), name ? *name : std::string());
        return;
    }
    // Sends the request and shows nothing yet: the sound, the message and the drop wait for
    // onReply.
    net::C2SEmitter::harverstYaoqianshu();
}

void Wnd_DongfuScene::onReply(const std::string& handler) {
    // The signal names the handler of each reply, and every name but the harvest's is passed over.
    if (handler != net::C2SEmitter::REQ_YaoqianHarvest || !userTreeModel) return;
    const models::UserTreeModel::HarvestYield yield = userTreeModel->harvestYield();
    core::Music::playFX("yaoqianshu");
    // The VIP tree's message takes both money and cash, the ordinary one money alone; the same
    // flag picks the drop clip.
    if (yield.vipTree)
        global::Util::flow(yield.desc, yield.money, yield.cash);
    else
        global::Util::flow(yield.desc, yield.money);
    showDrop(yield.vipTree);
}

// A second harvest while a drop is shown plays the same clip again and moves
// its one pending removal on; a removal never touches a clip already gone.
void Wnd_DongfuScene::showDrop(bool cash) {
    // A reference to the member itself, so that the clip created here is kept for the next harvest
    // and for removeDrop.
    auto& clip = cash ? _yuanbaoDiaoluo : _tongqianDiaoluo;
    if (!clip) clip = rt::ClipLibrary::create(cash ? "McYuanbaoDiaoluo" : "McTongqianDiaoluo");
    // The clip is added over the scene's art; without these two calls it could catch taps meant
    // for the entrances beneath it.
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    material()->addChild(clip);
    clip->gotoAndPlay(1);
    // Each clip has its own removal method because pending calls are cancelled by target and
    // method: renewing the cash drop's removal leaves the coin drop's one in place.
    if (cash) {
        rt::DelayedCall::killDelayedCallsTo(this, &Wnd_DongfuScene::removeYuanbaoDrop);
        rt::DelayedCall::create(DropSeconds, this, &Wnd_DongfuScene::removeYuanbaoDrop);
    } else {
        rt::DelayedCall::killDelayedCallsTo(this, &Wnd_DongfuScene::removeTongqianDrop);
        rt::DelayedCall::create(DropSeconds, this, &Wnd_DongfuScene::removeTongqianDrop);
    }
}

// Does nothing when the clip is gone, so closing can call it for both clips whether or not a drop
// was shown.
void Wnd_DongfuScene::removeDrop(bool cash) {
    auto& clip = cash ? _yuanbaoDiaoluo : _tongqianDiaoluo;
    if (!clip) return;
    clip->stop();
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
    clip->removeChildren();
    // Clears the member through the reference, so the next showDrop creates a new clip.
    clip.reset();
}

void Wnd_DongfuScene::removeYuanbaoDrop() {
    removeDrop(true);
}

void Wnd_DongfuScene::removeTongqianDrop() {
    removeDrop(false);
}

// ---- the entrances
// The drawers' guarded buttons (mounts, skill synthesis, forge, equipment)
// call the shared openers, whose guards are the home's own.

void Wnd_DongfuScene::onBaoguo(rt::MouseEvent&) {
    // A missing item model is treated like an empty bag: the player gets the message and no window
    // opens.
    if (!itemModel || itemModel->baoguoShowItemArray().empty()) {
        global::Util::flow("包裹中空空如也，没有物品");
        return;
    }
    showWindow<BaoguoWindow>();
}

void Wnd_DongfuScene::onShezhi(rt::MouseEvent&) {
    showWindow<CaidanWindow>();
}

void Wnd_DongfuScene::onHaoyou(rt::Event&) {
    showWindow<HaoyouWindow>();
}

void Wnd_DongfuScene::onHelp(rt::Event&) {
    showWindow<HelpWindow>();
}

void Wnd_DongfuScene::onBianqiang(rt::Event&) {
    showWindow<BianqiangWindow>();
}

void Wnd_DongfuScene::onChongzhi(rt::Event&) {
    Util::openChongzhiWinodow();
}

void Wnd_DongfuScene::onTujian(rt::Event&) {
    CommonControlFun::gotoTujianScene();
}

void Wnd_DongfuScene::onLiaotian(rt::Event&) {
    WindowLinks::open("LiaotianWindow");
}

void Wnd_DongfuScene::onJiangli(rt::MouseEvent&) {
    showWindow<RewardWindow>();
}

void Wnd_DongfuScene::onNvpu(rt::MouseEvent&) {
    showWindow<NvpuWindow>();
}

void Wnd_DongfuScene::onBaibaoxiang(rt::MouseEvent&) {
    showWindow<BaibaoxiangWindow>();
}

void Wnd_DongfuScene::onLianhua(rt::MouseEvent&) {
    WindowLinks::open("LianhuaWindow");
}

void Wnd_DongfuScene::onXuanshang(rt::MouseEvent&) {
    CommonControlFun::openBossWindow();
}

void Wnd_DongfuScene::onJinkuang(rt::MouseEvent&) {
    // Runs before the level check, so the guide is told of the tap even when the entrance then
    // refuses.
    global::LevelGuideManager::createFadeButtonClick("mc_jinkuang");
    auto* mines = injected<models::JinkuangModel>();
    // Without the mine model the need is 0, which every level meets. With a need of 30, level 29
    // gets the message and level 30 opens the window.
    const int need = mines ? mines->JinkuangNeedLevel() : 0;
    if (levelOf(userModel) < need) {
        global::Util::flow("金矿功能需要等级开启", need);
        return;
    }
    WindowLinks::open("JinkuangRukouWindow");
}

void Wnd_DongfuScene::onMeirirenwu(rt::MouseEvent&) {
    showWindow<DailyTaskWindow>();
}

void Wnd_DongfuScene::onYoujian(rt::MouseEvent&) {
    WindowLinks::open("YoujianWindow");
}

void Wnd_DongfuScene::onShoulan(rt::MouseEvent&) {
    WindowLinks::open("ShoulanWindow");
}

void Wnd_DongfuScene::onZuoqiChakan(rt::MouseEvent&) {
    CommonControlFun::gotoZuoqiChakanWindow();
}

void Wnd_DongfuScene::onSkillHecheng(rt::MouseEvent&) {
    CommonControlFun::gotoSkillHechengWindow();
}

void Wnd_DongfuScene::onSkillChakan(rt::MouseEvent&) {
    CommonControlFun::gotoSkillChakanWindow();
}

void Wnd_DongfuScene::onZhuangbeiDazao(rt::Event&) {
    CommonControlFun::gotoDazaoWindow();
}

void Wnd_DongfuScene::onZhuangbei(rt::MouseEvent&) {
    CommonControlFun::gotoEquipQianghua();
}

// Handed to the mount drawer's slider. A refusal also tells the player the level needed, so the
// caller has nothing more to show; a missing model refuses with a level of 0.
bool Wnd_DongfuScene::zuoqiGuard() const {
    if (userModel && userModel->isZuoqiCouldUse()) return true;
    global::Util::flow("坐骑功能需要等级开启", userModel ? userModel->ZuoqiOpenNeedLevel() : 0);
    return false;
}

bool Wnd_DongfuScene::skillGuard() const {
    // Read on each call, not stored at opening. With a need of 20, level 19 is refused and level
    // 20 passes.
    const int need = xmldata::ConstReader::intValue("jineng_lv");
    if (levelOf(userModel) >= need) return true;
    global::Util::flow("技能没有开启", need);
    return false;
}

// ---- closing

void Wnd_DongfuScene::excuteBeforeClose() {
    // Covers a close without an opening and a second close: no signals or parts are held then, so
    // just the art is released, if there is one.
    if (!open_) {
        if (material()) material()->destory();
        return;
    }
    // Cleared before the teardown, so that a tick coming in from here on returns at once.
    open_ = false;
    Material_DongfuScene& a = art();
    if (userVo_) userVo_->update_SN.remove(this, &Wnd_DongfuScene::refreshChongzhi);
    userVo_.reset();
    // Stops both effects while their targets still exist; the art that holds them is destroyed at
    // the end.
    breathe(a._btn_liaotian, false);
    breathe(a._mc_meirirenwu, false);
    // Cancels the pending drop removals, which would otherwise call back into a closed scene, and
    // the next two lines then do their work at once.
    rt::DelayedCall::killDelayedCallsTo(this);
    removeDrop(true);
    removeDrop(false);
    // The kept pointer is used only if it is still the current timer; a plain pointer cannot show
    // whether a replaced model is still alive. The reward model below gets the same test.
    if (timerModel && timerModel == net::TimerModel::instance)
        timerModel->secondTimer_SN.remove(this, &Wnd_DongfuScene::onSecond);
    net::S2CHanlder::instance().message_SN.remove(this, &Wnd_DongfuScene::onReply);
    ui::WindowManager::windowOp_SN.remove(this, &Wnd_DongfuScene::onWindowOp);
    if (rewardModel && rewardModel == injected<models::RewardModel>())
        rewardModel->modelUpdata_SN.remove(this, &Wnd_DongfuScene::onRewardUpdate);
    // The marks go before the placeholder they were added to.
    if (_pageMarks) _pageMarks->destory();
    _pageMarks.reset();
    a._pos_doudou->destory();
    if (_broadCast) _broadCast->destroy();
    _broadCast.reset();
    // Dropping the sliders also drops the guard lambdas that point to this scene.
    for (auto& slider : sliders_) {
        if (slider) slider->detroy();
        slider.reset();
    }
    // Each cell leaves the pager before it is destroyed, so the controller holds no dead page when
    // its own turn comes below.
    for (const auto& cell : huodongItems_) {
        if (_pageController) _pageController->removeItem(cell);
        cell->destory();
    }
    // An emptied list lets the next opening fill it from the start; leftovers would add to the
    // page and mark counts.
    huodongItems_.clear();
    if (_pageController) _pageController->destory();
    _pageController.reset();
    // Comes last because the drawers, marks, pager and broadcast above were all built on this art.
    a.destory();
}

}  // namespace view
