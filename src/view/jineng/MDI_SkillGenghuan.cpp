/*
 * Covers two steps of changing a card's skill: a window that shows the skill in a slot, and a
 * chooser that puts another one in or takes it out. The chooser gets no parameters; it reads the
 * card from cardModel->cacheCardData and the slot from skillModel->cachePosId, so both must be set
 * before it is used. Arming and removing just send requests, and the reply handler shows the
 * result and closes the chooser.
 */
#include "view/jineng/MDI_SkillGenghuan.h"

#include <vector>

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/SkillVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/SkillData.h"
#include "models/SkillModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/ItemMc.h"
#include "view/jineng/SkillItems.h"
#include "view/jineng/SkillWindows.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// Maps a slot position to the skill id the card has there. An unknown position gives -1, which
// onXiexia() treats like an empty slot.
std::int32_t slotSkill(const gamevo::CardVO& card, std::int32_t posId) {
    switch (posId) {
        case models::SkillModel::PosId_One:
            return card.skillId1();
        case models::SkillModel::PosId_Two:
            return card.skillId2();
        case models::SkillModel::PosId_Three:
            return card.skillId3();
        default:
            return -1;
    }
}

}  // namespace

// ---- slot window

void MDI_SkillGenghuan::declareInjections(lightmvc::InjectDecl<MDI_SkillGenghuan>& d) {
    d.field("skillGenghuanWindow", &MDI_SkillGenghuan::skillGenghuanWindow)
        .field("skillModel", &MDI_SkillGenghuan::skillModel);
}

void MDI_SkillGenghuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = skillGenghuanWindow;
    if (!window || !skillModel) return;
    // Both buttons are connected before the skill is looked up, so the change button still works
    // when the skill is unknown; onShengji() tests skill_ for itself.
    addViewListener(*window->_btn_genghuan->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_SkillGenghuan::onGenghuan);
    addViewListener(*window->_btn_shengji->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_SkillGenghuan::onShengji);
    // The parameter must be a std::int32_t skill id; a missing one ends in the same empty window
    // as an unknown id.
    const auto* id = window->_params.as<std::int32_t>();
    skill_ = id ? skillModel->getSkillDataById(*id) : nullptr;
    if (!skill_) {
        // An unknown skill leaves the window empty.
        for (const auto& field : {window->_fnt_name, window->_fnt_lv_desc, window->_fnt_desc})
            field->setText("");
        return;
    }
    auto icon = std::make_shared<ItemMc>();
    icon->loadData(*skill_->skillXml);
    window->_pos_skill->fillWithObject(icon, false);
    window->_fnt_name->setText(skill_->skillXml->name);
    window->_fnt_lv_desc->setText(skill_->skillLevelXml->desc);
    window->_fnt_desc->setText(
        skillModel->getSkillDescByXidAndLevel(skill_->skillXml->id, skill_->skillVo->level()));
}

void MDI_SkillGenghuan::destroy() {
    skill_.reset();
    Mediator::destroy();
}

void MDI_SkillGenghuan::onGenghuan(rt::Event&) {
    // No slot or skill is passed on here, because the chooser works from the cached card and
    // position.
    ui::WindowManager::getWindowByClass<SkillGenghuanChooseWindow>()->open();
    if (skillGenghuanWindow) skillGenghuanWindow->close();
}

void MDI_SkillGenghuan::onShengji(rt::Event&) {
    if (!skill_ || !skillModel) return;
    // The limit itself is refused too: with a top level of 10, level 9 goes on and level 10 gets
    // the tip. The window stays open in that case.
    if (skill_->skillVo->level() >= skillModel->getMaxSkillLevel()) {
        global::Util::flow(TopLevelTip);
        return;
    }
    ui::WindowManager::getWindowByClass<SkillQianghuaWindow>(ui::WindowParams::whole(skill_->skillVo->id()))
        ->open();
    if (skillGenghuanWindow) skillGenghuanWindow->close();
}

// ---- slot choice

void MDI_SkillGenghuanChoose::declareInjections(lightmvc::InjectDecl<MDI_SkillGenghuanChoose>& d) {
    d.field("skillGenghuanChooseWindow", &MDI_SkillGenghuanChoose::skillGenghuanChooseWindow)
        .field("skillModel", &MDI_SkillGenghuanChoose::skillModel)
        .field("cardModel", &MDI_SkillGenghuanChoose::cardModel);
}

