/*
 * Shows one card's details in a popup that is filled entirely in its constructor. The parameter is
 * resolved to a table row and, for an owned card, a record; these feed the texts, the face, the
 * star glows and up to two bond rows, each drawn by a JibanItemTemp. An unsupported parameter
 * leaves the same widgets blank, so the window can still be opened and tapped away.
 * installMeirenLinks registers the window and the opener through which other views reach it.
 */
#include "view/meiren/XiangqingWindow.h"

#include "core/QORTouchEvent.h"
#include "gamevo/CardVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/CardLink.h"
#include "view/common/FeatureLinks.h"
#include "view/common/KapaiMc.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

JibanItemTemp::JibanItemTemp(const std::shared_ptr<rt::MovieClip>& art) : view(art) {
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _fnt_shuxing = ui::artChild<rt::TextField>(*art, "fnt_shuxing");
    _mc_diban1 = ui::artChild<rt::MovieClip>(*art, "mc_diban1");
}

void JibanItemTemp::show(const std::shared_ptr<models::JibanDynamicData>& bond) {
    // Without a bond the texts are left as they were, since the hidden row does not show them.
    view->setVisible(static_cast<bool>(bond));
    if (!bond) return;
    using models::JibanDynamicData;
    const bool complete = bond->hasCollect();
    // One colour for the whole bond: a single missing member turns the name, separators and
    // attribute text to FC_Buquan.
    const std::uint32_t colour = complete ? JibanDynamicData::FC_Qiquan : JibanDynamicData::FC_Buquan;
    _mc_diban1->gotoAndStop(complete ? 1 : 2);
    _fnt_name->setHtmlText(global::Util::createHtml(colour, bond->name));
    // Every piece is escaped and coloured on its own, so a card name cannot
    // change the markup; the separators and the closing text take the bond's colour.
    std::string members;
    // With members A, B and C and only B missing, A and C are drawn in FC_Qiquan and B in
    // FC_Buquan, with two separators in the bond's FC_Buquan. The separator goes before each
    // member but the first, so none trails.
    for (std::size_t i = 0; i < bond->kapaiXids.size(); ++i) {
        const std::int32_t member = bond->kapaiXids[i];
        // A member id without a card row is shown as its number, so the list keeps its full
        // length.
        const auto row = xmldata::XMLDataManager::getKapaiById(member);
        if (i > 0) members += global::Util::createHtml(colour, XiangqingWindow::Separator);
        members += global::Util::createHtml(
            bond->hasCollectByKapaiXid(member) ? JibanDynamicData::FC_Qiquan : JibanDynamicData::FC_Buquan,
            row ? row->name : std::to_string(member));
    }
    members += global::Util::createHtml(colour, global::Util::getLanguage(XiangqingWindow::TogetherText));
    _fnt_desc->setHtmlText(members);
    _fnt_shuxing->setHtmlText(
        global::Util::createHtml(colour, bond->jibanNode ? bond->jibanNode->desc_shuxing : std::string()));
}

