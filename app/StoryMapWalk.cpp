#include "StoryMapWalk.h"

#include <set>
#include <string_view>

#include "battle/BattleActionControl.h"
#include "battle/BattleManager.h"
#include "battle/BattleRoot.h"
#include "battle/SceneFightProxy.h"
#include "global/GameStatus.h"
#include "lightmvc/Context.h"
#include "models/CopyData.h"
#include "net/Communication.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "shell/SwitchSceneController.h"
#include "story/StoryManager.h"
#include "story/StoryView.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Material_Base.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/dongfu/MDI_UserShengji.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/qiyu/CopyWindow.h"
#include "view/qiyu/Item_CopyBox_QiyuScene.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/Item_Map_QiyuScene.h"
#include "view/qiyu/QiyuChushouWindow.h"
#include "view/qiyu/QiyuWindow.h"
#include "view/qiyu/SaodangWindow.h"
#include "view/qiyu/ShengliWindow.h"
#include "view/qiyu/ShibaiWindow.h"
#include "view/qiyu/Wnd_QiyuScene.h"

namespace {

using ui::WindowManager;

// The stage the walk fights: the chapter's last, with both stories.
constexpr std::int32_t kStage = 1010;

// Whether the walk has reached the story map's steps.
bool storyMapBegun = false;

template <class W>
std::shared_ptr<W> windowOf() {
    return WindowManager::getCurrentOpenedWindowByClass<W>();
}

// The first shown object of the class under the container, depth first.
template <class T>
std::shared_ptr<T> firstOf(const rt::DisplayObjectContainer& container) {
    for (int i = 0; i < container.numChildren(); ++i) {
        const auto& child = container.getChildAt(i);
        if (!child || !child->visible()) continue;
        if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        if (auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get()))
            if (auto found = firstOf<T>(*inner)) return found;
    }
    return nullptr;
}

// The first shown object of the name under the container, depth first.
std::shared_ptr<rt::DisplayObject> firstNamed(const rt::DisplayObjectContainer& container,
                                              const std::string& name) {
    for (int i = 0; i < container.numChildren(); ++i) {
        const auto& child = container.getChildAt(i);
        if (!child || !child->visible()) continue;
        if (child->name() == name) return child;
        if (auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get()))
            if (auto found = firstNamed(*inner, name)) return found;
    }
    return nullptr;
}

bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The story screen of that type while it plays. The story player is asked
// only in battle: made earlier, it would group a story table not yet loaded.
// With `whole`, only once its line shows in full and its speaker stands in place.
std::shared_ptr<rt::DisplayObject> storyScreen(std::int32_t type, bool whole) {
    if (!global::GameStatus::isInBattle) return nullptr;
    const auto& stories = story::StoryManager::instance();
    if (!stories.view() || (type && stories.type() != type)) return nullptr;
    if (whole && stories.view()->state() != 2) return nullptr;
    return stories.view()->display();
}

const char* const kScreens[] = {
    "story-start",         "story-end",         "battle-clothes",    "battle-skip",    "battle",
    "battle-loading",      "chest-buy-confirm", "item-sell-confirm", "reset-prompt",   "chapter-cleared",
    "item-sold",           "chest-item",        "chest-for-sale",    "chest-free",     "chest-reward",
    "stage-victory",       "defeat-stronger",   "stage-defeat",      "sweep-done",     "sweep",
    "stage-window-passed", "stage-window",      "level-up",          "encounter-map2", "encounter-stages",
};

}  // namespace

