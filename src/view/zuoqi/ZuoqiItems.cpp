/*
 * Draws the mount rows and passes their button presses on to the mediators. Each row finds its art
 * parts in initModule, wires its buttons in registerEvent and draws from m_data in setShow, where
 * a typed accessor unpacks the data and gives null for anything else. The two list rows share
 * ZuoqiRowFace and add only their buttons, while the stable slot switches between three faces and
 * owns a breathing picture. Handlers look the mediator up at the moment of the press and do
 * nothing when there is none. Each destory releases the row's own parts before calling its base.
 */
#include "view/zuoqi/ZuoqiItems.h"

#include <string>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/PetVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/LanweiData.h"
#include "models/ZuoqiData.h"
#include "models/ZuoqiModel.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "view/common/ItemMc.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

using ui::art::namedButton;
using ui::art::release;

models::ZuoqiModel* zuoqiModel() {
    return lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
}

template <class M>
M* mediator() {
    return lightmvc::Context::getInjectInstance<M>();
}

}  // namespace

// Must come before show(), which needs the holder. The holder's origin goes to the middle of the
// place, so a place of 100 by 80 puts it at (50, 40), and the picture then scales about that
// point.
void ZuoqiPicture::place(ui::Position& position) {
    stop();
    holder_ = std::make_shared<rt::Sprite>();
    const rt::Rectangle& rect = position.rect();
    holder_->setX(rect.width / 2);
    holder_->setY(rect.height / 2);
    position.fillWithObject(holder_, false);
}

// Does nothing until place() has made a holder. The old tween is stopped before the child is
// swapped, so two tweens never drive the same holder.
void ZuoqiPicture::show(const std::string& image) {
    if (!holder_) return;
    stop();
    holder_->removeChildren();
    holder_->addChild(std::make_shared<ui::ImageBitmap>(image, ui::ImageBitmap::Middle));
    holder_->setScaleX(MaxSize);
    holder_->setScaleY(MaxSize);
    rt::TweenVars vars;
    // Minus one repeats without end and yoyo plays every second run backwards. One run shrinks the
    // scale from 1.02 to 0.97 in 2 s, so a full breath takes 4 s.
    vars.repeat = -1;
    vars.yoyo = true;
    tween_ = rt::Tween::fromTo(holder_, BreathSeconds, {{"scaleX", MaxSize}, {"scaleY", MaxSize}},
                               {{"scaleX", MinSize}, {"scaleY", MinSize}}, vars);
}

// Kills the tween before dropping the handle, since the handle is the only means here to end its
// endless repeat. With no tween it does nothing, so place(), show() and clear() call it without
// checking.
void ZuoqiPicture::stop() {
    if (tween_) tween_->kill();
    tween_.reset();
}

// Keeps the holder, so a later show() works without another place(); destory() drops it as well.
void ZuoqiPicture::clear() {
    stop();
    if (holder_) holder_->removeChildren();
}

void ZuoqiPicture::destory() {
    clear();
    holder_.reset();
}

// ---- stable slot

Item_Shoulan_ShoulanWindow::~Item_Shoulan_ShoulanWindow() = default;

std::string Item_Shoulan_ShoulanWindow::itemClassName() const {
    return "ItemZuoqi";
}