XiangqingWindow::XiangqingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _uiStatus = ui::BarStatus::make(false, false, false);
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_level = ui::artChild<rt::TextField>(*art, "fnt_level");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _pos_kapai = ui::Position::wrap(*ui::artChild(*art, "pos_kapai"));
    _mc_jiban = ui::artChild<rt::MovieClip>(*art, "mc_jiban");
    _jiban1 =
        std::make_shared<JibanItemTemp>(ui::artChild<rt::MovieClip>(*_mc_jiban, "item_xiangqing_jiban1"));
    _jiban2 =
        std::make_shared<JibanItemTemp>(ui::artChild<rt::MovieClip>(*_mc_jiban, "item_xiangqing_jiban2"));
    _mc_kapaitexiao1 = ui::artChild<rt::MovieClip>(*art, "mc_kapaitexiao1");
    _mc_kapaitexiao2 = ui::artChild<rt::MovieClip>(*art, "mc_kapaitexiao2");
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    // Set on the window itself and before the parameter is examined, so the blank window closes by
    // a tap too; the close button gets no handler of its own here.
    addEventListener(core::QORTouchEvent::TOUCH_TAP, this, &XiangqingWindow::onTap);

    const std::any& card = _params.value();
    const auto row = cardlink::rowOf(card);
    // Finding a row is not enough: the parameter must also be an owned card or a table row, and
    // other kinds are refused.
    const bool supported = row && (cardlink::kindOf(card) == cardlink::Kind::Owned ||
                                   cardlink::kindOf(card) == cardlink::Kind::Row);
    // This branch returns before the face is made, so _kapai stays null for the window's whole
    // life.
    if (!supported) {
        lightmvc::Context::getInsance().logger().warn("card details: not a card nor a card row");
        _fnt_name->setText("");
        _fnt_level->setText("");
        _fnt_desc->setText("");
        _mc_jiban->setVisible(false);
        global::Util::adjustKapaiEffect(0, _mc_kapaitexiao1.get(), _mc_kapaitexiao2.get());
        return;
    }
    // The record's level wins over the row's: an owned card at level 12 shows "Lv.12", a bare row
    // with lv_init 1 shows "Lv.1". The cast hands to_string an integer, which keeps decimals out
    // of the text.
    const auto rec = cardlink::record(card);
    _fnt_name->setText(row->name);
    _fnt_level->setText("Lv." + std::to_string(rec ? static_cast<std::int32_t>(rec->level()) : row->lv_init));
    _fnt_desc->setText(row->desc);
    _kapai = std::make_shared<KapaiMc>();
    // Gets the parameter itself and not the row, so an owned card can still be told from a table
    // row.
    _kapai->loadData(card);
    _pos_kapai->fillWithObject(_kapai, false);

    auto* bonds = lightmvc::Context::getInjectInstance<models::JibanModel>();
    // No model, no answer and an empty list are treated alike: the whole bond area is hidden.
    const auto list = bonds ? bonds->getJibanDynamicArray(row->id) : std::nullopt;
    if (!list || list->empty()) {
        _mc_jiban->setVisible(false);
    } else {
        _mc_jiban->setVisible(true);
        // The list has at least one bond here. A single bond hides the second row, and a third or
        // later one is not shown.
        _jiban1->show(list->size() > 0 ? (*list)[0] : nullptr);
        _jiban2->show(list->size() > 1 ? (*list)[1] : nullptr);
    }
    global::Util::adjustKapaiEffect(row->star, _mc_kapaitexiao1.get(), _mc_kapaitexiao2.get());
}

XiangqingWindow::~XiangqingWindow() = default;

// The text fields are dropped in destory, after which this and shownLevel give an empty text.
std::string XiangqingWindow::shownName() const {
    return _fnt_name ? _fnt_name->text() : std::string();
}

std::string XiangqingWindow::shownLevel() const {
    return _fnt_level ? _fnt_level->text() : std::string();
}

void XiangqingWindow::onTap(rt::Event&) {
    // Keeps a further tap from closing a window that is already closed.
    if (!closed()) close();
}

// The listener goes first, so no tap can arrive while the widgets are being released, and the
// base's release comes last. The null checks cover a window without a face and a repeated call.
void XiangqingWindow::destory() {
    removeEventListener(core::QORTouchEvent::TOUCH_TAP, this, &XiangqingWindow::onTap);
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    if (_kapai) _kapai->destory();
    _kapai.reset();
    if (_pos_kapai) _pos_kapai->destory();
    _pos_kapai.reset();
    _jiban1.reset();
    _jiban2.reset();
    _fnt_name.reset();
    _fnt_level.reset();
    _fnt_desc.reset();
    _WindowBase::destory();
}

void MDI_Xiangqing::declareInjections(lightmvc::InjectDecl<MDI_Xiangqing>& d) {
    d.field("view", &MDI_Xiangqing::view);
}

std::shared_ptr<rt::TextField> MDI_Xiangqing::getJibanItem() const {
    // Null without a window, and also once the window's destory has dropped its bond rows.
    return view && view->_jiban1 ? view->_jiban1->_fnt_shuxing : nullptr;
}

void installMeirenLinks() {
    WindowLinks::add<XiangqingWindow>("XiangqingWindow");
    // whole() wraps the card or row as the single parameter, which the constructor reads back
    // through _params.value().
    FeatureLinks::instance().openCardDetails = [](const std::any& cardOrRow) {
        ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(cardOrRow))->open();
    };
}

}  // namespace view
