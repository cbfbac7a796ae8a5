/*
 * Lets the player choose a skill on pages or on a strip, composes it and plays the result. Page
 * and strip events are tied together by a flag that stops each from answering the other. A compose
 * press stores the chosen kind in the skill model and sends the request; the reply starts a clip,
 * and the clip's end reads the stored kind back, flies its icon and closes the window. The clip
 * pointer doubles as a busy mark from the reply until the mediator is destroyed.
 */
#include "view/dongfu/MDI_SkillHecheng.h"

#include <utility>
#include <vector>

#include "core/AnimateManager.h"
#include "core/McAnimate.h"
#include "core/QorEvent.h"
#include "global/Util.h"
#include "models/ItemModel.h"
#include "models/JudgeResult.h"
#include "models/SkillModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/ItemMc.h"
#include "view/common/Util.h"
#include "view/dongfu/GrowthFlights.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "xmldata/XMLDataManager.h"

namespace view {

void MDI_SkillHecheng::declareInjections(lightmvc::InjectDecl<MDI_SkillHecheng>& d) {
    d.field("view", &MDI_SkillHecheng::view)
        .field("itemModel", &MDI_SkillHecheng::itemModel)
        .field("skillModel", &MDI_SkillHecheng::skillModel);
}

void MDI_SkillHecheng::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = view;
    if (!window) return;
    // The list is read once: the window does not follow later changes.
    std::vector<SkillKind> kinds;
    if (itemModel)
        for (const auto& kind : itemModel->getShowSkillXmlArray()) kinds.push_back(kind);
    auto& pages = *window->_pageScrollController;
    auto& strip = *window->_scrollController;
    // Listening starts before the pages are filled and index 0 is chosen, so that first selection
    // already passes through onPage and onStrip.
    addViewListener(pages, core::QorEvent::TAB_SELECT, &MDI_SkillHecheng::onPage);
    addViewListener(strip, core::QorEvent::SCROLL_SELECTED, &MDI_SkillHecheng::onStrip);
    pages.registerProgressManager(std::make_shared<ui::ProgressManager>(nullptr, window->_fnt_num));
    // A page's compose button is made with the page, as it comes in reach.
    window->setOnPageBuilt([this](Item_Hecheng_SkillHecheng& page) {
        addViewListener(*page._btn_hecheng->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_SkillHecheng::onHecheng);
    });
    window->fill(kinds);
    // With no kinds there is no index 0 to choose, so the strip is left alone.
    if (!kinds.empty()) strip.setSelectIndexOrData(0);
    window->_mc_hecheng->gotoAndStop(1);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_SkillHecheng::onClose);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_SkillHecheng::onMessage);
}

void MDI_SkillHecheng::destroy() {
    stopMovie();
    // The callback captures this object, so it is taken off the window before the mediator goes.
    if (view) view->setOnPageBuilt(nullptr);
    Mediator::destroy();
}

void MDI_SkillHecheng::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_SkillHecheng::onPage(rt::Event& event) {
    const auto* selected = std::any_cast<ui::TabSelectData>(&event.data);
    if (!selected || !selected->item || !view) return;
    // The index is recorded and the nearby pages are built even when the strip caused the change;
    // only the step back to the strip is skipped then.
    current_ = selected->index;
    view->buildAround(current_);
    if (syncing_) return;
    // Moving the strip can raise its own selection event, and the flag makes onStrip ignore it.
    // Going from page 2 to 3 sets current_ to 3, moves the strip from 2 to 3, and the strip's
    // event ends there instead of moving the pages again.
    syncing_ = true;
    auto& strip = *view->_scrollController;
    if (strip.currentSelectedIndex() != current_) strip.setSelectIndexOrData(current_);
    syncing_ = false;
}

