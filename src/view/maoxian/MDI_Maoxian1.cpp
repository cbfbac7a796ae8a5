/*
 * Connects the chapter list to the stage window. Filling the list selects a chapter, the selection
 * event brings its description, and a tap on the selected row or the start button both end in
 * start(), which opens the stage window with the chapter's id and closes this one. The started_
 * flag carries that outcome into destroy(), which picks the music by it.
 */
#include "view/maoxian/MDI_Maoxian1.h"

#include <vector>

#include "core/Music.h"
#include "core/QorEvent.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "models/MaoxianModel.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/maoxian/DaguanItem.h"
#include "view/maoxian/Maoxian1Window.h"
#include "view/maoxian/Maoxian2Window.h"

namespace view {

namespace {

// A row of another type, or an empty one, gives null instead of throwing, since the pointer form
// of any_cast is used.
std::shared_ptr<models::MaoxianDaguanData> chapterOf(const std::any& row) {
    const auto* chapter = std::any_cast<std::shared_ptr<models::MaoxianDaguanData>>(&row);
    return chapter ? *chapter : nullptr;
}

}  // namespace

void MDI_Maoxian1::declareInjections(lightmvc::InjectDecl<MDI_Maoxian1>& d) {
    d.field("view", &MDI_Maoxian1::view);
}

void MDI_Maoxian1::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    model_ = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    core::Music::play(core::Music::BattleMaoxian);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Maoxian1::onClose);
    addViewListener(*view->_btn_kaishi->container(), core::QorEvent::BUTTON_CLICK, &MDI_Maoxian1::onStart);
    // The listeners are added before showList at the end, so a selection event raised while the
    // list is first filled already finds onSelected.
    addViewListener(*view->_daguanScroll, core::QorEvent::SCROLL_SELECTED, &MDI_Maoxian1::onSelected);
    addViewListener(*view->_daguanScroll, core::QorEvent::SCROLL_TAP, &MDI_Maoxian1::onTapSelected);
    view->_daguanScroll->initClass(ui::GridItemMaxClass::of<DaguanItem>());
    if (!model_) return;
    addSignalListener(model_->activityDaguanSN, &MDI_Maoxian1::onDaguanOpened);
    showList(true);
}

void MDI_Maoxian1::destroy() {
    // The start keeps the adventure music for the stage window it opens.
    if (!started_) core::Music::play(core::Music::MC_Background);
    view = nullptr;
    model_ = nullptr;
    Mediator::destroy();
}

std::shared_ptr<ui::Button> MDI_Maoxian1::getYindaoClickButton() const {
    return view ? view->_btn_kaishi : nullptr;
}

std::shared_ptr<models::MaoxianDaguanData> MDI_Maoxian1::selectedChapter() const {
    if (!view || !view->_daguanScroll) return nullptr;
    return chapterOf(view->_daguanScroll->currentSelectedData());
}

void MDI_Maoxian1::showList(bool enterMovie) {
    const auto chapters = model_->getCurentDaguanArray();
    view->_daguanScroll->setData(std::vector<std::any>(chapters.begin(), chapters.end()), enterMovie,
                                 enterMovie);
    // The furthest open chapter: the one before the first closed chapter, the
    // last when all are open; none when the first is closed.
    int furthest = static_cast<int>(chapters.size()) - 1;
    // With chapters open, open, closed the loop stops at 2 and selects 1. With three open it never
    // stops and 2 stands. An empty list starts at -1 and selects nothing.
    for (std::size_t i = 0; i < chapters.size(); ++i)
        if (!chapters[i]->isActivite) {
            furthest = static_cast<int>(i) - 1;
            break;
        }
    // Without a selection no event would replace the description, so an older text is cleared by
    // hand.
    if (furthest >= 0)
        view->_daguanScroll->setSelectIndexOrData(furthest);
    else
        view->_fnt_desc->setText("");
}

void MDI_Maoxian1::onSelected(rt::Event& event) {
    const auto* picked = std::any_cast<ui::ScrollSelectData>(&event.data);
    const auto chapter = picked ? chapterOf(picked->data) : nullptr;
    view->_fnt_desc->setText(chapter ? chapter->desc : std::string());
}

void MDI_Maoxian1::onTapSelected(rt::Event&) {
    start();
}

void MDI_Maoxian1::onStart(rt::Event&) {
    start();
}

void MDI_Maoxian1::start() {
    global::LevelGuideManager::createFadeButtonClick("btn_kaishi");
    const auto chapter = selectedChapter();
    // Nothing may be selected, as when the first chapter is closed. Returning here leaves started_
    // false, so a later close still restores the background music.
    if (!view || !chapter) return;
    if (model_) model_->lastShowBid = chapter->id;
    // Must be set before view->close(), because destroy() reads it.
    started_ = true;
    ui::WindowManager::getWindowByClass<Maoxian2Window>(ui::WindowParams({{"bid", chapter->id}}))->open();
    // Closing unbinds this mediator: nothing of it is used afterwards.
    view->close();
}

void MDI_Maoxian1::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_Maoxian1::onDaguanOpened(std::int32_t) {
    // Setting the list clears the selection; the start needs one, so the
    // furthest open chapter is selected again, as on opening.
    showList(false);
}

}  // namespace view
