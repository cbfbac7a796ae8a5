/*
 * Decides whether a card may be levelled up or evolved, then takes it to the matching tab of the
 * heroine scene. Both operations first check the card and its table row, float a tip for a refusal
 * by rule, and hand over last. Their level tests are opposites: levelUp needs a level below the
 * cap, evolve one at or above it, so a card passes at most one of them.
 */
#include "view/meiren/CardOps.h"

#include <string>

#include "core/CoreViewEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/tables/CardTables.h"

namespace view::cardops {

namespace {

// The label by which the main shell jumps to the heroine scene.
constexpr const char* MeirenSceneLabel = "Label_MeirenScene";

// Returns the scene that is already open, without using the tab; the callers' goto call does the
// switching then. Otherwise it dispatches the jump and looks again at once, so the result is null
// unless the scene is open by the time the dispatch returns.
std::shared_ptr<Wnd_MeirenScene> openScene(int tab) {
    auto& scenes = ui::WindowManager_New::getInstance();
    auto scene = std::dynamic_pointer_cast<Wnd_MeirenScene>(
        scenes.getCurrentWindowOpened(ui::WindowManager_New::MeirenSceneWindow));
    if (scene) return scene;
    core::CoreViewEvent event(core::CoreViewEvent::JumpScene,
                              {{"scene", std::string(MeirenSceneLabel)}, {"label", tab}});
    lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(event);
    return std::dynamic_pointer_cast<Wnd_MeirenScene>(
        scenes.getCurrentWindowOpened(ui::WindowManager_New::MeirenSceneWindow));
}

}  // namespace

bool levelUp(const std::shared_ptr<models::CardData>& card) {
    if (!card) return false;
    const auto row = card->cardXml();
    if (!row) return false;
    if (card->level() >= row->lv_max) {
        global::Util::flow(MaxLevelTip);
        return false;
    }
    // The result tells that the card was accepted: it is true even when no scene could be obtained
    // and the hand-over was skipped.
    if (const auto scene = openScene(Wnd_MeirenScene::ShengjiLabel)) scene->gotoShengjiPanel(card);
    return true;
}

bool evolve(const std::shared_ptr<models::CardData>& card) {
    if (!card) return false;
    const auto row = card->cardXml();
    if (!row) return false;
    if (row->promote_id == 0) {
        global::Util::flow(CannotEvolveTip);
        return false;
    }
    // At level 30 with a cap of 40 the tip receives 30 and 40 and the card is refused; at level 40
    // it goes through.
    if (card->level() < row->lv_max) {
        global::Util::flow(BelowCapTip, card->level(), row->lv_max);
        return false;
    }
    if (const auto scene = openScene(Wnd_MeirenScene::JinhuaLabel)) scene->gotoJinhuaPanel(card);
    return true;
}

void details(const std::any& cardOrRow) {
    ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(cardOrRow))->open();
}

}  // namespace view::cardops
