/*
 * Shows the line-up's cards as pages, with a strip of slot heads, the current card's equipment or
 * skill slots, and its bonds. fill loads pages and heads from the line-up model; a page selection
 * then makes its card current in onPageSelect, and the refresh methods and tap handlers work from
 * that card. Signals of three models and of the current card's record trigger later redraws. These
 * listeners must be removed through stopListening and follow(nullptr) before the panel goes away.
 */
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"

#include <algorithm>
#include <any>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/SkillVO.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/EquipModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/SkillModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/KapaiMc.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/ChuzhenChoice.h"
#include "view/meiren/ChuzhenMc.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GenghuanWindow.h"
#include "view/meiren/SlotMcs.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// Looks the model up on each use instead of storing it. The result may be null, so callers check
// it.
template <class M>
M* model() {
    return lightmvc::Context::getInjectInstance<M>();
}

ui::GridItemClass headClass() {
    return ui::GridItemClass::of<ChuzhenMc>();
}

// Gives the id worn in that slot, negative when the slot is empty. A type other than the first two
// reads the shoushi field, so callers must pass one of the three slot types.
std::int32_t fieldOf(const gamevo::CardVO& rec, const std::string& type) {
    if (type == models::EquipModel::TP_Wuqi) return rec.wuqiId();
    if (type == models::EquipModel::TP_Yishan) return rec.yishanId();
    return rec.shoushiId();
}

// Slots count from 1; a number other than 1 or 2 reads the third field.
std::int32_t skillFieldOf(const gamevo::CardVO& rec, int n) {
    return n == 1 ? rec.skillId1() : n == 2 ? rec.skillId2() : rec.skillId3();
}

}  // namespace

// Both calls are needed, since the record's signal is kept apart from the model signals. After
// clear they find nothing left to remove.
Panel_Chuzhen_MeirenScene::~Panel_Chuzhen_MeirenScene() {
    stopListening();
    follow(nullptr);
}

std::string Panel_Chuzhen_MeirenScene::panelClassName() const {
    return "SceneChuzhen";
}

