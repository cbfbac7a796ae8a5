/*
 * Scripts a visit to the arena followed by a plunder started from the home's skill compose, and
 * finds the object that stands for each named moment of it. arenaWalk gives the steps, arenaScreen
 * answers the names with the prefixes arena- and plunder- as well as arena itself, and
 * arenaScreens offers the same names as pictures. Nothing is stored here: an answer comes from the
 * open windows, the pending requests and, for one name, from what the walk is waiting for. The
 * names home and home-pictures-in are not answered here.
 */
#include "ArenaWalk.h"

#include "models/LueduoItemData.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Stage.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/LueduoWindow.h"
#include "view/leitai/Material_LeitaiScene.h"
#include "view/leitai/Wnd_LeitaiScene.h"

namespace {

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// A missing waiter layer counts as nothing pending, so callers need a second sign that the data
// has come.
bool answeredAll() {
    const auto& waiter = ui::LayerController::instance().webWaiterLayer();
    return !waiter || !waiter->isWaiting();
}

// Null when no scene is open there or it is of another class. arenaScreen also uses this to tell
// whether a victory belongs to the arena or to a plunder.
std::shared_ptr<view::Wnd_LeitaiScene> arenaScene() {
    using Scenes = ui::WindowManager_New;
    return std::dynamic_pointer_cast<view::Wnd_LeitaiScene>(
        Scenes::getInstance().getCurrentWindowOpened(Scenes::LeitaiSceneWindow));
}

// The arena once its reply is in: its rank written and its opponents listed.
std::shared_ptr<rt::DisplayObject> readyArena() {
    const auto scene = arenaScene();
    const auto art = scene ? scene->art() : nullptr;
    // No pending request is not proof enough, as it is also true before the request goes out; the
    // written rank shows that the reply was applied.
    if (!art || !answeredAll() || art->_fnt_paiming->text().empty()) return nullptr;
    // An empty opponent list is treated as a reply still to come, so an arena without opponents
    // would not be found.
    if (!scene->scroller() || scene->scroller()->getItemLength() == 0) return nullptr;
    return art;
}

// Lists the windows that may lie over the arena. A new popup has to be added here, or the plain
// arena names would match underneath it.
bool popupOpen() {
    return opened<view::LeitaiWindow>() || opened<view::BaoxiangWindow>() || opened<ui::JinggaoWindow>() ||
           opened<view::LeitaiShengliWindow>();
}

// The plunder window once its targets are in, when its first row (the best
// chance) is a robot or not: the stand-in's first batch leads with a player,
// its second with a robot.
std::shared_ptr<rt::DisplayObject> plunderList(bool robotFirst) {
    const auto window = opened<view::LueduoWindow>();
    if (!window || !answeredAll() || !window->scroller()) return nullptr;
    const auto first =
        std::dynamic_pointer_cast<view::Item_Lueduo_LueduoWindow>(window->scroller()->getRealyItemByIndex(0));
    // Until the first row exists and has its data there is nothing to tell the batches by, so
    // neither plunder name matches yet.
    if (!first || !first->itemData()) return nullptr;
    const bool robot = first->itemData()->personType() == models::LueduoItemData::Type_Robot;
    // Exactly one of the two names fits a loaded list. With a robot in row 0, the call with false
    // gives nullptr and the call with true gives the window, so the wait for another batch cannot
    // end on the old one as long as that one leads with a player.
    return robot == robotFirst ? window : nullptr;
}

// The order decides between names that hold together: arena-after and arena accept the same state,
// so arena-after has to come first to be found at all.
const char* const kScreens[] = {"plunder-victory", "plunder-batch",  "plunder-targets",
                                "arena-victory",   "arena-cooldown", "arena-chests",
                                "arena-chest",     "arena-after",    "arena"};

}  // namespace