void MDI_SkillGenghuanChoose::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = skillGenghuanChooseWindow;
    if (!window || !skillModel) return;
    window->_scroll->initItemClass(Item_Genghuan_GenghuanChoose::cellClass());
    // The selected state of this button is the filter itself, so it is set before the first
    // refresh(); the list starts with armed skills included.
    window->_btn_xianshi->setIsSelected(true);
    addViewListener(*window->_btn_xianshi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_SkillGenghuanChoose::onXianshi);
    addViewListener(*window->_btn_xiexia->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_SkillGenghuanChoose::onXiexia);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_SkillGenghuanChoose::onMessage);
    refresh();
}

void MDI_SkillGenghuanChoose::refresh() {
    auto* window = skillGenghuanChooseWindow;
    if (!window || !skillModel) return;
    const bool withArmed = window->_btn_xianshi->isSelected();
    std::vector<std::any> rows;
    for (const auto& skill : skillModel->getSkillsArray()) {
        // Skills of type "exp" are dropped whatever the filter says. Given an armed A, a spare B
        // and a spare "exp" C, the list is A and B with the button selected, and B alone without.
        if (skill->skillXml->type == "exp") continue;
        if (!withArmed && skill->isArmed()) continue;
        rows.emplace_back(skill);
    }
    window->_scroll->setData(rows);
}

void MDI_SkillGenghuanChoose::onXianshi(rt::Event&) {
    auto* window = skillGenghuanChooseWindow;
    if (!window) return;
    // The state is flipped by hand and before refresh(), which reads it to choose the rows.
    window->_btn_xianshi->setIsSelected(!window->_btn_xianshi->isSelected());
    refresh();
}

std::shared_ptr<ItemSkillTunshiFace> MDI_SkillGenghuanChoose::firstSkillGenghuanItem() const {
    if (!skillGenghuanChooseWindow) return nullptr;
    // The cast gives null when the first cell is missing or of another class, so callers must test
    // the result.
    return std::dynamic_pointer_cast<ItemSkillTunshiFace>(
        skillGenghuanChooseWindow->_scroll->getRealyItemByIndex(0));
}

void MDI_SkillGenghuanChoose::onChoose(const std::shared_ptr<models::SkillData>& skill) {
    if (!skill) return;
    const std::int32_t id = skill->skillVo->id();
    // A spare skill is armed at once; one that is in use on a card is taken from there only after
    // the player agrees to the dialog naming that card.
    if (!skill->isArmed()) {
        arm(id);
        return;
    }
    // Only OK goes on; the dialog may outlive this window, so it asks the live mediator.
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(ChangeAsk, armedCardName(*skill))}));
    alert->addEventListener(core::QorEvent::ALERT_OK, [id](rt::Event&) {
        if (auto* chooser = lightmvc::Context::getInjectInstance<MDI_SkillGenghuanChoose>()) chooser->arm(id);
    });
    alert->open();
}

void MDI_SkillGenghuanChoose::arm(std::int32_t skillId) {
    // Card and slot are read at this moment, not when the skill was chosen, so after the dialog
    // the values cached by then count.
    if (!cardModel || !skillModel || !cardModel->cacheCardData || !cardModel->cacheCardData->cardVo) return;
    const auto& card = *cardModel->cacheCardData->cardVo;
    // The slot being changed is passed along with the skill and the card; if the check finds the
    // same kind, a tip is shown and no request goes out.
    if (models::CardModel::checkHasSkillThisKind(skillModel->cachePosId, skillId, card)) {
        global::Util::flow(SameKindTip);
        return;
    }
    // The window stays open here; onMessage() closes it once the arm reply arrives.
    skillModel->equipSkill(cardModel->cacheCardData->cid, skillModel->getArmPlacementText(card, skillId));
}

void MDI_SkillGenghuanChoose::onXiexia(rt::Event&) {
    if (!cardModel || !skillModel || !cardModel->cacheCardData || !cardModel->cacheCardData->cardVo) return;
    const std::int32_t id = slotSkill(*cardModel->cacheCardData->cardVo, skillModel->cachePosId);
    // With nothing to remove no request is sent, so no reply would come to close the window; it is
    // closed directly.
    if (id < 0) {
        if (skillGenghuanChooseWindow) skillGenghuanChooseWindow->close();
        return;
    }
    skillModel->removeSkill(cardModel->cacheCardData->cid, id);
}

void MDI_SkillGenghuanChoose::onMessage(const std::string& handler) {
    // The handler name decides the text, and null marks a reply to some other request, which must
    // not close this window.
    const char* tip = handler == net::C2SEmitter::REQ_SkillArmHandler      ? ArmedTip
                      : handler == net::C2SEmitter::REQ_SkillRemoveHandler ? RemovedTip
                                                                           : nullptr;
    if (!tip) return;
    global::Util::flow(tip);
    if (skillGenghuanChooseWindow) skillGenghuanChooseWindow->close();
}

}  // namespace view
