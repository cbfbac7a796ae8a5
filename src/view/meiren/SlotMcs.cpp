/*
 * Wraps the art of two kinds of slot, one for equipment and one for skills, and shows an item icon
 * in each. Loading a table row fills the slot's place through the shared showIcon, and a null row
 * empties it. Markers for "can add" and, on skill slots, the lock are switched separately by the
 * owner, so loading an icon does not alter them.
 */
#include "view/meiren/SlotMcs.h"

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "view/common/ItemMc.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

// An icon clip of the row's icon and star in the place; emptied without a row.
template <class Row>
void showIcon(ui::Position& place, const std::shared_ptr<const Row>& row) {
    // A null row is the way to clear a slot, so callers need no separate method for it.
    if (!row) {
        place.fillWithObject(nullptr);
        return;
    }
    // A new clip is made on every load and put in the place instead of the former one.
    auto icon = std::make_shared<ItemMc>();
    icon->loadData(*row);
    place.fillWithObject(icon);
}

}  // namespace

std::string Mc_Equip::mcClassName() const {
    return "McEquip";
}

void Mc_Equip::initModule() {
    _pos_wuqi = ui::Position::wrap(*ui::artChild(*m_mc, "pos_wuqi"));
    _btnbiaoshi_ketianjia = ui::artChild<rt::MovieClip>(*m_mc, "btnbiaoshi_ketianjia");
    // The marker ignores the mouse, so a tap on it can reach the slot beneath.
    _btnbiaoshi_ketianjia->setMouseEnabled(false);
}

void Mc_Equip::loadData(const std::shared_ptr<const xmldata::Node_equip>& row) {
    if (_pos_wuqi) showIcon(*_pos_wuqi, row);
}

void Mc_Equip::setCanAdd(bool shown) {
    if (_btnbiaoshi_ketianjia) _btnbiaoshi_ketianjia->setVisible(shown);
}

// Asks the place itself, so no separate flag can fall out of step with what is shown.
bool Mc_Equip::hasIcon() const {
    return _pos_wuqi && _pos_wuqi->child();
}

// Resets the pointers after releasing the place; later calls to the setters then do nothing and
// hasIcon gives false.
void Mc_Equip::destory() {
    if (_pos_wuqi) _pos_wuqi->destory();
    _pos_wuqi.reset();
    _btnbiaoshi_ketianjia.reset();
    ui::Base_Mc::destory();
}

std::string Mc_Skill_PanelChuzhen::mcClassName() const {
    return "McSkillZhuangpei";
}

void Mc_Skill_PanelChuzhen::initModule() {
    _pos_wuqi = ui::Position::wrap(*ui::artChild(*m_mc, "pos_wuqi"));
    _mc_suozi = ui::artChild<rt::MovieClip>(*m_mc, "mc_suozi");
    _fnt_lv = ui::artChild<rt::TextField>(*m_mc, "fnt_lv");
    _mc_wenzidi = ui::artChild<rt::MovieClip>(*m_mc, "mc_wenzidi");
    _btnbiaoshi_ketianjia = ui::artChild<rt::MovieClip>(*m_mc, "btnbiaoshi_ketianjia");
    _btnbiaoshi_ketianjia->setMouseEnabled(false);
}

void Mc_Skill_PanelChuzhen::loadData(const std::shared_ptr<const xmldata::Node_skill>& row) {
    if (_pos_wuqi) showIcon(*_pos_wuqi, row);
}

void Mc_Skill_PanelChuzhen::setCanAdd(bool shown) {
    if (_btnbiaoshi_ketianjia) _btnbiaoshi_ketianjia->setVisible(shown);
}

// Shows or hides lock, text backing and level text together. The text is handled apart because its
// pointer has another type.
void Mc_Skill_PanelChuzhen::setLocked(bool locked) {
    for (auto* part : {&_mc_suozi, &_mc_wenzidi})
        if (*part) (*part)->setVisible(locked);
    if (_fnt_lv) _fnt_lv->setVisible(locked);
}

// Sets the words only; whether they are visible depends on setLocked.
void Mc_Skill_PanelChuzhen::setLockText(const std::string& text) {
    if (_fnt_lv) _fnt_lv->setText(text);
}

bool Mc_Skill_PanelChuzhen::hasIcon() const {
    return _pos_wuqi && _pos_wuqi->child();
}

// Releases its own parts before the base class lets go of the clip they came from.
void Mc_Skill_PanelChuzhen::destory() {
    if (_pos_wuqi) _pos_wuqi->destory();
    _pos_wuqi.reset();
    _mc_suozi.reset();
    _fnt_lv.reset();
    _mc_wenzidi.reset();
    _btnbiaoshi_ketianjia.reset();
    ui::Base_Mc::destory();
}

}  // namespace view
