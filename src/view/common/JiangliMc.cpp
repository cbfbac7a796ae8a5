/*
 * Turns one reward row into a caption and an icon, with the row's key choosing the table and the
 * caption style. load first works everything out in local variables, then changes the listener,
 * the text and the picture together. Only a card gets a tap listener; its id is kept so that
 * onCardTap can look up the table row and hand it to the link that opens the details.
 */
#include "view/common/JiangliMc.h"

#include "core/QORTouchEvent.h"
#include "global/Util.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "util/ListenerAddProxy.h"
#include "util/ResourceConst.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using util::ResourceConst;
using xmldata::XMLDataManager;

std::string times(std::int32_t n) {
    return "x" + std::to_string(n);
}

// "N x n" always.
std::string withCount(const std::string& name, const models::RewardRow& row) {
    return name + " " + times(row.num);
}

// "N x n" when n is above 1, else the name alone (a row without a count
// carries 0).
std::string withCountAbove1(const std::string& name, const models::RewardRow& row) {
    // A num of 3 gives the name followed by "x3"; 1 or 0 gives the name alone.
    return row.num > 1 ? name + " " + times(row.num) : name;
}

}  // namespace

JiangliMc::JiangliMc() : _proxy(std::make_unique<util::ListenerAddProxy>()) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_jiangli = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_jiangli"));
    _pos_jiangli = ui::Position::wrap(*ui::artChild(*art, "pos_jiangli"));
}

JiangliMc::~JiangliMc() = default;

void JiangliMc::loadData(const std::any& row) {
    // The pointer form of any_cast gives null for another type or an empty value, so such data is
    // ignored instead of throwing.
    if (const auto* reward = std::any_cast<models::RewardRow>(&row)) load(*reward);
}

JiangliMc& JiangliMc::load(const models::RewardRow& row) {
    if (!_fnt_jiangli) return *this;
    // Kept for data(), whatever the key turns out to be.
    data_ = row;
    const std::string& key = row.key;
    std::string caption;
    std::shared_ptr<rt::DisplayObject> icon;
    bool autoDestory = false;
    std::int32_t tapCard = 0;
    // Sets the caption from a table row and tells whether there was one. The branches make an icon
    // only on true, so a missing row leaves both caption and icon empty. The flag picks between a
    // count that is always written and one written only above 1.
    const auto named = [&](const auto& tableRow, bool always) {
        if (!tableRow) return false;
        caption = always ? withCount(tableRow->name, row) : withCountAbove1(tableRow->name, row);
        return true;
    };
    if (key == ResourceConst::R_cash || key == ResourceConst::R_money) {
        // Currencies have no table row here; the key itself selects the language text for the
        // name.
        caption = withCount(global::Util::getLanguage(key), row);
        icon = Util::createIcon(key);
    } else if (key == ResourceConst::R_shengwang || key == ResourceConst::R_yongqi ||
               key == ResourceConst::R_tili) {
        // These kinds show the count alone, such as "x50".
        caption = times(row.num);
        icon = Util::createIcon(key);
    } else if (key == ResourceConst::R_item) {
        if (named(XMLDataManager::getItemById(row.xid), true)) icon = Util::createIcon(key, row.xid);
    } else if (key == ResourceConst::R_card || key == "kapai") {
        // Both keys mean a card, and the icon is made under R_card for either. Only this branch
        // makes the icon tappable.
        if (named(XMLDataManager::getKapaiById(row.xid), false)) {
            icon = Util::createIcon(ResourceConst::R_card, row.xid);
            autoDestory = true;
            tapCard = row.xid;
        }
    } else if (key == ResourceConst::R_pet) {
        if (named(XMLDataManager::getPetById(row.xid), false)) icon = Util::createIcon(key, row.xid);
    } else if (key == ResourceConst::R_skill) {
        if (named(XMLDataManager::getSkillById(row.xid), false)) icon = Util::createIcon(key, row.xid);
    } else if (key == ResourceConst::R_equip) {
        if (named(XMLDataManager::getEquipById(row.xid), false)) icon = Util::createIcon(key, row.xid);
    } else if (key == ResourceConst::R_chongzhi) {
        if (named(XMLDataManager::getChongzhilibaoById(row.xid), false))
            icon = Util::createIcon(key, row.xid);
    } else {
        // Returns before the listener, caption and icon are touched, so they stay as they were.
        return *this;
    }
    // A cell is filled again for other rows, so the listener on the previous icon has to go before
    // a new one is added.
    _proxy->clear();
    _proxy = std::make_unique<util::ListenerAddProxy>();
    tapCardId_ = tapCard;
    _fnt_jiangli->setText(caption);
    if (icon) {
        if (tapCard) _proxy->addListener(*icon, core::QORTouchEvent::TOUCH_TAP, this, &JiangliMc::onCardTap);
        _pos_jiangli->fillWithObject(icon, true, autoDestory);
    } else {
        // Without this the previous reward's picture would stay beside the new caption.
        _pos_jiangli->destory();
    }
    return *this;
}

void JiangliMc::onCardTap(rt::MouseEvent&) {
    const auto row = XMLDataManager::getKapaiById(tapCardId_);
    const auto& open = FeatureLinks::instance().openCardDetails;
    // A tap does nothing when the card has no table row or the link is not installed.
    if (row && open) open(std::any(row));
}

void JiangliMc::destory() {
    if (_proxy) _proxy->clear();
    // load uses the proxy unchecked; it stays out of reach because load returns early once
    // _fnt_jiangli is reset below.
    _proxy.reset();
    if (_fnt_jiangli) _fnt_jiangli->destory();
    if (_pos_jiangli) _pos_jiangli->destory();
    _fnt_jiangli.reset();
    _pos_jiangli.reset();
    data_.reset();
    ui::_McBase::destory();
}

}  // namespace view
