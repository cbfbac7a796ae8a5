#include "EventWalk.h"

#include <cmath>

#include "lightmvc/Context.h"
#include "models/HuodongControlModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "ui/Base_Item.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/huodong/HuodongWindows.h"
#include "view/huodong/IHuodongItem.h"
#include "view/huodong/MDI_HuodongNew.h"
#include "xmldata/tables/EventTables.h"

namespace {

constexpr const char* kScreens[] = {"event-worship-reward", "event-hub-last", "event-worship",
                                    "event-stamina-claimed", "event-hub"};
constexpr const char* kIconPrefix = "event-icon-";

// The floating text over the windows, while one shows.
bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The home carousel's event cell while it is the page shown and at rest.
std::shared_ptr<rt::DisplayObject> eventCell() {
    auto scene = std::dynamic_pointer_cast<view::Wnd_DongfuScene>(
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::DongfuSceneWindow));
    if (!scene || !scene->pageController() || ui::WindowManager::hasWindowOpen()) return nullptr;
    const auto& cells = scene->huodongItems();
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->itemClassName() == "ItemHuodong2") {
            const auto& pager = *scene->pageController();
            const bool atRest =
                std::abs(cells[i]->localToGlobal({0, 0}).x - pager.localToGlobal({0, 0}).x) < 0.5;
            return pager._target_index == static_cast<int>(i) && atRest ? cells[i] : nullptr;
        }
    return nullptr;
}

// The hub's icon cell of an event type.
std::shared_ptr<rt::DisplayObject> iconOf(const std::string& type) {
    const auto hub = ui::WindowManager::getCurrentOpenedWindowByClass<view::HuodongNewWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_HuodongNew>();
    if (!hub || !mediator || !hub->_iconScroll) return nullptr;
    const auto& shown = mediator->shownEntries();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->xml && shown[i]->xml->type == type)
            return hub->_iconScroll->getRealyItemByIndex(static_cast<int>(i));
    return nullptr;
}

}  // namespace

std::vector<MainShellWalk::Step> eventWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // The carousel turns a page every few seconds: the event cell comes round within a minute.
    constexpr int carousel = 1800;
    return {
        {K::Tap, "home for the events", "btn_dongfu", 0},
        {K::WaitShown, "home before the events", "home", 0},
        {K::WaitFrames, "home before the events shown", "", settle},
        {K::WaitShown, "the carousel's event cell", "event-cell", carousel},
        {K::Tap, "open the event hub", "event-cell", 0},
        {K::WaitShown, "event hub", "event-hub", 0},
        {K::WaitFrames, "event hub shown", "", settle},
        {K::Tap, "claim stamina", "ItemHuodongTili.btn_lingqu1", 0},
        {K::WaitShown, "stamina claimed", "event-stamina-claimed", 0},
        {K::WaitFrames, "stamina claimed shown", "", 45},
        {K::Tap, "the worship's icon", "event-icon-canbai", 0},
        {K::WaitShown, "worship page", "event-worship", 0},
        {K::WaitFrames, "worship page shown", "", settle},
        {K::Tap, "worship", "ItemHuodongCanbai.btn_chongxing", 0},
        {K::WaitShown, "worship reward", "event-worship-reward", 0},
        {K::WaitFrames, "worship reward shown", "", settle},
        {K::Tap, "close the reward", "btn_close", 0},
        {K::WaitFrames, "reward closed", "", 15},
        {K::Tap, "back to the stamina page", "event-icon-tili", 0},
        {K::WaitFrames, "stamina page again", "", settle},
        {K::Tap, "to the last page", "WindowHuodongNew.btn_right", 0},
        {K::WaitShown, "the last page", "event-hub-last", 0},
        {K::WaitFrames, "the last page shown", "", settle},
        {K::Tap, "close the hub", "WindowHuodongNew.btn_close", 0},
        {K::WaitFrames, "hub closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> eventScreen(const std::string& screen) {
    if (screen == "event-cell") return eventCell();
    if (screen.rfind(kIconPrefix, 0) == 0) return iconOf(screen.substr(std::string(kIconPrefix).size()));
    const auto hub = ui::WindowManager::getCurrentOpenedWindowByClass<view::HuodongNewWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_HuodongNew>();
    if (!hub || !mediator || mediator->pages().empty()) return nullptr;
    if (screen == "event-worship-reward")
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    if (ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>()) return nullptr;
    const int index = mediator->currentIndex();
    if (index < 0 || index >= static_cast<int>(mediator->pages().size())) return nullptr;
    const auto& page = mediator->pages()[static_cast<std::size_t>(index)];
    const auto* item = dynamic_cast<const view::IHuodongItem*>(page.get());
    const std::string type = item ? item->type() : std::string();
    const bool awaited = MainShellWalk::awaited() == screen;
    // The walk's two moments, while awaited; then the page shown.
    if (screen == "event-hub-last") return awaited && index == mediator->MaxItemNum - 1 ? page : nullptr;
    if (screen == "event-stamina-claimed")
        return awaited && type == models::HuodongControlModel::HuodongType_Tili && floatingText() ? page
                                                                                                  : nullptr;
    if (screen == "event-worship")
        return type == models::HuodongControlModel::HuodongType_Canbai ? page : nullptr;
    if (screen == "event-hub") return page;
    return nullptr;
}

std::vector<ScreenShots::Screen> eventScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return eventScreen(screen); }});
    return screens;
}
