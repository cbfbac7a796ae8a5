/*
 * Shows a monster's table row on a card clip: picture, frame, element icon, name and level. The
 * constructor finds the clip's named parts once, and loadData can then be called again to show
 * another monster. After destory the parts are null and loadData does nothing.
 */
#include "view/common/MonsterKapai.h"

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "xmldata/XMLDataManager.h"

namespace view {

MonsterKapai::MonsterKapai() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    // Stopped before the named parts are looked up, so they belong to the frame that stays on
    // show.
    art->stop();
    _scene = art;
    addChild(art);
    _pos_kapai_image = ui::Position::wrap(*ui::artChild(*art, "pos_kapai_image"));
    _pos_fight_dikuang = ui::Position::wrap(*ui::artChild(*art, "pos_fight_dikuang"));
    _pos_shuxing = ui::Position::wrap(*ui::artChild(*art, "pos_shuxing"));
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_name"));
    _fnt_lv = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_lv"));
}

MonsterKapai::~MonsterKapai() = default;

MonsterKapai& MonsterKapai::loadData(const std::shared_ptr<const xmldata::Node_monster>& monster) {
    // The picture position stands for all parts, which are created and reset together; a null
    // monster leaves the card as it was.
    if (!monster || !_pos_kapai_image) return *this;
    _pos_kapai_image->fillWithBitmapByClassName(monster->monster);
    _pos_fight_dikuang->fillWithBitmapByClassName(monster->fight_dikuang);
    // An element without a table row clears the icon, so that a reused card does not keep the
    // former monster's.
    if (const auto element = xmldata::XMLDataManager::getWuxingById(monster->wuxing))
        _pos_shuxing->fillWithBitmapByClassName(element->image);
    else
        _pos_shuxing->destory();
    _fnt_name->setText(monster->name);
    _fnt_lv->setText(std::to_string(monster->lv));
    return *this;
}

void MonsterKapai::destory() {
    // The null checks let the parts be skipped when destory runs a second time.
    if (_pos_kapai_image) _pos_kapai_image->destory();
    if (_pos_fight_dikuang) _pos_fight_dikuang->destory();
    if (_pos_shuxing) _pos_shuxing->destory();
    if (_fnt_name) _fnt_name->destory();
    if (_fnt_lv) _fnt_lv->destory();
    _pos_kapai_image.reset();
    _pos_fight_dikuang.reset();
    _pos_shuxing.reset();
    _fnt_name.reset();
    _fnt_lv.reset();
    _McBase::destory();
}

}  // namespace view
