/*
 * Builds a window with a scrolling list and fills it with one row for each entry of the evolution
 * table. The window only creates its widgets and exposes them; the mediator, once its view is
 * injected, gives the scroller the row class and the data and wires the close button. Each row
 * then resolves its card ids to portraits and names when it is shown.
 */
#include "view/meiren/JinhuaChakanWindow.h"

#include "core/QorEvent.h"
#include "models/CardModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

JinhuaChakanWindow::JinhuaChakanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _pos_scroll = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_help"));
    // The scroller is built on the place and then added to it, so the place has to be wrapped
    // first.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll, ui::ScrollController::VERTICAL);
    _pos_scroll->addChild(_scroll);
}

JinhuaChakanWindow::~JinhuaChakanWindow() = default;

void JinhuaChakanWindow::openFor() {
    ui::WindowManager::getWindowByClass<JinhuaChakanWindow>()->open();
}

void JinhuaChakanWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    // The scroller goes before the place that holds it, and the base teardown comes last.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll) _pos_scroll->destory();
    _pos_scroll.reset();
    _WindowBase::destory();
}

Item_JinhuaChakan::~Item_JinhuaChakan() = default;

ui::GridItemClass Item_JinhuaChakan::cellClass() {
    return {ui::gridClassName(typeid(Item_JinhuaChakan)),
            [] { return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_JinhuaChakan>()); }};
}

std::string Item_JinhuaChakan::itemClassName() const {
    return "ItemJinhuachakan";
}

void Item_JinhuaChakan::initModule() {
    // The art counts from 1 and the array from 0: n = 0 takes "pos_touxiang1" and n = 3 takes
    // "pos_touxiang4".
    for (int n = 0; n < MaxCardNum; ++n)
        _pos_touxiang[n] = ui::Position::wrap(*ui::artChild(*m_mc, "pos_touxiang" + std::to_string(n + 1)));
    _fnt_name1 = ui::artChild<rt::TextField>(*m_mc, "fnt_name1");
    _fnt_name2 = ui::artChild<rt::TextField>(*m_mc, "fnt_name2");
}

void Item_JinhuaChakan::loadData(const std::any& row) {
    setData(row);
}

void Item_JinhuaChakan::setShow() {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The type has to match exactly, const included, or the row is left as it was.
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_jinhua>>(&m_data);
    if (!held || !*held || !_fnt_name1) return;
    const auto& row = **held;
    for (int n = 0; n < MaxCardNum; ++n) {
        const auto card = xmldata::XMLDataManager::getKapaiById(xmldata::jinhuaCardId(row, n + 1));
        // An id with no card row passes null in place of a portrait, so the loop still handles all
        // four places.
        _pos_touxiang[n]->fillWithObject(card ? TouxiangButton::create(*card, false) : nullptr);
    }
    // The names come from ids 1 and 4, the ends of the chain; an id that finds no card gives an
    // empty name.
    const auto first = xmldata::XMLDataManager::getKapaiById(row.card_id_1);
    const auto last = xmldata::XMLDataManager::getKapaiById(row.card_id_4);
    _fnt_name1->setText(first ? first->name : std::string());
    _fnt_name2->setText(last ? last->name : std::string());
}

// The places are destroyed and then released, while the text fields only have their references
// dropped.
void Item_JinhuaChakan::destory() {
    for (auto& place : _pos_touxiang) {
        if (place) place->destory();
        place.reset();
    }
    _fnt_name1.reset();
    _fnt_name2.reset();
    ui::Base_Item::destory();
}

void MDI_JinhuaChakan::declareInjections(lightmvc::InjectDecl<MDI_JinhuaChakan>& d) {
    d.field("view", &MDI_JinhuaChakan::view);
}

void MDI_JinhuaChakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    // The row class is set before the data, so the scroller knows what to build when the rows
    // arrive.
    view->scroller()->initItemClass(Item_JinhuaChakan::cellClass());
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_JinhuaChakan::onClose);
    std::vector<std::any> rows;
    // Each row is stored with the pointer type the table hands out, which is the type setShow
    // casts back to.
    for (const auto& row : models::CardModel::getJinhuaXmlData()) rows.emplace_back(row);
    view->scroller()->setData(rows);
}

void MDI_JinhuaChakan::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