std::vector<MainShellWalk::Step> arenaWalk() {
    using K = MainShellWalk::Step::Kind;
    // Pause for a screen that has just been found; the shorter waits of 15 and 20 frames follow a
    // closing window or an opening drawer.
    constexpr int settle = 45;
    // The frames a battle may take to play to its result: the stand-in fights
    // it out, up to four minutes of play at 24 frames a second.
    constexpr int battle = 6000;
    // The steps need a certain player: a chest ready to claim, a cooldown still running, so that
    // the challenge brings the dialog, and a fragment missing for the plunder. Both battles have
    // to be won, since a defeat opens no window that arenaScreen knows and the wait would run its
    // 6000 frames. A victory is closed by tapping the very object its name returns.
    return {
        {K::Tap, "tap the arena tab", "btn_leitai", 0},
        {K::WaitShown, "arena", "arena", 0},
        {K::WaitFrames, "arena shown", "", settle},
        {K::Tap, "claim the chest", "SceneLeitai.btn_lingqu", 0},
        {K::WaitShown, "chest claimed", "arena-chest", 0},
        {K::WaitFrames, "chest claimed shown", "", settle},
        {K::Tap, "close the chest", "WindowBaoxiang.btn_queding", 0},
        {K::WaitFrames, "chest closed", "", 15},
        {K::Tap, "view the chests", "SceneLeitai.btn_chakan", 0},
        {K::WaitShown, "chest list", "arena-chests", 0},
        {K::WaitFrames, "chest list shown", "", settle},
        {K::Tap, "close the chest list", "WindowLeitai.btn_close", 0},
        {K::WaitFrames, "chest list closed", "", 15},
        // The top opponent, while the cooldown runs: its price asked first.
        {K::Tap, "challenge the top opponent", "item_leitai_20001.btn_tiaozhan", 0},
        {K::WaitShown, "cooldown's dialog", "arena-cooldown", 0},
        {K::WaitFrames, "cooldown's dialog shown", "", settle},
        {K::Tap, "pay the cooldown", "WindowJinggao.btn_queding", 0},
        {K::WaitShown, "arena battle's victory", "arena-victory", battle},
        {K::WaitFrames, "arena victory shown", "", settle},
        {K::Tap, "close the victory", "arena-victory", 0},
        {K::WaitShown, "arena after the battle", "arena-after", 0},
        {K::WaitFrames, "arena after the battle shown", "", settle},

        {K::Tap, "home for the plunder", "btn_dongfu", 0},
        {K::WaitShown, "home before the plunder", "home", 0},
        {K::WaitFrames, "home before the plunder shown", "", settle},
        {K::Tap, "open the skill drawer", "mc_dazao.btn_1", 0},
        {K::WaitFrames, "skill drawer open", "", 20},
        {K::Tap, "open the skill compose", "mc_dazao.btn_2", 0},
        {K::WaitFrames, "skill compose open", "", 20},
        // The compose's and the targets' icons come as the stand-in's
        // connections free up; each picture waits for them.
        {K::WaitShown, "skill compose's pictures in", "home-pictures-in", 2400},
        {K::Tap, "plunder the missing fragment", "mc_dianjilveduo2", 0},
        {K::WaitShown, "plunder targets", "plunder-targets", 0},
        {K::WaitShown, "plunder targets' pictures in", "home-pictures-in", 2400},
        {K::WaitFrames, "plunder targets shown", "", settle},
        {K::Tap, "another batch", "WindowSkillLveduo.btn_huanyipi", 0},
        {K::WaitShown, "another batch", "plunder-batch", 0},
        {K::WaitShown, "another batch's pictures in", "home-pictures-in", 2400},
        {K::WaitFrames, "another batch shown", "", settle},
        {K::Tap, "plunder the first robot", "item_lueduo_2.btn_lveduo", 0},
        {K::WaitShown, "plunder's victory", "plunder-victory", battle},
        {K::WaitShown, "plunder victory's pictures in", "home-pictures-in", 2400},
        {K::WaitFrames, "plunder victory shown", "", settle},
        {K::Tap, "close the plunder victory", "plunder-victory", 0},
        {K::WaitFrames, "plunder victory closed", "", 20},
        {K::Tap, "close the skill compose", "WindowSkill.btn_close", 0},
        {K::WaitFrames, "skill compose closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> arenaScreen(const std::string& screen) {
    const auto victory = opened<view::LeitaiShengliWindow>();
    // The arena and the plunder share one victory window, and what lies beneath it decides the
    // name: here the arena scene has to be current.
    if (screen == "arena-victory") return victory && arenaScene() ? victory : nullptr;
    // The plunder's victory comes over the skill compose it was entered from.
    if (screen == "plunder-victory")
        return victory && !arenaScene() && opened<view::SkillHechengWindow>() ? victory : nullptr;
    // The plunder names are settled before the arena test below, since the plunder runs from the
    // home, where readyArena gives nullptr.
    if (screen == "plunder-targets") return plunderList(false);
    if (screen == "plunder-batch") return plunderList(true);
    // From here on an arena with its reply in is required, even for the names that return a window
    // lying over it.
    if (!readyArena()) return nullptr;
    // The warning dialog is a general one; over a ready arena it is taken for the cooldown's
    // question.
    if (screen == "arena-cooldown") return opened<ui::JinggaoWindow>();
    if (screen == "arena-chests") return answeredAll() ? opened<view::LeitaiWindow>() : nullptr;
    if (screen == "arena-chest") return opened<view::BaoxiangWindow>();
    // The window names are answered above this line because the test would turn them away; the two
    // names left mean the arena with nothing over it.
    if (popupOpen()) return nullptr;
    // The arena after a battle is named only while the walk waits for it.
    if (screen == "arena-after") return MainShellWalk::awaited() == screen ? readyArena() : nullptr;
    if (screen == "arena") return readyArena();
    return nullptr;
}

std::vector<ScreenShots::Screen> arenaScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each entry carries its own copy of the name and asks arenaScreen anew when called, so
    // building the list needs no window to be open.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return arenaScreen(screen); }});
    return screens;
}
