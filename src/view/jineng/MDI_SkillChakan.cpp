/*
 * Lists the skills that can be sold or upgraded and starts both actions. A sale runs from onSell()
 * through the OK of a dialog to the model's request, and the reply comes back to onMessage(). The
 * list itself is redrawn by the model's change signal, not by the reply.
 */
#include "view/jineng/MDI_SkillChakan.h"

#include <vector>

#include "core/QorEvent.h"
#include "gamevo/SkillVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/SkillData.h"
#include "models/SkillModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/jineng/SkillItems.h"
#include "view/jineng/SkillWindows.h"
#include "xmldata/XMLDataManager.h"

namespace view {

void MDI_SkillChakan::declareInjections(lightmvc::InjectDecl<MDI_SkillChakan>& d) {
    d.field("skillChakanWindow", &MDI_SkillChakan::skillChakanWindow)
        .field("skillModel", &MDI_SkillChakan::skillModel);
}

void MDI_SkillChakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!skillChakanWindow || !skillModel) return;
    // The cell class has to be known before refresh() hands over the first rows.
    skillChakanWindow->_scroll->initItemClass(Item_Chakan_SkillChakan::cellClass());
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_SkillChakan::onMessage);
    addSignalListener(skillModel->modelUpdata_SN, &MDI_SkillChakan::refresh);
    refresh();
}

void MDI_SkillChakan::refresh() {
    if (!skillChakanWindow || !skillModel) return;
    std::vector<std::any> rows;
    // Armed skills are left out, so neither a sale nor an upgrade can be started from here for a
    // skill in use on a card.
    for (const auto& skill : skillModel->getSkillsArray())
        if (!skill->isArmed() && skill->skillXml->type != "exp") rows.emplace_back(skill);
    skillChakanWindow->_scroll->setData(rows);
}

void MDI_SkillChakan::onSell(const std::shared_ptr<models::SkillData>& skill) {
    if (!skill || !skillModel) return;
    const std::int32_t id = skill->skillVo->id();
    const models::JudgeResult check = skillModel->couldSellSkill(id);
    if (!check.success) {
        if (check.desc) global::Util::flow(*check.desc);
        return;
    }
    const auto row = skill->skillXml;
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(SellAsk, row->name, row->sell_price)}));
    // Captures the id and the table row but not this mediator, because the dialog may still be
    // open when the skill window is gone. The model is therefore looked up again on OK.
    alert->addEventListener(core::QorEvent::ALERT_OK, [id, row](rt::Event&) {
        auto* skills = lightmvc::Context::getInjectInstance<models::SkillModel>();
        if (!skills) return;
        // Stored before the request, because onMessage() takes the name and price from it and
        // shows nothing while it is null.
        skills->cacheSkillNode = row;
        skills->sellSkill(id);
    });
    alert->open();
}

void MDI_SkillChakan::onUpgrade(const std::shared_ptr<models::SkillData>& skill) {
    if (!skill || !skillModel) return;
    // With a top level of 10, a skill at 10 gets the tip and one at 9 opens the upgrade window.
    if (skill->skillVo->level() >= skillModel->getMaxSkillLevel()) {
        global::Util::flow(TopLevelTip);
        return;
    }
    ui::WindowManager::getWindowByClass<SkillQianghuaWindow>(ui::WindowParams::whole(skill->skillVo->id()))
        ->open();
}

void MDI_SkillChakan::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_SkillSellhandler || !skillModel || !skillModel->cacheSkillNode)
        return;
    const auto& row = *skillModel->cacheSkillNode;
    global::Util::flow(SoldTip, row.name, row.sell_price);
}

}  // namespace view
