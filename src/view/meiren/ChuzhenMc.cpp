/*
 * Draws line-up heads in three states: locked with the unlock level, empty, or holding a card.
 * Both head classes paint through ChuzhenFace, which must be wrapped around the art before it can
 * show anything. ChuzhenMc works out the lock itself from the open slots, while Mc_Chuzhen takes
 * it from the data it is given. A tap on ChuzhenMc ends in a lock tip, the deploy choice or the
 * card's panel, depending on the same state.
 */
#include "view/meiren/ChuzhenMc.h"

#include <string>

#include "core/QORTouchEvent.h"
#include "global/LevelGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/ChuzhenModel.h"
#include "models/UserModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenChoice.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

std::int32_t unlockLevel(std::int32_t posId) {
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    return user ? user->getUnLockLevelByPosId(posId) : 0;
}

}  // namespace

void ChuzhenFace::wrap(rt::MovieClip& art) {
    _pos_touxiang = ui::Position::wrap(*ui::artChild(art, "pos_touxiang"));
    _pos_touxiangkuang = ui::Position::wrap(*ui::artChild(art, "pos_touxiangkuang"));
    _fnt_lv = ui::artChild<rt::TextField>(art, "fnt_lv");
    _mc_suozi = ui::artChild<rt::MovieClip>(art, "mc_suozi");
}

void ChuzhenFace::showCard(const models::CardData* card) {
    if (!_pos_touxiang) return;
    // A missing card and a card without a table row are treated alike: both positions are emptied
    // and hidden.
    const auto row = card ? card->cardXml() : nullptr;
    if (row) {
        _pos_touxiang->fillWithBitmapByClassName(row->kapai_touxiang);
        _pos_touxiangkuang->fillWithBitmapByClassName(row->kapai_touxiangkuang);
    } else {
        _pos_touxiang->fillWithObject(nullptr);
        _pos_touxiangkuang->fillWithObject(nullptr);
    }
    _pos_touxiang->setVisible(static_cast<bool>(row));
    _pos_touxiangkuang->setVisible(static_cast<bool>(row));
}

void ChuzhenFace::showLock(bool shown) {
    if (_mc_suozi) _mc_suozi->setVisible(shown);
}

void ChuzhenFace::release() {
    // The loop takes the members' addresses, so reset() clears the members themselves. The null
    // pointers left behind are what showCard(), showLock() and the loaders test before they draw.
    for (auto* pos : {&_pos_touxiang, &_pos_touxiangkuang}) {
        if (*pos) (*pos)->destory();
        pos->reset();
    }
    _fnt_lv.reset();
    _mc_suozi.reset();
}

ChuzhenMc::ChuzhenMc() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    face_.wrap(*art);
    addEventListener(core::QORTouchEvent::TOUCH_TAP, this, &ChuzhenMc::onTap);
}

ChuzhenMc::~ChuzhenMc() = default;

bool ChuzhenMc::isLocked() const {
    // With 5 open slots, slot 5 is open and slot 6 is locked. The count is read again on each
    // call, so a tap follows the current level even if the head was painted earlier.
    return entry_.posId > chuzhen::openSlots();
}

void ChuzhenMc::loadData(const std::any& entry) {
    const auto* head = std::any_cast<ChuzhenHead>(&entry);
    // The text field stands for the whole face: it is null once release() has run. Returning
    // before the assignment keeps the former entry when the data has another type.
    if (!head || !face_._fnt_lv) return;
    entry_ = *head;
    // The lock is tested before the card, so a card in a locked slot is not shown.
    if (isLocked()) {
        face_.showCard(nullptr);
        face_.showLock(true);
        // The level field serves two purposes: an unlock level of 30 reads "30级" here, while a
        // deployed card's level appears as a bare number.
        face_._fnt_lv->setText(std::to_string(unlockLevel(entry_.posId)) + "级");
        face_._fnt_lv->setVisible(true);
    } else if (!entry_.cardData) {
        face_.showCard(nullptr);
        face_.showLock(false);
        face_._fnt_lv->setText("");
        face_._fnt_lv->setVisible(false);
    } else {
        face_.showCard(entry_.cardData.get());
        face_.showLock(false);
        face_._fnt_lv->setText(std::to_string(entry_.cardData->level()));
        face_._fnt_lv->setVisible(true);
    }
}

bool ChuzhenMc::checkIfInChuzhen(const models::CardData& card) {
    return chuzhen::holds(chuzhen::snapshot(), card);
}

void ChuzhenMc::onTap(rt::Event&) {
    // Slot 0 is the default entry, so a head that was not loaded yet, or was already destroyed,
    // ignores taps.
    if (entry_.posId <= 0) return;
    if (isLocked()) {
        global::Util::flow(LockTip);
        return;
    }
    if (!entry_.cardData) {
        // The snapshot travels with the callback: the head may be refilled or
        // released while the choice is open.
        auto taken = chuzhen::snapshot();
        ChuzhenChoiceParams params;
        params.posId = entry_.posId;
        // The lambda captures the map and not this head. sendChoice() receives its own copy on
        // each call, so a choice refused for two like cards leaves the captured map unchanged for
        // another try.
        params.callBack.callBack = [taken](const std::shared_ptr<models::CardData>& card,
                                           std::int32_t posId) { chuzhen::sendChoice(taken, card, posId); };
        params.callBack.check = &ChuzhenMc::checkIfInChuzhen;
        ChooseChuzhenWindow::openFor(std::move(params));
        return;
    }
    // This extra reference keeps the card alive during the panel change, even if that change
    // refills the head.
    const auto held = entry_.cardData;
    auto scene =
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(ui::WindowManager_New::MeirenSceneWindow);
    // The cast gives null when no window or another kind is open; then just the guide report below
    // is made.
    if (auto* heroines = dynamic_cast<Wnd_MeirenScene*>(scene.get()))
        heroines->gotoChuzhenPanelCardIndex(held);
    global::LevelGuideManager::createFadeButtonClick("chuzhenMc");
}

void ChuzhenMc::destory() {
    removeEventListener(core::QORTouchEvent::TOUCH_TAP, this, &ChuzhenMc::onTap);
    face_.release();
    entry_ = {};
    ui::_McBase::destory();
}

std::string Mc_Chuzhen::mcClassName() const {
    return ChuzhenMc::ART_CLASS;
}

void Mc_Chuzhen::initModule() {
    face_.wrap(*m_mc);
}

void Mc_Chuzhen::setData(const std::any& data) {
    const auto* slot = std::any_cast<BuzhenSlotData>(&data);
    if (!slot || !face_._fnt_lv) return;
    m_data = data;
    if (slot->isLock) {
        // isVisible counts for locked slots alone. An open slot is made visible further down,
        // which brings back a clip that was hidden while locked.
        setVisible(slot->isVisible);
        face_.showCard(nullptr);
        face_.showLock(true);
        face_._fnt_lv->setText(std::to_string(unlockLevel(slot->posId)) + "级");
        face_._fnt_lv->setVisible(true);
        return;
    }
    setVisible(true);
    face_.showCard(slot->cardData.get());
    face_.showLock(false);
    // This head shows no level for a card, so the text is cleared in case the clip showed an
    // unlock level before.
    face_._fnt_lv->setText("");
    face_._fnt_lv->setVisible(false);
}

void Mc_Chuzhen::destory() {
    face_.release();
    ui::Base_Mc::destory();
}

}  // namespace view