void Panel_Chuzhen_MeirenScene::initModule() {
    const auto& art = *m_panelMaterial;
    _pos_kapai = ui::Position::wrap(*ui::artChild(art, "pos_scroll_h_kapai"));
    _pos_kapai->setName("pos_scroll_h_kapai");
    _pageController = std::make_shared<ui::PageController>(*_pos_kapai, ui::ScrollController::HORIZONTAL);
    _pos_kapai->addChild(_pageController);
    _pageController->initItemClass(ui::GridItemClass::of<KapaiMc>());
    // The strip scrolls horizontally although the art's name contains _v_. The string must match
    // the art's child.
    _pos_touxiang = ui::Position::wrap(*ui::artChild(art, "pos_scroll_v_touxiang"));
    _touxiangController =
        std::make_shared<ui::ScrollController>(*_pos_touxiang, ui::ScrollController::HORIZONTAL);
    _pos_touxiang->addChild(_touxiangController);
    _touxiangController->initItemClass(headClass());

    _zhuangbeiMC = ui::artChild<rt::MovieClip>(art, "mc_zhuangbei");
    // Wraps the named place, stores it in the caller's field and puts a new slot view into it. The
    // place and the slot are kept in separate fields, and clear destroys both.
    const auto equipSlot = [this](const char* name, std::shared_ptr<ui::Position>& place) {
        place = ui::Position::wrap(*ui::artChild(*_zhuangbeiMC, name));
        auto slot = ui::newView<Mc_Equip>();
        // The slot's own name: its art holds an icon place named like the slot's place.
        slot->setName(std::string("mc_") + (name + 4));
        place->fillWithObject(slot, false);
        return slot;
    };
    _mc_wuqi = equipSlot("pos_wuqi", _pos_wuqi);
    _mc_yishan = equipSlot("pos_yishan", _pos_yishan);
    _mc_shoushi = equipSlot("pos_shoushi", _pos_shoushi);
    _btn_skill = ui::Button::create(ui::artChild<rt::MovieClip>(*_zhuangbeiMC, "btn_skill"));
    // The display name differs from the art's btn_skill, so a lookup by name must use btn_switch.
    _btn_skill->setName("btn_switch");

    _skillMC = ui::artChild<rt::MovieClip>(art, "mc_skill");
    const auto skillSlotAt = [this](const char* name, std::shared_ptr<ui::Position>& place) {
        place = ui::Position::wrap(*ui::artChild(*_skillMC, name));
        auto slot = ui::newView<Mc_Skill_PanelChuzhen>();
        // name + 4 skips the prefix "pos_": "pos_skill1" becomes "skill1", and the slot is named
        // "mc_skill1". A name passed in must therefore start with a prefix of four characters.
        slot->setName(std::string("mc_") + (name + 4));
        place->fillWithObject(slot, false);
        return slot;
    };
    _mc_skill1 = skillSlotAt("pos_skill1", _pos_skill1);
    _mc_skill2 = skillSlotAt("pos_skill2", _pos_skill2);
    _mc_skill3 = skillSlotAt("pos_skill3", _pos_skill3);
    // This string is the key of the art's child and must stay spelled as it is there.
    _btn_zhuangbei = ui::Button::create(ui::artChild<rt::MovieClip>(*_skillMC, "btn_zhaungbei"));

    _btn_buzhen = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_buzhen"));
    _btn_buzhen->setName("btn_buzhen");

    _mc_jiban = ui::artChild<rt::MovieClip>(art, "mc_jiban");
    _mc_fnt1 = ui::artChild<rt::MovieClip>(*_mc_jiban, "mc_fnt1");
    _mc_fnt2 = ui::artChild<rt::MovieClip>(*_mc_jiban, "mc_fnt2");
    _fnt_1 = ui::artChild<rt::TextField>(*_mc_fnt1, "fnt_1");
    // Both clips contain a text named fnt_1, so the second text has to be fetched through its own
    // clip.
    _fnt_2 = ui::artChild<rt::TextField>(*_mc_fnt2, "fnt_1");
    // The art's positions are saved because refreshBonds moves the first clip. Its placement is
    // computed from these values and not from where the clip stands at the time.
    fnt1X_ = _mc_fnt1->x();
    fnt2X_ = _mc_fnt2->x();

    // The needed level depends on the slot and not on the card, so the lock texts are set once
    // here, and refreshSkill only switches the lock on or off.
    if (auto* skills = model<models::SkillModel>()) {
        const std::shared_ptr<Mc_Skill_PanelChuzhen>* slots[] = {&_mc_skill1, &_mc_skill2, &_mc_skill3};
        for (int n = 1; n <= 3; ++n)
            (*slots[n - 1])
                ->setLockText(global::Util::getLanguage(SkillLockText, skills->getPosNeedCardLevel(n)));
    }
}