// The parts are nested: the name, level, place and two buttons sit under mc_pet, the unlock button
// and its text under mc_lock. Hiding one of those clips therefore hides its buttons too, and each
// clip must be found before its children.
void Item_Shoulan_ShoulanWindow::initModule() {
    const auto& art = *m_mc;
    _mc_dianjizhuangpei = ui::artChild<rt::MovieClip>(art, "mc_dianjizhuangpei");
    _mc_pet = ui::artChild<rt::MovieClip>(art, "mc_pet");
    _fnt_name = ui::artChild<rt::TextField>(*_mc_pet, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(*_mc_pet, "fnt_lv");
    _pos_zuoqi = ui::Position::wrap(*ui::artChild(*_mc_pet, "pos_zuoqi"));
    _btn_shengjie = namedButton(*_mc_pet, "btn_shengjie");
    _btn_tihuan = namedButton(*_mc_pet, "btn_tihuan");
    _mc_lock = ui::artChild<rt::MovieClip>(art, "mc_lock");
    _btn_jiesuo = namedButton(*_mc_lock, "btn_jiesuo");
    _fnt_jiesuo = ui::artChild<rt::TextField>(*_mc_lock, "fnt_jiesuo");
    picture.place(*_pos_zuoqi);
}

void Item_Shoulan_ShoulanWindow::registerEvent() {
    // The invitation is a plain clip and not a Button, so it listens for the raw tap.
    addTargetEvent(*_mc_dianjizhuangpei, core::QORTouchEvent::TOUCH_TAP, &Item_Shoulan_ShoulanWindow::onFit);
    addTargetEvent(*_btn_shengjie->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Shoulan_ShoulanWindow::onLevelUp);
    addTargetEvent(*_btn_tihuan->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Shoulan_ShoulanWindow::onSwap);
    addTargetEvent(*_btn_jiesuo->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Shoulan_ShoulanWindow::onUnlock);
}

// Null when the data is empty or of another type; the callers check for it.
std::shared_ptr<models::LanweiData> Item_Shoulan_ShoulanWindow::slot() const {
    const auto* held = std::any_cast<std::shared_ptr<models::LanweiData>>(&m_data);
    return held ? *held : nullptr;
}

// lockStatus is true for an open slot. Exactly one face is visible: the lock when it is false, the
// mount when the slot is open and the model finds its petId, the invitation when it is open
// without a found mount.
void Item_Shoulan_ShoulanWindow::setShow() {
    const auto s = slot();
    if (!s || !_mc_pet) return;
    // Named by its slot, for the walk.
    setName("item_shoulan_" + std::to_string(s->id));
    auto* model = zuoqiModel();
    const auto mount = s->lockStatus && s->petId > 0 && model ? model->getZuoqiDataById(s->petId) : nullptr;
    _mc_pet->setVisible(mount != nullptr);
    _mc_dianjizhuangpei->setVisible(s->lockStatus && !mount);
    _mc_lock->setVisible(!s->lockStatus);
    // Cleared even when no mount follows, so a slot that lost its mount keeps neither the old
    // picture nor a running tween.
    picture.clear();
    if (mount) {
        _fnt_name->setText(mount->petXml->name);
        _fnt_lv->setText(mount->petLevelXml ? mount->petLevelXml->desc : std::string());
        picture.show(mount->petXml->image);
    }
    if (!s->lockStatus) {
        // A slot without a table row counts as cash 0 and level 0, and so gets the level text.
        const std::int32_t cash = s->shoulanXml ? s->shoulanXml->cash : 0;
        const std::int32_t level = s->shoulanXml ? s->shoulanXml->level : 0;
        if (cash > 0) {
            _fnt_jiesuo->setText(global::Util::getLanguage(UnlockByCash, cash));
        } else {
            // Such a slot opens only when the server adds it to the unlocked set.
            _fnt_jiesuo->setText(global::Util::getLanguage(UnlockByLevel, level));
        }
        // Only a slot with a price can be opened by the player: cash 50 shows the button with the
        // cash text, cash 0 hides it and shows the level text. It is set on each draw because the
        // same row may show another slot later.
        _btn_jiesuo->container()->setVisible(cash > 0);
    }
}

// Tests the slot's present state again, so a tap on a slot that is locked or already has a mount
// goes no further.
void Item_Shoulan_ShoulanWindow::onFit(rt::Event&) {
    const auto s = slot();
    if (!s || !s->lockStatus || s->petId > 0) return;
    if (auto* m = mediator<MDI_Shoulan>()) m->fitSlot(s);
}

void Item_Shoulan_ShoulanWindow::onSwap(rt::Event&) {
    const auto s = slot();
    if (!s || !s->lockStatus) return;
    if (auto* m = mediator<MDI_Shoulan>()) m->swapSlot(s);
}

// Needs a mount in the slot; an empty slot has petId 0 and is ignored.
void Item_Shoulan_ShoulanWindow::onLevelUp(rt::Event&) {
    const auto s = slot();
    if (!s || s->petId <= 0) return;
    if (auto* m = mediator<MDI_Shoulan>()) m->levelUpSlot(s);
}

void Item_Shoulan_ShoulanWindow::onUnlock(rt::Event&) {
    const auto s = slot();
    // The test is the reverse of the one in onSwap: an open slot has nothing to unlock.
    if (!s || s->lockStatus) return;
    if (auto* m = mediator<MDI_Shoulan>()) m->unlockSlot(s);
}

void Item_Shoulan_ShoulanWindow::destory() {
    // The picture goes first, so its tween is dead before the place that holds it is released.
    picture.destory();
    release(_btn_shengjie);
    release(_btn_tihuan);
    release(_btn_jiesuo);
    release(_pos_zuoqi);
    _fnt_name.reset();
    _fnt_lv.reset();
    _fnt_jiesuo.reset();
    _mc_dianjizhuangpei.reset();
    _mc_pet.reset();
    _mc_lock.reset();
    Base_Item::destory();
}

// ---- the lists' face

ZuoqiRowFace::~ZuoqiRowFace() = default;

void ZuoqiRowFace::initModule() {
    const auto& art = *m_mc;
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(art, "fnt_lv");
    _fnt_shuxing = ui::artChild<rt::TextField>(art, "fnt_shuxing");
    _fnt_zhaungbeizhong = ui::artChild<rt::TextField>(art, "fnt_zhaungbeizhong");
    _pos_zuoqi = ui::Position::wrap(*ui::artChild(art, "pos_zuoqi"));
}

std::shared_ptr<models::ZuoqiData> ZuoqiRowFace::mount() const {
    const auto* held = std::any_cast<std::shared_ptr<models::ZuoqiData>>(&m_data);
    return held ? *held : nullptr;
}

// Nothing is drawn unless the mount has both its record and its table row; a missing level row or
// model only blanks its own text.
void ZuoqiRowFace::setShow() {
    const auto m = mount();
    if (!m || !m->petVo || !m->petXml || !_fnt_name) return;
    setName(rowPrefix() + std::to_string(m->petVo->id()));
    _fnt_name->setText(m->petXml->name);
    auto* model = zuoqiModel();
    _fnt_shuxing->setText(model ? model->getPetDesc(m->petXml->id, m->petVo->level()) : std::string());
    _fnt_lv->setText(m->petLevelXml ? m->petLevelXml->desc : std::string());
    // A position above 0 means the mount stands in a stable slot; otherwise the text is emptied,
    // which also wipes the marker of a mount shown here before.
    _fnt_zhaungbeizhong->setText(m->petVo->posId() > 0 ? global::Util::getLanguage(OnUsing) : std::string());
    auto icon = std::make_shared<ItemMc>();
    icon->loadData(*m->petXml);
    _pos_zuoqi->fillWithObject(icon, false);
}

void ZuoqiRowFace::destory() {
    release(_pos_zuoqi);
    _fnt_name.reset();
    _fnt_lv.reset();
    _fnt_shuxing.reset();
    _fnt_zhaungbeizhong.reset();
    Base_Item::destory();
}

// ---- mount list row

Item_Zuoqi_ZuoqiChakan::~Item_Zuoqi_ZuoqiChakan() = default;

// Gives the grid a name and a factory for this row. The factory goes through ui::newView and casts
// the result to DisplayObject, the type it hands to the grid.
ui::GridItemClass Item_Zuoqi_ZuoqiChakan::cellClass() {
    return {ui::gridClassName(typeid(Item_Zuoqi_ZuoqiChakan)), [] {
                return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_Zuoqi_ZuoqiChakan>());
            }};
}

