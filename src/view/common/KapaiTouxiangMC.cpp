/*
 * Builds the head icon's clip, wraps its two placeholders and fills them with the frame and
 * portrait bitmaps named by a card's table row. loadData can be called again for another card;
 * after destory it only records the id.
 */
#include "view/common/KapaiTouxiangMC.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/CommonControlFun.h"
#include "ui/Position.h"
#include "xmldata/XMLDataManager.h"

namespace view {

KapaiTouxiangMC::KapaiTouxiangMC() {
    _mc = rt::ClipLibrary::create(ART_CLASS);
    addChild(_mc);
    _pos_touxiangkuang = ui::Position::wrap(*ui::artChild(*_mc, "pos_touxiangkuang"));
    _pos_touxiang = ui::Position::wrap(*ui::artChild(*_mc, "pos_touxiang"));
}

KapaiTouxiangMC::~KapaiTouxiangMC() = default;

KapaiTouxiangMC& KapaiTouxiangMC::loadData(std::int32_t cardId) {
    // Stored before the lookup, so kapaiId() gives the last id asked for even when it has no row.
    kapaiId_ = cardId;
    const auto row = xmldata::XMLDataManager::getKapaiById(cardId);
    // One position is tested for both, as they are set and reset together.
    if (!row || !_pos_touxiang) return *this;
    _pos_touxiangkuang->fillWithBitmapByClassName(row->kapai_touxiangkuang);
    _pos_touxiang->fillWithBitmapByClassName(row->kapai_touxiang);
    return *this;
}

void KapaiTouxiangMC::destory() {
    removeChildren();
    if (_pos_touxiangkuang) _pos_touxiangkuang->destory();
    if (_pos_touxiang) _pos_touxiang->destory();
    _pos_touxiangkuang.reset();
    _pos_touxiang.reset();
    if (_mc) ui::CommonControlFun::clearMaterial(*_mc);
    _mc.reset();
}

}  // namespace view