void Panel_Chuzhen_MeirenScene::registerEvent() {
    using core::QORTouchEvent;
    addTargetEvent(*_pageController, core::QorEvent::TAB_SELECT, &Panel_Chuzhen_MeirenScene::onPageSelect);
    // The listener key is made of the panel and a number, which tells the six tap actions apart. A
    // further slot needs a number not yet used.
    const auto onTap = [this](rt::DisplayObject& target, std::uintptr_t tag, std::function<void()> action) {
        addTargetEvent(target, QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, tag),
                       [action = std::move(action)](rt::Event&) { action(); });
    };
    onTap(*_mc_wuqi, 1, [this] {
        // The guide is given the name of the place, not the slot's own "mc_" name.
        global::PlayerGuideManager::getInstance().createFadeButtonClick("pos_wuqi");
        equipTap(std::string(models::EquipModel::TP_Wuqi));
    });
    onTap(*_mc_yishan, 2, [this] { equipTap(std::string(models::EquipModel::TP_Yishan)); });
    onTap(*_mc_shoushi, 3, [this] { equipTap(std::string(models::EquipModel::TP_Shoushi)); });
    onTap(*_mc_skill1, 4, [this] {
        global::LevelGuideManager::createFadeButtonClick("pos_skill1");
        skillTap(1);
    });
    onTap(*_mc_skill2, 5, [this] { skillTap(2); });
    onTap(*_mc_skill3, 6, [this] { skillTap(3); });
    addTargetEvent(*_mc_jiban, QORTouchEvent::TOUCH_TAP, &Panel_Chuzhen_MeirenScene::onJibanTap);
    addTargetEvent(*_btn_skill->container(), core::QorEvent::BUTTON_CLICK,
                   &Panel_Chuzhen_MeirenScene::onSkillButton);
    addTargetEvent(*_btn_zhuangbei->container(), core::QorEvent::BUTTON_CLICK,
                   &Panel_Chuzhen_MeirenScene::onZhuangbeiButton);
    addTargetEvent(*_btn_buzhen->container(), core::QorEvent::BUTTON_CLICK,
                   &Panel_Chuzhen_MeirenScene::onBuzhenButton);

    // A line-up change rebuilds everything, whereas equipment and skill changes redraw just their
    // own slots and leave the page where it is.
    if (auto* lineUp = model<models::ChuzhenModel>())
        lineUp->modelUpdata_SN.add(this, &Panel_Chuzhen_MeirenScene::fill);
    if (auto* equips = model<models::EquipModel>())
        equips->modelUpdata_SN.add(this, &Panel_Chuzhen_MeirenScene::refreshEquip);
    if (auto* skills = model<models::SkillModel>())
        skills->modelUpdata_SN.add(this, &Panel_Chuzhen_MeirenScene::refreshSkill);
    // Set even when a model was absent; stopListening checks each model again before removing.
    listening_ = true;
}

void Panel_Chuzhen_MeirenScene::setShow() {
    fill();
}

void Panel_Chuzhen_MeirenScene::update() {
    fill();
}

// Rebuilds pages and heads together, then returns to the first page and the equipment view. A
// line-up change therefore also ends a look at another card or at the skill slots.
void Panel_Chuzhen_MeirenScene::fill() {
    if (!_pageController) return;
    auto* lineUp = model<models::ChuzhenModel>();
    if (!lineUp) return;
    std::vector<std::any> pages;
    // Pages follow the line-up array, while the heads below follow slot numbers, so a page index
    // is not a slot number.
    for (const auto& card : lineUp->getChuzhenCardDataArray()) pages.emplace_back(card);
    _pageController->setData(pages);

    const std::int32_t open = chuzhen::openSlots();
    std::vector<std::any> heads;
    // Each open slot gets a head, with or without a card. With three slots open and cards in slots
    // 1 and 3, the heads are 1 with a card, 2 empty and 3 with a card, followed by a locked head
    // for slot 4 if the maximum is above three.
    for (std::int32_t p = 1; p <= open; ++p) {
        ChuzhenHead head;
        head.posId = p;
        for (const auto& card : lineUp->getChuzhenCardDataArray())
            if (card->posId == p) head.cardData = card;
        heads.emplace_back(head);
    }
    // The next, locked slot; none once the line-up's every slot is open.
    if (open < models::ChuzhenModel::MaxChuzhenNum) heads.emplace_back(ChuzhenHead{nullptr, open + 1});
    _touxiangController->setData(heads);

    if (pages.empty()) {
        // Nothing to page to: no card is shown any more.
        follow(nullptr);
        currentCardData_.reset();
        refreshEquip();
        refreshSkill();
        refreshBonds();
    } else {
        // The current card is not set here: onPageSelect does that when the page controller
        // reports the selection.
        _pageController->setShowIndex(0);
    }
    showEquipmentView(true);
}

