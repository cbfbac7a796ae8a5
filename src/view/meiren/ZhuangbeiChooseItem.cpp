/*
 * Lets the player put a listed piece of equipment on the card cached in the card model. loadData
 * keeps the piece and fills the face; a click on the button then sends the equip request, at once
 * for an unworn piece and after a confirmed alert for a worn one.
 */
#include "view/meiren/ZhuangbeiChooseItem.h"

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipData.h"
#include "net/C2SEmitter.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"

namespace view {

namespace {

// The card id to dress: the cached card's, none without one.
std::optional<double> cachedCardId() {
    const auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    if (!cards || !cards->cacheCardData) return std::nullopt;
    return cards->cacheCardData->cid;
}

void dress(std::int32_t pieceId) {
    // The card is looked up when the request is sent, so a confirmed alert dresses the card cached
    // at that moment, and nothing is sent if there is none.
    if (const auto cid = cachedCardId()) net::C2SEmitter::zhuanbeiEquip(*cid, pieceId);
}

}  // namespace

ZhuangbeiChooseItem::ZhuangbeiChooseItem() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    face = EquipRowFace::wrap(*art);
    btn_choose = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_choose"));
    btn_choose->setName("btn_choose");
    addViewListener(*btn_choose->container(), core::QorEvent::BUTTON_CLICK, &ZhuangbeiChooseItem::onChoose);
}

ZhuangbeiChooseItem::~ZhuangbeiChooseItem() = default;

std::string ZhuangbeiChooseItem::wearerName() const {
    return data_ ? equipWearerName(*data_) : std::string();
}

void ZhuangbeiChooseItem::loadData(const std::any& view) {
    const auto* held = std::any_cast<std::shared_ptr<models::EquipData>>(&view);
    // A value of another type, a null piece or a face already released leaves the row unchanged.
    if (!held || !*held || !face.name) return;
    data_ = *held;
    // Named by its piece, so a player's road can find the row.
    setName("item_genghuan_" + std::to_string(data_->id));
    face.show(*data_);
}

void ZhuangbeiChooseItem::onChoose(rt::Event&) {
    // Without a cached card the click ends here, before any alert is raised.
    if (!data_ || !cachedCardId()) return;
    const std::int32_t pieceId = data_->id;
    if (!data_->isWorn()) {
        dress(pieceId);
        return;
    }
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(ChangeAsk, wearerName())}));
    // The handler copies the piece id and does not touch the row, which may be refilled or
    // destroyed while the alert is open.
    alert->addEventListener(core::QorEvent::ALERT_OK, [pieceId](rt::Event&) { dress(pieceId); });
    alert->open();
}

void ZhuangbeiChooseItem::destory() {
    if (btn_choose) btn_choose->destory();
    btn_choose.reset();
    face.destory();
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
