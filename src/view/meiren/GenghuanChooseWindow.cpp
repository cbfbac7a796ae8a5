#include "view/meiren/GenghuanChooseWindow.h"

#include <any>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/meiren/ZhuangbeiChooseItem.h"

namespace view {

namespace {

std::int32_t slotOf(const models::CardData& card, const std::string& type) {
    if (!card.cardVo) return -1;
    if (type == models::EquipModel::TP_Wuqi) return card.cardVo->wuqiId();
    if (type == models::EquipModel::TP_Yishan) return card.cardVo->yishanId();
    if (type == models::EquipModel::TP_Shoushi) return card.cardVo->shoushiId();
    return -1;
}

}  // namespace

void GenghuanChooseWindow::openFor(const std::string& type, std::shared_ptr<models::CardData> card) {
    ui::WindowManager::getWindowByClass<GenghuanChooseWindow>(
        ui::WindowParams({{TYPE, type}, {CARD, std::move(card)}}))
        ->open();
}

GenghuanChooseWindow::GenghuanChooseWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_xiezai = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_xiezai"));
    _pos_scroll = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_zhuangbei"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll, ui::ScrollController::VERTICAL);
    _pos_scroll->addChild(_scroll);
    _scroll->initItemClass(ui::GridItemClass::of<ZhuangbeiChooseItem>());
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &GenghuanChooseWindow::onClose);
    _btn_xiezai->addEventListener(core::QorEvent::BUTTON_CLICK, this, &GenghuanChooseWindow::onUnload);

    if (const auto* type = _params.get<std::string>(TYPE)) type_ = *type;
    if (const auto* card = _params.get<std::shared_ptr<models::CardData>>(CARD)) card_ = *card;
    auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    if (cards) cards->cacheCardData = card_;
    std::vector<std::any> rows;
    if (auto* equips = lightmvc::Context::getInjectInstance<models::EquipModel>())
        for (const auto& piece : equips->getEquipsByType(type_)) rows.emplace_back(piece);
    _scroll->setData(rows);
    net::S2CHanlder::instance().message_SN.add(this, &GenghuanChooseWindow::onMessage);
    listening_ = true;
}

GenghuanChooseWindow::~GenghuanChooseWindow() {
    if (listening_)
        if (auto* replies = net::S2CHanlder::existing())
            replies->message_SN.remove(this, &GenghuanChooseWindow::onMessage);
}

void GenghuanChooseWindow::onClose(rt::Event&) {
    close();
}

void GenghuanChooseWindow::onUnload(rt::Event&) {
    const std::int32_t worn = card_ ? slotOf(*card_, type_) : -1;
    if (worn < 0) {
        close();
        return;
    }
    net::C2SEmitter::xiezaiEquip(card_->cid, worn);
}

void GenghuanChooseWindow::onMessage(const std::string& handler) {
    if (handler == net::C2SEmitter::REQ_CardArmEquiphandler) {
        global::Util::flow(ArmTip, global::Util::getLanguage(type_));
        close();
    } else if (handler == net::C2SEmitter::REQ_CardRemoveEquipHandler) {
        global::Util::flow(RemoveTip, global::Util::getLanguage(type_));
        close();
    }
}

void GenghuanChooseWindow::destory() {
    if (listening_) {
        listening_ = false;
        if (auto* replies = net::S2CHanlder::existing())
            replies->message_SN.remove(this, &GenghuanChooseWindow::onMessage);
    }
    for (auto* button : {&_btn_close, &_btn_xiezai}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll) _pos_scroll->destory();
    _pos_scroll.reset();
    card_.reset();
    _WindowBase::destory();
}

}  // namespace view