void Panel_Chuzhen_MeirenScene::onPageSelect(rt::Event& event) {
    // An event that carries data of another type is ignored.
    const auto* data = std::any_cast<ui::TabSelectData>(&event.data);
    if (!data) return;
    // card below points into this local value, so entry has to stay in scope while card is used.
    const std::any entry = _pageController->getDataByIndex(data->index);
    const auto* card = std::any_cast<std::shared_ptr<models::CardData>>(&entry);
    if (!card || !*card) return;
    currentCardData_ = *card;
    // Moves the record listener from the previous card to this one, so changes to a card no longer
    // shown do not redraw the slots.
    follow(currentCardData_->cardVo);
    refreshEquip();
    refreshSkill();
    refreshBonds();
    // The slots and bonds above are already updated, even if the event brought no card clip.
    if (auto clip = std::dynamic_pointer_cast<KapaiMc>(data->item)) {
        // The old clip gives up its tap listener before the new one gets it. If the same clip is
        // selected again, it is removed and added once, so one tap does not open two windows.
        if (currentItem_)
            currentItem_->removeEventListener(core::QORTouchEvent::TOUCH_TAP, this,
                                              &Panel_Chuzhen_MeirenScene::onKapaiTap);
        clip->showWithCardData();
        currentItem_ = clip;
        currentItem_->addEventListener(core::QORTouchEvent::TOUCH_TAP, this,
                                       &Panel_Chuzhen_MeirenScene::onKapaiTap);
    }
}

// Watches at most one record; null just stops watching. Removing before adding means that
// following the same record twice still leaves one listener. followed_ shares ownership, so the
// record is still there to be unsubscribed from even if the card has been given another one.
void Panel_Chuzhen_MeirenScene::follow(const std::shared_ptr<gamevo::CardVO>& record) {
    if (followed_) followed_->update_SN.remove(this, &Panel_Chuzhen_MeirenScene::onCardRecordUpdate);
    followed_ = record;
    if (followed_) followed_->update_SN.add(this, &Panel_Chuzhen_MeirenScene::onCardRecordUpdate);
}

// A record change can alter the worn pieces and skills, so those slots are redrawn. The bonds are
// looked up by the card's xid and are left as they are.
void Panel_Chuzhen_MeirenScene::onCardRecordUpdate() {
    refreshEquip();
    refreshSkill();
}

void Panel_Chuzhen_MeirenScene::refreshEquip() {
    // The slots are null after clear.
    if (!_mc_wuqi) return;
    auto* equips = model<models::EquipModel>();
    // No current card and a card without a record are handled alike: all slots are emptied, with
    // no add mark.
    const auto rec = currentCardData_ ? currentCardData_->cardVo : nullptr;
    for (const auto& [type, slot] : {std::pair{models::EquipModel::TP_Wuqi, _mc_wuqi},
                                     std::pair{models::EquipModel::TP_Shoushi, _mc_shoushi},
                                     std::pair{models::EquipModel::TP_Yishan, _mc_yishan}}) {
        const std::int32_t id = rec ? fieldOf(*rec, std::string(type)) : -1;
        if (id < 0) {
            slot->loadData(nullptr);
            // The add mark needs a card to equip and at least one entry in the model's
            // not-equipped list for this type.
            slot->setCanAdd(rec && equips && !equips->getEquipsNotEquipByType(type).empty());
            continue;
        }
        slot->setCanAdd(false);
        // The worn id leads to the piece's record, whose xid leads to the table row. If the record
        // is missing, the slot is drawn empty but still without an add mark, because the card does
        // hold an id there.
        const auto piece = gamevo::GameVOManager::getInstance().getEquipVOByid(id);
        slot->loadData(piece ? xmldata::XMLDataManager::getEquipById(piece->xid()) : nullptr);
    }
}

