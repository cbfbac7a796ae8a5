/*
 * Shows one mail as a row of a list and opens it on a click. The list creates rows through
 * cellClass() and hands each its mail with loadData(); mail() reads it back, setShow() draws it,
 * and the view button passes it on to the mail window.
 */
#include "view/youjian/Item_YoujianWindow.h"

#include <cstdio>
#include <string>

#include "core/QorEvent.h"
#include "models/MailViewData.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/youjian/YoujianWindows.h"
#include "xmldata/XMLDataManager.h"

namespace view {

ui::GridItemClass Item_YoujianWindow::cellClass() {
    return {ui::gridClassName(typeid(Item_YoujianWindow)),
            [] { return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_YoujianWindow>()); }};
}

Item_YoujianWindow::~Item_YoujianWindow() = default;

std::string Item_YoujianWindow::itemClassName() const {
    return "Item_youjian";
}

void Item_YoujianWindow::initModule() {
    const auto& art = *m_mc;
    Btn_chakan = ui::Button::create(ui::artChild<rt::MovieClip>(art, "Btn_chakan"));
    Btn_chakan->setName("Btn_chakan");
    _pos_item = ui::Position::wrap(*ui::artChild(art, "pos_item"));
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_desc = ui::artChild<rt::TextField>(art, "fnt_desc");
    _fnt_date = ui::artChild<rt::TextField>(art, "fnt_date");
}

void Item_YoujianWindow::registerEvent() {
    addTargetEvent(*Btn_chakan->container(), core::QorEvent::BUTTON_CLICK, &Item_YoujianWindow::onChakan);
}

void Item_YoujianWindow::loadData(const std::any& mail) {
    setData(mail);
}

std::shared_ptr<models::MailViewData> Item_YoujianWindow::mail() const {
    // The pointer form of any_cast gives null, without throwing, when m_data is empty or holds
    // another type.
    const auto* held = std::any_cast<std::shared_ptr<models::MailViewData>>(&m_data);
    return held ? *held : nullptr;
}

void Item_YoujianWindow::setShow() {
    const auto held = mail();
    // A null _fnt_name means the art is not bound yet or destory() has already dropped it.
    if (!held || !_fnt_name) return;
    char id[32];
    // The id is a double; %.0f prints it without a fraction or exponent, so 1234567 names the row
    // item_youjian_1234567.
    std::snprintf(id, sizeof id, "%.0f", held->id());
    setName(std::string("item_youjian_") + id);
    _fnt_name->setHtmlText(held->mailTitle());
    _fnt_desc->setHtmlText(held->mailItemShowDesc());
    _fnt_date->setText(held->mailDate());
    const auto kind = held->typeXml();
    if (kind && !kind->image.empty())
        _pos_item->fillWithBitmapByClassName(kind->image);
    else
        _pos_item->destory();
}

void Item_YoujianWindow::onChakan(rt::Event&) {
    const auto held = mail();
    if (!held) return;
    // MDI_YoujianChakan reads the params back as exactly this shared pointer type, so another type
    // here would leave it without a mail.
    ui::WindowManager::getWindowByClass<YoujianChakanWindow>(ui::WindowParams::whole(held))->open();
}

void Item_YoujianWindow::destory() {
    // The null checks cover parts that were never bound or are already gone.
    if (Btn_chakan) Btn_chakan->destory();
    Btn_chakan.reset();
    if (_pos_item) _pos_item->destory();
    _pos_item.reset();
    _fnt_name.reset();
    _fnt_desc.reset();
    _fnt_date.reset();
    ui::Base_Item::destory();
}

}  // namespace view
