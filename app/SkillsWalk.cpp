/*
 * Scripts one stretch of the walk through the skill windows and recognises the screens it passes.
 * The step list taps and waits in a fixed order. Its waits for names starting with "skill-" are
 * answered by a lookup that turns a screen name into the display object showing it now, or
 * nullptr. The screen list wraps that same lookup in one closure per name. What the walk is
 * waiting for at the moment is shared state: it switches the lookup on and gates the short-lived
 * screens.
 */
#include "SkillsWalk.h"

#include "lightmvc/Context.h"
#include "models/SkillData.h"
#include "runtime/DisplayObject.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/_LayerBase.h"
#include "view/jineng/MDI_SkillQianghua.h"
#include "view/jineng/SkillWindows.h"

namespace {

// The stand-in's skills on this road: 铁壁 (3, level 1) spare; spare 疾风步 (5),
// 经验书 (4, 6, 9), 回春 (7, armed here) and 破军 (8, sold here).
const char* const kScreens[] = {"skill-armed",          "skill-slot",          "skill-choice",
                                "skill-choice-unarmed", "skill-sell-confirm",  "skill-sold",
                                "skill-list",           "skill-fodder-choice", "skill-upgrade-failed",
                                "skill-upgraded",       "skill-upgrade-bar",   "skill-upgrade-play",
                                "skill-fodder-chosen",  "skill-upgrade"};

// Tells only that some floating text is up, not which one, so callers add their own conditions on
// windows and on the awaited name.
bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

template <class W>
std::shared_ptr<W> open() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

}  // namespace