void Panel_Chuzhen_MeirenScene::refreshSkill() {
    if (!_mc_skill1) return;
    auto* skills = model<models::SkillModel>();
    const auto rec = currentCardData_ ? currentCardData_->cardVo : nullptr;
    // The answer depends on the card alone, so it is worked out once for the three slots.
    const bool couldEquip = rec && models::SkillModel::checkIfHasSkillCouldEquip(*rec);
    const std::shared_ptr<Mc_Skill_PanelChuzhen>* slots[] = {&_mc_skill1, &_mc_skill2, &_mc_skill3};
    for (int n = 1; n <= 3; ++n) {
        Mc_Skill_PanelChuzhen& slot = **slots[n - 1];
        const std::int32_t id = rec ? skillFieldOf(*rec, n) : -1;
        if (id < 0) {
            slot.loadData(nullptr);
            slot.setCanAdd(couldEquip);
        } else {
            slot.setCanAdd(false);
            const auto skill = gamevo::GameVOManager::getInstance().getSkillVOByid(id);
            slot.loadData(skill ? xmldata::XMLDataManager::getSkillById(skill->xid()) : nullptr);
        }
        const std::int32_t need = skills ? skills->getPosNeedCardLevel(n) : 0;
        // Without a record the slots count as open, so no lock is drawn when no card is shown.
        // Otherwise the needed level itself is enough: with 20 needed, level 19 is locked and
        // level 20 is open.
        const bool open = !rec || currentCardData_->level() >= need;
        slot.setLocked(!open);
        // Must follow the branch above, which may have set the add mark; a locked slot does not
        // offer one.
        if (!open) slot.setCanAdd(false);
    }
}

void Panel_Chuzhen_MeirenScene::refreshBonds() {
    if (!_mc_jiban) return;
    auto* jiban = model<models::JibanModel>();
    const auto bonds =
        currentCardData_ && jiban ? jiban->getJibanDynamicArray(currentCardData_->xid) : std::nullopt;
    // No value hides the whole bond area. An empty list is a different case: the area stays
    // visible and its two texts are hidden further down.
    if (!bonds) {
        _mc_jiban->setVisible(false);
        return;
    }
    _mc_jiban->setVisible(true);
    const std::shared_ptr<rt::TextField>* texts[] = {&_fnt_1, &_fnt_2};
    // There is room for two bonds, so later entries of the list are not shown.
    for (std::size_t i = 0; i < 2; ++i) {
        if (i >= bonds->size()) {
            (*texts[i])->setText("");
            continue;
        }
        const auto& bond = (*bonds)[i];
        (*texts[i])->setText(bond->name);
        (*texts[i])->setTextColor(bond->hasCollect() ? models::JibanDynamicData::FC_Qiquan
                                                     : models::JibanDynamicData::FC_Buquan);
    }
    _mc_fnt1->setVisible(!bonds->empty());
    _mc_fnt2->setVisible(bonds->size() >= 2);
    // A single bond is centred between the two saved places: with 40 and 160 it stands at 100.
    // With two bonds the first clip returns to its own place, which undoes an earlier centring.
    _mc_fnt1->setX(bonds->size() == 1 ? (fnt1X_ + fnt2X_) / 2 : fnt1X_);
    _mc_fnt2->setX(fnt2X_);
}

// The equipment and skill clips share one switch, so exactly one of them is visible after a call.
void Panel_Chuzhen_MeirenScene::showEquipmentView(bool equipment) {
    if (_zhuangbeiMC) _zhuangbeiMC->setVisible(equipment);
    if (_skillMC) _skillMC->setVisible(!equipment);
}

// Read from the clip itself, so there is no separate flag to keep in step. False after clear.
bool Panel_Chuzhen_MeirenScene::equipmentViewShown() const {
    return _zhuangbeiMC && _zhuangbeiMC->visible();
}

// Turns to the page of the given card. It compares cid and not the pointer, so another object for
// the same card also works. The position in the line-up array serves as page index because fill
// adds the pages in that order. A card outside the line-up leaves the page unchanged.
void Panel_Chuzhen_MeirenScene::changePos(const std::shared_ptr<models::CardData>& card) {
    auto* lineUp = model<models::ChuzhenModel>();
    if (!card || !lineUp || !_pageController) return;
    const auto& cards = lineUp->getChuzhenCardDataArray();
    const auto it =
        std::find_if(cards.begin(), cards.end(), [&card](const auto& c) { return c->cid == card->cid; });
    if (it != cards.end()) _pageController->setShowIndex(static_cast<int>(it - cards.begin()));
}