std::vector<MainShellWalk::Step> storyMapWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    return {
        {K::Tap, "tap encounter for the stages", "btn_qiyu", 0},
        {K::WaitShown, "encounter for the stages", "encounter-stages", 0},
        {K::WaitFrames, "encounter for the stages shown", "", settle},
        {K::Tap, "open the last stage", "stage-row", 0},
        {K::WaitShown, "stage window", "stage-window", 0},
        {K::WaitFrames, "stage window shown", "", settle},
        {K::Tap, "fight the stage", "btn_tiaozhan", 0},
        {K::WaitShown, "start story", "story-screen", 0},
        // A tap while the line types completes it, the next one ends the story.
        {K::WaitFrames, "start story typing", "", 6},
        {K::Tap, "complete the start story's line", "story-screen", 0},
        {K::WaitShown, "start story's line in full", "story-start", 0},
        {K::WaitFrames, "start story's line shown", "", settle},
        {K::Tap, "end the start story", "story-screen", 0},
        {K::WaitShown, "battle", "battle", 0},
        {K::WaitFrames, "battle shown", "", settle},
        // Played to its end: a won first clear with a start story ends on the clothes-burst; the
        // stand-in fights it out, up to four minutes of play.
        {K::WaitShown, "battle's skip button", "battle-skip", 0},
        {K::WaitShown, "clothes-burst", "battle-clothes", 6000},
        {K::WaitFrames, "clothes-burst shown", "", settle},
        {K::WaitShown, "end story", "story-end", 1500},
        {K::WaitFrames, "end story shown", "", settle},
        {K::Tap, "skip the end story", "btn_tiaoguo", 0},
        {K::WaitShown, "stage victory", "stage-victory", 0},
        {K::WaitFrames, "stage victory shown", "", settle},
        // The first clear of the chapter's last stage: the chest for sale is offered.
        {K::Tap, "close the victory window", "stage-victory", 0},
        {K::WaitShown, "chest for sale", "chest-for-sale", 0},
        {K::WaitFrames, "chest for sale shown", "", settle},
        {K::Tap, "buy the chest", "btn_goumai", 0},
        {K::WaitShown, "purchase confirmation", "chest-buy-confirm", 0},
        {K::WaitFrames, "purchase confirmation shown", "", settle},
        {K::Tap, "confirm the purchase", "btn_queding", 0},
        {K::WaitShown, "won item", "chest-item", 0},
        {K::WaitFrames, "won item shown", "", settle},
        {K::Tap, "sell the item", "btn_lijichushou", 0},
        {K::WaitShown, "sale confirmation", "item-sell-confirm", 0},
        {K::WaitFrames, "sale confirmation shown", "", settle},
        {K::Tap, "confirm the sale", "btn_queding", 0},
        {K::WaitShown, "item sold", "item-sold", 0},
        {K::WaitFrames, "item sold shown", "", 20},
        {K::WaitFrames, "sale's text read", "", 90},
        // The level-up window closes on a tap anywhere on it.
        {K::WaitShown, "level-up window", "level-up", 0},
        {K::WaitFrames, "level-up window shown", "", settle},
        {K::Tap, "close the level-up window", "level-up", 0},
        {K::WaitFrames, "level-up window closed", "", 15},
        // The free chest stayed on the map's chest column.
        {K::Tap, "open the free chest", "chest-row", 0},
        {K::WaitShown, "free chest", "chest-free", 0},
        {K::WaitFrames, "free chest shown", "", settle},
        {K::Tap, "claim the free chest", "btn_lingqu", 0},
        {K::WaitShown, "chest reward", "chest-reward", 0},
        {K::WaitFrames, "chest reward shown", "", settle},
        {K::Tap, "close the chest reward", "btn_queding", 0},
        {K::WaitShown, "chapter cleared", "chapter-cleared", 0},
        {K::WaitFrames, "chapter cleared shown", "", settle},
        {K::Tap, "go to the next chapter", "btn_queding", 0},
        {K::WaitShown, "next chapter", "encounter-map2", 0},
        {K::WaitFrames, "next chapter shown", "", settle},
        // Back to the first chapter: a lost fight of its last stage.
        {K::Tap, "choose the first chapter", "chapter-row", 0},
        {K::WaitFrames, "first chapter chosen", "", settle},
        {K::Tap, "open the cleared stage", "stage-row", 0},
        {K::WaitShown, "cleared stage's window", "stage-window-passed", 0},
        {K::WaitFrames, "cleared stage's window shown", "", settle},
        {K::Tap, "fight the stage again", "btn_tiaozhan", 0},
        {K::WaitShown, "second battle", "battle", 0},
        {K::WaitShown, "second battle's skip button", "battle-skip", 0},
        {K::Tap, "skip the second battle", "battle-skip", 0},
        {K::WaitShown, "stage defeat", "stage-defeat", 0},
        {K::WaitFrames, "stage defeat shown", "", settle},
        {K::Tap, "get stronger", "btn_bianqian", 0},
        {K::WaitShown, "get-stronger window", "defeat-stronger", 0},
        {K::WaitFrames, "get-stronger window shown", "", settle},
        {K::Tap, "close the get-stronger window", "btn_close", 0},
        {K::WaitFrames, "get-stronger window closed", "", 15},
        // The sweep of the stage's last attempt.
        {K::Tap, "open the stage for the sweep", "stage-row", 0},
        {K::WaitShown, "stage window for the sweep", "stage-window-passed", 0},
        {K::WaitFrames, "stage window for the sweep shown", "", 15},
        {K::Tap, "sweep the stage", "btn_saodang", 0},
        {K::WaitShown, "sweep", "sweep", 0},
        {K::WaitFrames, "sweep shown", "", 30},
        {K::WaitShown, "sweep done", "sweep-done", 0},
        {K::WaitFrames, "sweep done shown", "", 20},
        {K::Tap, "close the sweep", "btn_close", 0},
        {K::WaitFrames, "sweep closed", "", 15},
        // The attempts are used up: the fight asks to reset them.
        {K::Tap, "open the used-up stage", "stage-row", 0},
        {K::WaitShown, "used-up stage's window", "stage-window-passed", 0},
        {K::WaitFrames, "used-up stage's window shown", "", 15},
        {K::Tap, "fight the used-up stage", "btn_tiaozhan", 0},
        {K::WaitShown, "reset prompt", "reset-prompt", 0},
        {K::WaitFrames, "reset prompt shown", "", settle},
        {K::Tap, "decline the reset", "btn_quxiao", 0},
        {K::WaitFrames, "reset declined", "", 15},
        {K::Tap, "close the stage window", "btn_close", 0},
        {K::WaitFrames, "stage window closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> storyMapScreen(const std::string& screen) {
    // The encounter map counts as the story map's screen once the walk waits for it there.
    if (screen == "encounter-stages") storyMapBegun = true;
    if (screen == "story-start") return storyScreen(story::StoryManager::Type_Start, true);
    if (screen == "story-end") return storyScreen(story::StoryManager::Type_End, true);
    // A tap target: the story screen at any moment.
    if (screen == "story-screen") return storyScreen(0, false);
    if (screen == "battle-loading" || screen == "battle" || screen == "battle-skip" ||
        screen == "battle-clothes") {
        if (!global::GameStatus::isInBattle) return nullptr;
        auto& manager = battle::BattleManager::instance();
        const auto& fight = manager.sceneFight();
        if (screen == "battle-skip")
            return fight && fight->skipButton() && fight->skipButton()->visible()
                       ? fight->skipButton()->container()
                       : nullptr;
        if (screen == "battle-clothes") {
            // The clothes-burst clip holds the heart mark.
            const auto& root = manager.battleRoot();
            const auto mark = root ? firstNamed(*root, "mc_taoxin") : nullptr;
            return mark && mark->parent() ? mark->parent()->shared_from_this() : nullptr;
        }
        // Once the first fighters have entered the field: the replay has gone
        // past their entry and the elements' round (a later entry, after a
        // fighter falls, keeps the battle's one picture).
        if (screen == "battle") {
            static std::weak_ptr<battle::BattleRoot> entered;
            const auto& root = manager.battleRoot();
            const auto& replay = manager.actionControl();
            if (replay && replay->state() >= battle::BattleActionControl::ST_ZhanQian) entered = root;
            return root && entered.lock() == root ? root : nullptr;
        }
        // The loading clip alone: a story over it is the story's screen.
        if (story::StoryManager::instance().view()) return nullptr;
        return shell::SwitchSceneController::getInstance().waitDisplay();
    }
    if (global::GameStatus::isInBattle) return nullptr;
    // The alert on show: a confirmation or a prompt.
    auto* shown = dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
    const std::shared_ptr<rt::DisplayObject> alert = shown ? shown->shared_from_this() : nullptr;
    if (screen == "chest-buy-confirm") return alert && windowOf<view::QiyuWindow>() ? alert : nullptr;
    if (screen == "item-sell-confirm") return alert && windowOf<view::QiyuChushouWindow>() ? alert : nullptr;
    if (screen == "reset-prompt") return alert && windowOf<view::CopyWindow>() ? alert : nullptr;
    if (screen == "chapter-cleared")
        return alert && !windowOf<view::QiyuWindow>() && !windowOf<view::QiyuChushouWindow>() &&
                       !windowOf<view::CopyWindow>()
                   ? alert
                   : nullptr;
    if (alert) return nullptr;
    if (screen == "item-sold") return floatingText() ? windowOf<view::ShengjiWindow>() : nullptr;
    if (screen == "chest-item") return windowOf<view::QiyuChushouWindow>();
    if (screen == "chest-for-sale" || screen == "chest-free") {
        const auto chest = windowOf<view::QiyuWindow>();
        if (!chest || !chest->_mc_qiyu) return nullptr;
        // The transition over the window settles last: the picture waits for it.
        const bool forSale = chest->_mc_qiyu->visible();
        if (forSale != (screen == "chest-for-sale")) return nullptr;
        return chest->_mc_guochang ? std::static_pointer_cast<rt::DisplayObject>(chest->_mc_guochang) : chest;
    }
    if (screen == "chest-reward")
        return view::Wnd_QiyuScene::openScene() ? windowOf<view::CommonRewardWindow>() : nullptr;
    if (screen == "stage-victory") return windowOf<view::ShengliWindow>();
    if (screen == "defeat-stronger")
        return view::Wnd_QiyuScene::openScene() ? windowOf<view::BianqiangWindow>() : nullptr;
    if (screen == "stage-defeat") return windowOf<view::ShibaiWindow>();
    if (screen == "sweep" || screen == "sweep-done") {
        const auto sweep = windowOf<view::SaodangWindow>();
        return sweep && floatingText() == (screen == "sweep-done") ? sweep : nullptr;
    }
    if (screen == "stage-window" || screen == "stage-window-passed") {
        const auto window = windowOf<view::CopyWindow>();
        const auto data = window ? window->copyData() : nullptr;
        const bool passed = data && data->status() != 0;
        return window && passed == (screen == "stage-window-passed") ? window : nullptr;
    }
    // Once its rows have slid in.
    if (screen == "level-up") {
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_UserShengji>();
        return mediator && !mediator->timeline() ? windowOf<view::ShengjiWindow>() : nullptr;
    }
    auto* scene = view::Wnd_QiyuScene::openScene();
    if (!scene || WindowManager::hasWindowOpen()) return nullptr;
    // The second chapter's rows once slid in: its last row, which slides longest, stands still.
    if (screen == "encounter-map2") {
        if (scene->currentSelectMapId != 2) return nullptr;
        const auto last = scene->getGuanqiaItemByCopyId(2010);
        return last ? std::static_pointer_cast<rt::DisplayObject>(last) : scene->material();
    }
    // The stage rows once slid in: the fought stage's row stands still.
    if (screen == "encounter-stages") {
        const auto row = scene->getGuanqiaItemByCopyId(kStage);
        return row && scene->currentSelectMapId == 1 ? row : nullptr;
    }
    // Tap targets: the fought stage's row, the first chapter's row, the first chest's row.
    if (screen == "stage-row") {
        const auto row = scene->getGuanqiaItemByCopyId(kStage);
        return row && row->_btn ? row->_btn->container() : nullptr;
    }
    if (screen == "chapter-row") {
        const auto& art = scene->material();
        const auto row = art ? firstOf<view::Item_Map_QiyuScene>(*art) : nullptr;
        return row && row->button() ? row->button()->container() : nullptr;
    }
    if (screen == "chest-row") {
        const auto& art = scene->material();
        return art ? firstOf<view::Item_CopyBox_QiyuScene>(*art) : nullptr;
    }
    return nullptr;
}

const std::set<std::string> kSharedWindowMoments = {
    "chest-buy-confirm", "item-sell-confirm", "reset-prompt", "chapter-cleared", "item-sold",
    "chest-reward",      "defeat-stronger",   "level-up",     "encounter-map2"};

std::vector<ScreenShots::Screen> storyMapScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens) {
        // The battle's pictures are moments of its play.
        const bool moving = std::string_view(name).starts_with("battle");
        screens.push_back({name,
                           [screen = std::string(name)]() -> std::shared_ptr<rt::DisplayObject> {
                               // Before, the main shell's walk shows the same map as "encounter".
                               if (screen == "encounter-stages" && !storyMapBegun) return nullptr;
                               // The shared windows and dialogs (an alert, the reward window,
                               // get-stronger, the level-up) and the second chapter's map (where
                               // a later chapter finds the map) are this walk's moments only while
                               // it waits for them.
                               if (kSharedWindowMoments.contains(screen) &&
                                   MainShellWalk::awaited() != screen)
                                   return nullptr;
                               // Out of battle a picture waits until no request is in flight
                               // (no busy mark over the screen).
                               if (!global::GameStatus::isInBattle && net::Communication::openRequests() > 0)
                                   return nullptr;
                               return storyMapScreen(screen);
                           },
                           moving});
    }
    return screens;
}
