#include "view/meiren/ZhuangbeiChooseItem.h"

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipData.h"
#include "net/C2SEmitter.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/ItemMc.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// The card id to dress: the cached card's, none without one.
std::optional<double> cachedCardId() {
    const auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    if (!cards || !cards->cacheCardData) return std::nullopt;
    return cards->cacheCardData->cid;
}

void dress(std::int32_t pieceId) {
    if (const auto cid = cachedCardId()) net::C2SEmitter::zhuanbeiEquip(*cid, pieceId);
}

}  // namespace

ZhuangbeiChooseItem::ZhuangbeiChooseItem() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _fnt_lv = ui::artChild<rt::TextField>(*art, "fnt_lv");
    _fnt_shuxing = ui::artChild<rt::TextField>(*art, "fnt_shuxing");
    _fnt_kapai = ui::artChild<rt::TextField>(*art, "fnt_kapai");
    _pos_zhuangbei = ui::Position::wrap(*ui::artChild(*art, "pos_zhuangbei"));
    btn_choose = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_choose"));
    btn_choose->setName("btn_choose");
    addViewListener(*btn_choose->container(), core::QorEvent::BUTTON_CLICK, &ZhuangbeiChooseItem::onChoose);
}

ZhuangbeiChooseItem::~ZhuangbeiChooseItem() = default;

std::string ZhuangbeiChooseItem::wearerName() const {
    if (!data_ || !data_->isWorn() || !data_->equipVO) return {};
    const auto wearer = gamevo::GameVOManager::getInstance().getCardVOByid(data_->equipVO->cardId());
    const auto row = wearer ? xmldata::XMLDataManager::getKapaiById(wearer->xid()) : nullptr;
    return row ? row->name : std::string();
}

void ZhuangbeiChooseItem::loadData(const std::any& view) {
    const auto* held = std::any_cast<std::shared_ptr<models::EquipData>>(&view);
    if (!held || !*held || !_fnt_name) return;
    data_ = *held;
    const auto& row = data_->equipXml;
    _fnt_name->setText(row ? row->name : std::string());
    _fnt_desc->setText(row ? row->desc : std::string());
    _fnt_lv->setText(data_->equipEnhanceXml ? data_->equipEnhanceXml->desc : std::string());
    std::string stat;
    if (row) {
        if (row->atk > 0)
            stat = global::Util::getLanguage("攻击增加", data_->atk);
        else if (row->hp > 0)
            stat = global::Util::getLanguage("血量增加", data_->hp);
        else if (row->def > 0)
            stat = global::Util::getLanguage("防御增加", data_->def);
        else if (row->speed > 0)
            stat = global::Util::getLanguage("速度增加", data_->speed);
    }
    _fnt_shuxing->setText(stat);
    _fnt_kapai->setText(data_->isWorn() ? global::Util::getLanguage(WornText, wearerName()) : std::string());
    if (row) {
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*row);
        // The icon clip has the place's size; its picture may arrive later.
        _pos_zhuangbei->fillWithObject(icon, false);
    }
}

void ZhuangbeiChooseItem::onChoose(rt::Event&) {
    if (!data_ || !cachedCardId()) return;
    const std::int32_t pieceId = data_->id;
    if (!data_->isWorn()) {
        dress(pieceId);
        return;
    }
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(ChangeAsk, wearerName())}));
    alert->addEventListener(core::QorEvent::ALERT_OK, [pieceId](rt::Event&) { dress(pieceId); });
    alert->open();
}

void ZhuangbeiChooseItem::destory() {
    if (btn_choose) btn_choose->destory();
    btn_choose.reset();
    if (_pos_zhuangbei) _pos_zhuangbei->destory();
    _pos_zhuangbei.reset();
    _fnt_name.reset();
    _fnt_desc.reset();
    _fnt_lv.reset();
    _fnt_shuxing.reset();
    _fnt_kapai.reset();
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