std::shared_ptr<ChuzhenMc> Panel_Chuzhen_MeirenScene::getChuzhenMcForLevelGuide(
    const std::vector<std::int32_t>& baseIds) const {
    if (!_touxiangController) return nullptr;
    const auto* heads = _touxiangController->getDataArray();
    if (!heads) return nullptr;
    // Starts at index 1, so the head of slot 1 is never returned. Heads of empty and locked slots
    // carry no card and are skipped.
    for (std::size_t i = 1; i < heads->size(); ++i) {
        const auto* head = std::any_cast<ChuzhenHead>(&(*heads)[i]);
        if (!head || !head->cardData) continue;
        const auto row = head->cardData->cardXml();
        if (row && std::find(baseIds.begin(), baseIds.end(), row->base_card) != baseIds.end())
            return std::dynamic_pointer_cast<ChuzhenMc>(
                _touxiangController->getRealyItemByIndex(static_cast<int>(i)));
    }
    return nullptr;
}

// Returns a reference to the panel's own field, which is empty after clear. As in fieldOf, an
// unknown type ends at the shoushi slot.
const std::shared_ptr<Mc_Equip>& Panel_Chuzhen_MeirenScene::slotOfType(const std::string& type) const {
    if (type == models::EquipModel::TP_Wuqi) return _mc_wuqi;
    if (type == models::EquipModel::TP_Yishan) return _mc_yishan;
    return _mc_shoushi;
}

// Takes 1 to 3 like skillFieldOf; other numbers give the third slot.
const std::shared_ptr<Mc_Skill_PanelChuzhen>& Panel_Chuzhen_MeirenScene::skillSlot(int n) const {
    return n == 1 ? _mc_skill1 : n == 2 ? _mc_skill2 : _mc_skill3;
}

void Panel_Chuzhen_MeirenScene::onKapaiTap(rt::Event&) {
    // With an empty line-up there is no current card, and the tap does nothing, not even for the
    // guide.
    if (!currentCardData_) return;
    global::LevelGuideManager::createFadeButtonClick("kaipaiMC");
    ui::WindowManager::getWindowByClass<CardOptWindow>(ui::WindowParams::whole(currentCardData_))->open();
}

void Panel_Chuzhen_MeirenScene::onJibanTap(rt::Event&) {
    if (!currentCardData_) return;
    global::LevelGuideManager::createFadeButtonClick("jibanMC");
    ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(currentCardData_))->open();
}

void Panel_Chuzhen_MeirenScene::onSkillButton(rt::Event&) {
    showEquipmentView(false);
}

void Panel_Chuzhen_MeirenScene::onZhuangbeiButton(rt::Event&) {
    showEquipmentView(true);
}

void Panel_Chuzhen_MeirenScene::onBuzhenButton(rt::Event&) {
    ui::WindowManager::getWindowByClass<BuzhenWindow>()->open();
}

// Picks one of three results: a worn piece opens its detail window, an empty slot opens the choice
// if the model has pieces of the type, and otherwise a floating text says there are none.
void Panel_Chuzhen_MeirenScene::equipTap(const std::string& type) {
    if (!currentCardData_ || !currentCardData_->cardVo) return;
    auto* cards = model<models::CardModel>();
    auto* equips = model<models::EquipModel>();
    // Must come before the detail window opens: that window receives only the piece's id, and its
    // mediator takes the card from this cache when the player goes on to the choice.
    if (cards) cards->cacheCardData = currentCardData_;
    const std::int32_t id = fieldOf(*currentCardData_->cardVo, type);
    if (id >= 0) {
        ui::WindowManager::getWindowByClass<GenghuanWindow>(ui::WindowParams::whole(id))->open();
        return;
    }
    // Asks for the pieces of the type in general, while the add mark in refreshEquip asks for the
    // unequipped ones, so the choice can open from a slot that shows no mark.
    if (equips && !equips->getEquipsByType(type).empty()) {
        GenghuanChooseWindow::openFor(type, currentCardData_);
        return;
    }
    global::Util::flow(NoEquipTip, global::Util::getLanguage(type));
}