// The steps build on what earlier ones left behind, so their order matters. The first upgrade
// takes skills 5, 4 and 6 as fodder, which leaves 9 for the second. Skill 9 must therefore stay
// unchosen the first time.
std::vector<MainShellWalk::Step> skillsWalk() {
    using K = MainShellWalk::Step::Kind;
    // Frames to wait once a window has appeared, before the next tap. Screens recognised by a
    // floating text get 20 instead, and the moving bar only 2, because they pass.
    constexpr int settle = 45;
    return {
        {K::Tap, "heroines for the skills", "btn_meiren", 0},
        {K::WaitShown, "heroines before the skills", "heroines", 0},
        {K::WaitFrames, "heroines before the skills shown", "", settle},
        {K::Tap, "the line-up tab for the skills", "btn_chuzhen", 0},
        {K::WaitFrames, "line-up tab for the skills shown", "", 20},
        {K::Tap, "the skill switch", "btn_switch", 0},
        {K::WaitFrames, "skill slots shown", "", 20},
        {K::Tap, "slot 1 of the first card", "mc_skill1", 0},
        {K::WaitShown, "skill slot", "skill-slot", 0},
        {K::WaitFrames, "skill slot shown", "", settle},
        {K::Tap, "change the skill", "WindowChangeSkill.btn_genghuan", 0},
        {K::WaitShown, "skill choice", "skill-choice", 0},
        {K::WaitFrames, "skill choice shown", "", settle},
        {K::Tap, "only the spare skills", "WindowSkillGenghuan.btn_xianshi", 0},
        {K::WaitShown, "spare skills", "skill-choice-unarmed", 0},
        {K::WaitFrames, "spare skills shown", "", settle},
        {K::Tap, "arm 回春", "item_skill_7.btn_choose", 0},
        {K::WaitShown, "skill armed", "skill-armed", 0},
        {K::WaitFrames, "skill armed shown", "", 20},
        {K::Tap, "home for the skills", "btn_dongfu", 0},
        {K::WaitShown, "home before the skills", "home", 0},
        {K::WaitFrames, "home before the skills shown", "", settle},
        {K::Tap, "open the skill drawer for the list", "mc_dazao.btn_1", 0},
        {K::WaitFrames, "skill drawer open for the list", "", 20},
        {K::Tap, "the skill list", "mc_dazao.btn_3", 0},
        {K::WaitShown, "skill list", "skill-list", 0},
        {K::WaitFrames, "skill list shown", "", settle},
        {K::Tap, "sell 破军", "item_skill_8.btn_chushou", 0},
        {K::WaitShown, "sale confirm", "skill-sell-confirm", 0},
        {K::WaitFrames, "sale confirm shown", "", settle},
        {K::Tap, "confirm the sale", "WindowJinggao.btn_queding", 0},
        {K::WaitShown, "skill sold", "skill-sold", 0},
        {K::WaitFrames, "skill sold shown", "", 20},
        {K::Tap, "upgrade 铁壁", "item_skill_3.btn_qianghua", 0},
        {K::WaitShown, "skill upgrade", "skill-upgrade", 0},
        {K::WaitFrames, "skill upgrade shown", "", settle},
        {K::Tap, "a fodder frame", "mc_tunshi1", 0},
        {K::WaitShown, "fodder choice", "skill-fodder-choice", 0},
        {K::WaitFrames, "fodder choice shown", "", settle},
        {K::Tap, "choose 疾风步", "item_skill_5.btn_choose", 0},
        {K::WaitFrames, "疾风步 chosen", "", 5},
        {K::Tap, "choose an 经验书", "item_skill_4.btn_choose", 0},
        {K::WaitFrames, "经验书 chosen", "", 5},
        {K::Tap, "choose another 经验书", "item_skill_6.btn_choose", 0},
        {K::WaitFrames, "three chosen", "", 5},
        {K::Tap, "confirm the fodder", "WindowSkillChoose.btn_queding", 0},
        {K::WaitShown, "fodder in the frames", "skill-fodder-chosen", 0},
        {K::WaitFrames, "fodder in the frames shown", "", settle},
        {K::Tap, "upgrade with the three", "WindowSkillQianghua.btn_shengji", 0},
        {K::WaitShown, "bar on its way", "skill-upgrade-bar", 0},
        {K::WaitFrames, "bar on its way shown", "", 2},
        {K::WaitShown, "upgraded", "skill-upgraded", 0},
        {K::WaitFrames, "upgraded shown", "", settle},
        {K::Tap, "a fodder frame again", "mc_tunshi1", 0},
        {K::WaitFrames, "fodder choice again", "", 20},
        {K::Tap, "choose the last 经验书", "item_skill_9.btn_choose", 0},
        {K::WaitFrames, "last 经验书 chosen", "", 5},
        {K::Tap, "confirm it", "WindowSkillChoose.btn_queding", 0},
        {K::WaitFrames, "fodder confirmed again", "", 15},
        {K::Tap, "upgrade again", "WindowSkillQianghua.btn_shengji", 0},
        {K::WaitShown, "upgrade failed", "skill-upgrade-failed", 0},
        {K::WaitFrames, "upgrade failed shown", "", 20},
        {K::Tap, "close the upgrade", "WindowSkillQianghua.btn_close", 0},
        {K::WaitFrames, "upgrade closed", "", 15},
        {K::Tap, "close the skill list", "WindowSkillShengji.btn_close", 0},
        {K::WaitFrames, "skill list closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> skillsScreen(const std::string& screen) {
    // The home's own walk opens the list earlier: the skill screens are named
    // only from the first the walk waits for, and the passing moments (a
    // floating text's) only while it waits for them.
    static bool begun = false;
    // A latch shared by all names and never reset. While the walk awaits "heroines" every name
    // gives nullptr; "skill-slot" turns it on, and the later wait for "home" does not turn it off.
    begun = begun || MainShellWalk::awaited().starts_with("skill-");
    if (!begun) return nullptr;
    const bool awaited = MainShellWalk::awaited() == screen;
    if (screen == "skill-armed") {
        using Scenes = ui::WindowManager_New;
        // Arming counts as done when no window is left open and a text floats over the heroines
        // scene.
        if (!awaited || ui::WindowManager::hasWindowOpen() || !floatingText()) return nullptr;
        if (!Scenes::getInstance().getCurrentWindowOpened(Scenes::MeirenSceneWindow)) return nullptr;
        return ui::LayerController::instance().floatLayer();
    }
    if (screen == "skill-slot") return open<view::SkillGenghuanWindow>();
    if (screen == "skill-choice" || screen == "skill-choice-unarmed") {
        const auto choice = open<view::SkillGenghuanChooseWindow>();
        // The toggle's state tells the two names apart. With it selected, "skill-choice" matches
        // and "skill-choice-unarmed" gives nullptr; unselected, it is the other way round.
        if (!choice || choice->_btn_xianshi->isSelected() != (screen == "skill-choice")) return nullptr;
        return choice;
    }
    // Every name from here on needs the list window open, the upgrade screens included.
    const auto list = open<view::SkillChakanWindow>();
    if (!list) return nullptr;
    const auto upgrade = open<view::SkillQianghuaWindow>();
    // The alert window's class is not specific to a sale, so it counts as the sale's confirmation
    // only while the list is open without the upgrade window.
    if (screen == "skill-sell-confirm") return upgrade ? nullptr : open<ui::JinggaoWindow>();
    if (screen == "skill-sold")
        return awaited && !upgrade && !open<ui::JinggaoWindow>() && floatingText() ? list : nullptr;
    if (screen == "skill-list") return upgrade || open<ui::JinggaoWindow>() ? nullptr : list;
    if (!upgrade) return nullptr;
    const auto* play = lightmvc::Context::getInjectInstance<view::MDI_SkillQianghua>();
    if (!play) return nullptr;
    if (screen == "skill-fodder-choice") return open<view::ChooseSkillTunshiWindow>();
    // With the fodder choice open, none of the names below may match, although the upgrade window
    // is still open.
    if (open<view::ChooseSkillTunshiWindow>()) return nullptr;
    if (screen == "skill-upgrade-failed")
        return awaited && play->takesInput() && floatingText() ? upgrade : nullptr;
    // Empty fodder with input accepted would also describe an upgrade window in which nothing has
    // been chosen yet. Only the awaited check ties this state to the end of the upgrade.
    if (screen == "skill-upgraded")
        return awaited && play->takesInput() && play->fodder().empty() ? upgrade : nullptr;
    // The play: its start (the flashes lit), then mid-way, past level 1.
    if (screen == "skill-upgrade-bar")
        return !play->takesInput() && play->skillExp() > 100 ? upgrade : nullptr;
    // Matches for as long as the play blocks input, so it overlaps the bar's screen: at 120
    // experience both names match. The bar's name therefore has to stand earlier in kScreens.
    if (screen == "skill-upgrade-play") return play->takesInput() ? nullptr : upgrade;
    // Three is the number the walk picks for its first upgrade. The single skill of the second one
    // gives nullptr here and shows as plain "skill-upgrade".
    if (screen == "skill-fodder-chosen") return play->fodder().size() == 3 ? upgrade : nullptr;
    // The loosest match of the upgrade names, true for any state with the fodder choice closed,
    // which is why it stands last in kScreens.
    if (screen == "skill-upgrade") return upgrade;
    return nullptr;
}

std::vector<ScreenShots::Screen> skillsScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Keeps the order of kScreens, which decides between overlapping names. Each closure owns a
    // copy of its name and runs the lookup afresh on every call.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return skillsScreen(screen); }});
    return screens;
}
