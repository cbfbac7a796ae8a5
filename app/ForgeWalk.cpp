/*
 * Lays out the walk through the forge and the skill compose, and finds the display object behind
 * each screen name it waits for. forgeScreen tries the material list, the lit stage and the flying
 * icons first, then the compose window, and the forge last, so a window on top is not mistaken for
 * the one beneath. The flights and the refusal are brief and look alike from outside, so they
 * answer only while MainShellWalk::awaited() names them; the other screens answer whenever they
 * show.
 */
#include "ForgeWalk.h"

#include "lightmvc/Context.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/common/ItemMc.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/MDI_Dazao.h"
#include "view/dongfu/MDI_SkillHecheng.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/zhuangbei/CailiaoListWindow.h"

namespace {

// The brief screens and those that cover others stand before the plain pages, which can still
// match underneath: the forge window, for one, stays open while its refusal shows.
constexpr const char* kScreens[] = {"material-sources-stage",
                                    "material-sources",
                                    "forge-flight",
                                    "skill-compose-flight",
                                    "forge-short",
                                    "forge-accessory",
                                    "forge-page2",
                                    "forge",
                                    "skill-compose-missing",
                                    "skill-compose-page3",
                                    "skill-compose"};

// An icon at exactly 240 counts as on its way, one at 239 does not yet.
constexpr double kMidFlightX = 240;

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// The float layer while an icon flies on it, once the icon is on its way:
// both flights start on the window's left and end at a drawer on the right.
std::shared_ptr<rt::DisplayObject> flight() {
    // The answer is the whole layer, not the icon, and just its direct children of class ItemMc
    // are looked at, so a floating text does not pass for a flight.
    const auto& layer = ui::LayerController::instance().floatLayer();
    if (!layer) return nullptr;
    for (const auto& child : layer->children())
        if (std::dynamic_pointer_cast<view::ItemMc>(child) && child->x() >= kMidFlightX) return layer;
    return nullptr;
}

// The floating text over the windows, while one shows.
bool floatingText() {
    // Any child of the scene will do, so the caller must know which tap the text belongs to.
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// Every icon in place: the compose shows one page and one strip cell per
// kind, more icons at once than the stand-in serves in parallel.
bool iconsLoaded() {
    // Queued pictures count as well as those under way, and with no cache at all the icons are
    // taken as in place.
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

}  // namespace

// Going to the stage leaves the forge for the map, hence the second trip by home and the equipment
// drawer. The wait for "forge" after it makes sure the first weapon is on show before the forge
// button is tapped, as that button acts on the current recipe.
std::vector<MainShellWalk::Step> forgeWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // The compose taps must agree with the page indices in forgeScreen: kind 2002 is awaited on
    // page index 2 and kind 2003 on index 1, before 1014 brings back the first page to be
    // composed. Each flight gets 60 frames to end before the next tap.
    return {
        {K::Tap, "home for the forge", "btn_dongfu", 0},
        {K::WaitShown, "home before the forge", "home", 0},
        {K::WaitFrames, "home before the forge shown", "", settle},
        {K::Tap, "open the equipment drawer", "mc_zhaungbei.btn_1", 0},
        {K::WaitFrames, "equipment drawer open", "", 20},
        {K::Tap, "open the forge", "mc_zhaungbei.btn_2", 0},
        {K::WaitShown, "forge on its weapons", "forge", 0},
        {K::WaitFrames, "forge shown", "", settle},
        {K::Swipe, "to the second weapon", "item_dazao_2001", 0},
        {K::WaitShown, "second weapon", "forge-page2", 0},
        {K::WaitFrames, "second weapon shown", "", settle},
        {K::Tap, "the accessories", "WindowDazao.btn_shoushi", 0},
        {K::WaitShown, "forge accessories", "forge-accessory", 0},
        {K::WaitFrames, "forge accessories shown", "", settle},
        {K::Tap, "forge the short accessory", "SceneDazao.btn_dazao", 0},
        {K::WaitShown, "the refusal", "forge-short", 0},
        {K::WaitFrames, "the refusal shown", "", 45},
        {K::Tap, "the weapons again", "WindowDazao.btn_wuqi", 0},
        {K::WaitFrames, "the weapons shown again", "", settle},
        {K::Tap, "the first material's sources", "item_dazao_2001.mc_cailiao1", 0},
        {K::WaitShown, "the material's sources", "material-sources", 0},
        {K::WaitFrames, "the material's sources shown", "", settle},
        {K::Tap, "go to its first stage", "item_cailiao_1001.btn_qianwang", 0},
        {K::WaitShown, "the stage lit on its map", "material-sources-stage", 0},
        {K::WaitFrames, "the stage lit shown", "", 60},
        {K::Tap, "home for the forge again", "btn_dongfu", 0},
        {K::WaitShown, "home before the forge again", "home", 0},
        {K::WaitFrames, "home before the forge again shown", "", settle},
        {K::Tap, "open the equipment drawer again", "mc_zhaungbei.btn_1", 0},
        {K::WaitFrames, "equipment drawer open again", "", 20},
        {K::Tap, "open the forge again", "mc_zhaungbei.btn_2", 0},
        {K::WaitShown, "forge on its weapons again", "forge", 0},
        {K::WaitFrames, "forge shown again", "", settle},
        {K::Tap, "forge the first weapon", "SceneDazao.btn_dazao", 0},
        {K::WaitShown, "the forged weapon flies", "forge-flight", 0},
        {K::WaitFrames, "the flight ends", "", 60},
        {K::Tap, "open the skill drawer", "mc_dazao.btn_1", 0},
        {K::WaitFrames, "skill drawer open", "", 20},
        {K::Tap, "open the skill compose", "mc_dazao.btn_2", 0},
        // Its icons come in over the stand-in's few connections.
        {K::WaitShown, "skill compose", "skill-compose", 3000},
        {K::WaitFrames, "skill compose shown", "", settle},
        {K::Tap, "the third kind", "item_skill_hecheng_2002", 0},
        {K::WaitShown, "the third page", "skill-compose-page3", 0},
        {K::WaitFrames, "the third page shown", "", settle},
        {K::Tap, "the kind short of a fragment", "item_skill_hecheng_2003", 0},
        {K::WaitShown, "a fragment missing", "skill-compose-missing", 0},
        {K::WaitFrames, "a fragment missing shown", "", settle},
        {K::Tap, "the kind to compose", "item_skill_hecheng_1014", 0},
        {K::WaitFrames, "the first page again", "", settle},
        {K::Tap, "compose", "btn_hecheng", 0},
        {K::WaitShown, "the composed skill flies", "skill-compose-flight", 0},
        {K::WaitFrames, "the flight ends", "", 60},
    };
}

// The order of the checks is part of the result: each window test below takes over all the names
// that reach it.
std::shared_ptr<rt::DisplayObject> forgeScreen(const std::string& screen) {
    const bool awaited = MainShellWalk::awaited() == screen;
    if (screen == "material-sources")
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::CailiaoListWindow>();
    if (screen == "material-sources-stage") {
        // The map scene a source's go opened, with that stage flashing; the
        // last row slides in last, so the scene has settled once it rests.
        auto* scene = view::Wnd_QiyuScene::openScene();
        if (!scene || scene->guanqiaItems().empty()) return nullptr;
        // One stage with its flash visible is enough to know the map was opened for it. Without
        // one the map was reached some other way and is not this screen.
        for (const auto& item : scene->guanqiaItems())
            if (item && item->flashClip() && item->flashClip()->visible())
                return scene->guanqiaItems().back();
        return nullptr;
    }
    // Both flights use the same lookup and give the same layer, so the awaited name is all that
    // tells them apart.
    if (screen == "forge-flight" || screen == "skill-compose-flight") return awaited ? flight() : nullptr;
    // While the compose is open, each name that gets here is settled in this block. A forge name
    // then gives nullptr, even with the forge still open below.
    if (const auto compose = opened<view::SkillHechengWindow>()) {
        // The plunder's list over it is another screen.
        if (view::WindowLinks::isOpen("LueduoWindow")) return nullptr;
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_SkillHecheng>();
        if (!mediator) return nullptr;
        // The page on show, which settles once the pager rests (the movie
        // over it is still that screen).
        const int page = mediator->currentIndex();
        // The index comes from the mediator and the pages from the window, and the two need not be
        // ready together, so the index is checked against this list before use.
        const auto& pages = compose->pages();
        if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) return nullptr;
        const auto shown = pages[static_cast<std::size_t>(page)];
        // Just the first page also waits for its pictures; the later pages come after that wait in
        // the walk.
        if (screen == "skill-compose") return page == 0 && iconsLoaded() ? shown : nullptr;
        if (screen == "skill-compose-missing") return page == 1 ? shown : nullptr;
        if (screen == "skill-compose-page3") return page == 2 ? shown : nullptr;
        return nullptr;
    }
    const auto forge = opened<view::DazaoWindow>();
    // The material sources over it are another screen.
    if (!forge || view::WindowLinks::isOpen("CailiaoListWindow")) return nullptr;
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Dazao>();
    // The tab is told by comparing this pointer with the window's two scenes, so no index or name
    // of the tab is needed.
    const view::DazaoScene* page = forge->currentScene();
    if (!mediator || !page) return nullptr;
    // Comes before the recipe is looked at, because the screen is the whole window with the text
    // over it, whichever recipe was refused.
    if (screen == "forge-short") return awaited && floatingText() ? forge : nullptr;
    // The recipe on show, which settles once the pager rests.
    const auto shown = page->currentItem;
    if (!shown) return nullptr;
    // On the accessories any recipe will do; on the weapons the pager's index decides below.
    if (screen == "forge-accessory") return page == forge->_shoushiScene.get() ? shown : nullptr;
    if (page != forge->_wuqiScene.get()) return nullptr;
    // This is the page the pager is heading for, so it changes before the easing ends: after the
    // swipe it reads 1 and "forge-page2" answers, while "forge" needs 0.
    const int index = page->pager()->_target_index;
    if (screen == "forge-page2") return index == 1 ? shown : nullptr;
    if (screen == "forge") return index == 0 ? shown : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> forgeScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The name is copied into a string held by the closure, and forgeScreen looks afresh at each
    // call.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return forgeScreen(screen); }});
    return screens;
}