// Slot n goes from 1 to 3. The level is checked first, then a filled slot opens the change window,
// and an empty one opens the choice or shows a floating text when there are no skills.
void Panel_Chuzhen_MeirenScene::skillTap(int n) {
    if (!currentCardData_ || !currentCardData_->cardVo) return;
    auto* skills = model<models::SkillModel>();
    auto* cards = model<models::CardModel>();
    const std::int32_t need = skills ? skills->getPosNeedCardLevel(n) : 0;
    // The same limit as the lock in refreshSkill. The refusal comes before the cache is written,
    // so a tap on a locked slot leaves the cached card and slot number untouched.
    if (currentCardData_->level() < need) {
        global::Util::flow(SkillLockTip, need);
        return;
    }
    if (cards) cards->cacheCardData = currentCardData_;
    // The slot number is passed through the model because neither window's parameters contain it.
    if (skills) skills->cachePosId = n;
    const std::int32_t id = skillFieldOf(*currentCardData_->cardVo, n);
    // The skill windows are another feature's, opened by name.
    if (id >= 0) {
        WindowLinks::open("SkillGenghuanWindow", ui::WindowParams::whole(id));
        return;
    }
    if (skills && !skills->getSkillsArray().empty()) {
        WindowLinks::open("SkillGenghuanChooseWindow",
                          ui::WindowParams({{"type", id}, {"card", currentCardData_}}));
        return;
    }
    global::Util::flow(NoSkillTip);
}

// Mirrors registerEvent: a model signal added there needs its removal here. The flag makes a
// second call do nothing, and each model is looked up again because it may no longer be available.
void Panel_Chuzhen_MeirenScene::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* lineUp = model<models::ChuzhenModel>())
        lineUp->modelUpdata_SN.remove(this, &Panel_Chuzhen_MeirenScene::fill);
    if (auto* equips = model<models::EquipModel>())
        equips->modelUpdata_SN.remove(this, &Panel_Chuzhen_MeirenScene::refreshEquip);
    if (auto* skills = model<models::SkillModel>())
        skills->modelUpdata_SN.remove(this, &Panel_Chuzhen_MeirenScene::refreshSkill);
}

void Panel_Chuzhen_MeirenScene::clear() {
    // Listeners go first, so no signal can start a redraw while the parts below are being
    // destroyed.
    stopListening();
    follow(nullptr);
    // The clip came from the page controller, so its tap listener is removed before the controller
    // is destroyed further down.
    if (currentItem_)
        currentItem_->removeEventListener(core::QORTouchEvent::TOUCH_TAP, this,
                                          &Panel_Chuzhen_MeirenScene::onKapaiTap);
    currentItem_.reset();
    currentCardData_.reset();
    for (auto* button : {&_btn_skill, &_btn_zhuangbei, &_btn_buzhen}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    // The scrollers and slots are destroyed before the positions they were placed in.
    if (_pageController) _pageController->destory();
    _pageController.reset();
    if (_touxiangController) _touxiangController->destory();
    _touxiangController.reset();
    for (auto* slot : {&_mc_wuqi, &_mc_yishan, &_mc_shoushi}) {
        if (*slot) (*slot)->destory();
        slot->reset();
    }
    for (auto* slot : {&_mc_skill1, &_mc_skill2, &_mc_skill3}) {
        if (*slot) (*slot)->destory();
        slot->reset();
    }
    for (auto* pos : {&_pos_kapai, &_pos_touxiang, &_pos_wuqi, &_pos_yishan, &_pos_shoushi, &_pos_skill1,
                      &_pos_skill2, &_pos_skill3}) {
        if (*pos) (*pos)->destory();
        pos->reset();
    }
    // These are plain clips and texts of the panel's art, so only the references are dropped here,
    // with no destory call.
    _zhuangbeiMC.reset();
    _skillMC.reset();
    _mc_jiban.reset();
    _mc_fnt1.reset();
    _mc_fnt2.reset();
    _fnt_1.reset();
    _fnt_2.reset();
    Panel_Base::clear();
}

}  // namespace view