// The reverse direction: the page event raised by setShowIndex finds the flag set, updates
// current_ and leaves the strip as it is.
void MDI_SkillHecheng::onStrip(rt::Event& event) {
    const auto* selected = std::any_cast<ui::ScrollSelectData>(&event.data);
    if (!selected || !view || syncing_) return;
    syncing_ = true;
    view->_pageScrollController->setShowIndex(selected->index);
    syncing_ = false;
}

void MDI_SkillHecheng::onHecheng(rt::Event& event) {
    // While a clip exists a further press does nothing, so no second compose is sent during the
    // movie.
    if (!view || !skillModel || movie_) return;
    // The page whose button was pressed.
    SkillKind kind;
    // One handler serves all pages, so the page is found by asking which button holds the event's
    // target. If none does, kind stays null and the press is dropped.
    for (const auto& page : view->pages())
        if (page->_btn_hecheng && page->_btn_hecheng->holdsTarget(event)) kind = page->data();
    if (!kind) return;
    const models::JudgeResult check = models::SkillModel::couldHecheng(*kind);
    if (!check.success) {
        if (check.desc && !check.desc->empty()) global::Util::flow(*check.desc);
        return;
    }
    // Stored before sending, because onMovieEnd takes the icon's kind from here and not from the
    // reply.
    skillModel->cacheSkillNode = kind;
    skillModel->skillHecheng(kind->id);
}

void MDI_SkillHecheng::onMessage(const std::string& handler) {
    auto* window = view;
    if (!window) return;
    // Tested before the busy check, so the window closes on this reply even while the clip plays.
    if (handler == net::C2SEmitter::REQ_RobUserHandler) {
        window->close();
        return;
    }
    // A second compose reply during the clip is ignored; otherwise it would replace movie_ while
    // the first clip was still on the runner.
    if (handler != net::C2SEmitter::REQ_SkillComposeUpgradeHandler || movie_) return;
    window->setMouseChildren(false);
    // The target is home's skill drawer, read now; over another main scene
    // no icon flies, but the movie still plays and the window still closes.
    std::optional<rt::Rectangle> to;
    if (const auto home = growth::openHome())
        if (const auto label = home->skillLabel()) to = growth::stageBounds(*label);
    rt::Rectangle from;
    // The start is the selected page's slot. If current_ lies outside the pages, from stays a
    // default rectangle.
    const auto& pages = window->pages();
    if (current_ >= 0 && static_cast<std::size_t>(current_) < pages.size())
        from = growth::stageBounds(*pages[static_cast<std::size_t>(current_)]->pos_zhaungbei());
    window->_mc_hecheng->gotoAndStop(1);
    core::AnimateOptions options;
    // The completion holds only a weak pointer, so the clip does not keep the mediator alive, and
    // it does nothing if the mediator has gone. Both rectangles are copied in as measured at the
    // start.
    const std::weak_ptr<lightmvc::Mediator> weak = weak_from_this();
    options.onComplete = [weak, from, to](core::_AnimateBase&) {
        if (const auto self = std::static_pointer_cast<MDI_SkillHecheng>(weak.lock()))
            self->onMovieEnd(from, to);
    };
    movie_ = std::make_shared<core::McAnimate>(window->_mc_hecheng, MovieMs, std::move(options));
    core::AnimateManager::push(movie_);
}

void MDI_SkillHecheng::onMovieEnd(const rt::Rectangle& from, const std::optional<rt::Rectangle>& to) {
    const auto kind = skillModel ? skillModel->cacheSkillNode : nullptr;
    // The icon needs both a stored kind and a target; the close below happens with or without it.
    if (kind && to) {
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*kind);
        Util::fly(icon, from, *to);
    }
    if (view) view->close();
}

// Can be called with no clip or twice, since movie_ is reset at the end. It is removed from the
// runner before being destroyed, so the runner no longer holds it by then.
void MDI_SkillHecheng::stopMovie() {
    if (!movie_) return;
    // Off the runner without its completion; the clip goes with the window.
    core::AnimateManager::remove(movie_.get(), true);
    movie_->destory();
    movie_.reset();
}

}  // namespace view