std::string Item_Zuoqi_ZuoqiChakan::itemClassName() const {
    return "ItemPetShengjie";
}

void Item_Zuoqi_ZuoqiChakan::initModule() {
    // The shared face is bound first; setShow and destory of the base rely on its fields.
    ZuoqiRowFace::initModule();
    _btn_shengjie = namedButton(*m_mc, "btn_shengjie");
    _btn_fangsheng = namedButton(*m_mc, "btn_fangsheng");
}

void Item_Zuoqi_ZuoqiChakan::registerEvent() {
    addTargetEvent(*_btn_shengjie->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Zuoqi_ZuoqiChakan::onLevelUp);
    addTargetEvent(*_btn_fangsheng->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Zuoqi_ZuoqiChakan::onRelease);
}

void Item_Zuoqi_ZuoqiChakan::loadData(const std::any& mount) {
    setData(mount);
}

void Item_Zuoqi_ZuoqiChakan::onLevelUp(rt::Event&) {
    const auto m = mount();
    if (!m) return;
    if (auto* list = mediator<MDI_ZuoqiChakan>()) list->levelUp(*m);
}

void Item_Zuoqi_ZuoqiChakan::onRelease(rt::Event&) {
    const auto m = mount();
    if (!m) return;
    // This is the mediator's own release, which acts on the mount; the unqualified release in
    // destory is the art helper for buttons and places.
    if (auto* list = mediator<MDI_ZuoqiChakan>()) list->release(*m);
}

void Item_Zuoqi_ZuoqiChakan::destory() {
    release(_btn_shengjie);
    release(_btn_fangsheng);
    ZuoqiRowFace::destory();
}

// ---- mount choice row

Item_ZuoqiChoose::~Item_ZuoqiChoose() = default;

// Built the same way as the mount list's cell, under this class's own name.
ui::GridItemClass Item_ZuoqiChoose::cellClass() {
    return {ui::gridClassName(typeid(Item_ZuoqiChoose)),
            [] { return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_ZuoqiChoose>()); }};
}

std::string Item_ZuoqiChoose::itemClassName() const {
    return "ItemZuoqiChoose";
}

void Item_ZuoqiChoose::initModule() {
    ZuoqiRowFace::initModule();
    _btn_choose = namedButton(*m_mc, "btn_choose");
}

void Item_ZuoqiChoose::registerEvent() {
    addTargetEvent(*_btn_choose->container(), core::QorEvent::BUTTON_CLICK, &Item_ZuoqiChoose::onChoose);
}

void Item_ZuoqiChoose::loadData(const std::any& mount) {
    setData(mount);
}

void Item_ZuoqiChoose::onChoose(rt::Event&) {
    const auto m = mount();
    if (!m) return;
    // Passes the shared pointer itself, where the mount list's handlers pass the mount by
    // dereferencing it.
    if (auto* choice = mediator<MDI_ZuoqiChoose>()) choice->choose(m);
}

void Item_ZuoqiChoose::destory() {
    // Only the button added by this class is released here; the shared face's fields are left to
    // ZuoqiRowFace.
    release(_btn_choose);
    ZuoqiRowFace::destory();
}

}  // namespace view
