/*
 * Binds the text fields and the icon place of one equipment row's art to a plain struct, then
 * fills them from a piece of equipment. wrap comes first, and show may run again for another
 * piece; after destory, show does nothing. The two free functions work out the wearer's name and
 * the main stat's text that show writes into the row.
 */
#include "view/common/EquipRowFace.h"

#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "global/Util.h"
#include "models/EquipData.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "view/common/ItemMc.h"
#include "xmldata/XMLDataManager.h"

namespace view {

EquipRowFace EquipRowFace::wrap(const rt::DisplayObjectContainer& art) {
    EquipRowFace face;
    face.name = ui::artChild<rt::TextField>(art, "fnt_name");
    face.desc = ui::artChild<rt::TextField>(art, "fnt_desc");
    face.level = ui::artChild<rt::TextField>(art, "fnt_lv");
    face.stat = ui::artChild<rt::TextField>(art, "fnt_shuxing");
    face.owner = ui::artChild<rt::TextField>(art, "fnt_kapai");
    face.icon = ui::Position::wrap(*ui::artChild(art, "pos_zhuangbei"));
    return face;
}

void EquipRowFace::show(const models::EquipData& piece) const {
    // name stands for the whole face: wrap sets it and destory resets it, so an unwrapped or
    // destroyed face is left alone.
    if (!name) return;
    const auto& row = piece.equipXml;
    name->setText(row ? row->name : std::string());
    desc->setText(row ? row->desc : std::string());
    level->setText(piece.equipEnhanceXml ? piece.equipEnhanceXml->desc : std::string());
    stat->setText(equipMainStatText(piece));
    owner->setText(piece.isWorn() ? global::Util::getLanguage(WornText, equipWearerName(piece))
                                  : std::string());
    // All texts are set by now; only the icon needs the table row itself.
    if (!row) return;
    auto clip = std::make_shared<ItemMc>();
    clip->loadData(*row);
    // The icon clip has the place's size; its picture may arrive later.
    icon->fillWithObject(clip, false);
}

void EquipRowFace::destory() {
    if (icon) icon->destory();
    icon.reset();
    name.reset();
    desc.reset();
    level.reset();
    stat.reset();
    owner.reset();
}

std::string equipWearerName(const models::EquipData& piece) {
    if (!piece.isWorn()) return {};
    // Two lookups in a row: the piece's record gives the id of the wearing card, and that card's
    // xid gives the table row with the name. A miss at either one ends in an empty name.
    const auto wearer = gamevo::GameVOManager::getInstance().getCardVOByid(piece.equipVO->cardId());
    const auto row = wearer ? xmldata::XMLDataManager::getKapaiById(wearer->xid()) : nullptr;
    return row ? row->name : std::string();
}

std::string equipMainStatText(const models::EquipData& piece) {
    const std::string_view stat = piece.mainStat();
    const std::int32_t value = piece.statValue(stat);
    // For a main stat "hp" of 120 the second test matches and passes 120 to the "血量增加" text. A
    // stat name that matches none of the four gives an empty string.
    if (stat == "atk") return global::Util::getLanguage("攻击增加", value);
    if (stat == "hp") return global::Util::getLanguage("血量增加", value);
    if (stat == "def") return global::Util::getLanguage("防御增加", value);
    if (stat == "speed") return global::Util::getLanguage("速度增加", value);
    return {};
}

}  // namespace view
