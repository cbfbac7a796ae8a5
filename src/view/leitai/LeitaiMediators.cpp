/*
 * Fills the two chest windows from injected models and closes them on a tap. In each mediator
 * initialize connects the buttons first and then writes the texts, with lastRankOf supplying the
 * rank for both. MDI_Leitai also owns the rows it makes, so its destroy has to take them out of
 * the scroller and destroy them. MDI_Baoxiang makes nothing of its own and reads the claimed
 * chest's row from the window's parameter.
 */
#include "view/leitai/LeitaiMediators.h"

#include <iostream>
#include <string>

#include "core/QorEvent.h"
#include "gamevo/LeitaiVO.h"
#include "gamevo/UserVO.h"
#include "global/LevelGuideManager.h"
#include "models/LeitaiModel.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollController.h"
#include "view/leitai/LeitaiWindows.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// Falls back to 0 when the model or its record is missing, so callers can write the result without
// a test.
std::int32_t lastRankOf(const models::LeitaiModel* model) {
    const auto* record = model ? model->leitaiVO().get() : nullptr;
    return record ? record->lastRank() : 0;
}

}  // namespace

// ---- the chest list

void MDI_Leitai::declareInjections(lightmvc::InjectDecl<MDI_Leitai>& d) {
    d.field("view", &MDI_Leitai::view).field("leitaiModel", &MDI_Leitai::leitaiModel);
}

void MDI_Leitai::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Leitai::onClose);
    // Tested after the close listener is added, so the window can still be closed when there is no
    // model to list from.
    if (!leitaiModel) return;
    // The rows are made bare: the window builds and fills those in reach.
    for (const auto& band : leitaiModel->rankXmlArray()) {
        auto row = std::make_shared<Item_BaoxiangItem_LeitaiScene>();
        row->setData(band);
        rows_.push_back(row);
    }
    view->showRows(rows_);
    // Written once directly, so the text doesn't have to wait for the next change of the
    // opponents.
    showLastRank();
    addSignalListener(leitaiModel->leitaiVoArrayChange_SN, &MDI_Leitai::showLastRank);
}

void MDI_Leitai::showLastRank() {
    if (view && view->rankText()) view->rankText()->setText(std::to_string(lastRankOf(leitaiModel)));
}

std::shared_ptr<ui::Button> MDI_Leitai::getCloseBtn() const {
    return view ? view->closeButton() : nullptr;
}

void MDI_Leitai::onClose(rt::Event&) {
    global::LevelGuideManager::createFadeButtonClick("btn_closeBox");
    if (view) view->close();
}

void MDI_Leitai::destroy() {
    // Listening ends first, so no signal or tap arrives while the rows are being taken apart.
    Mediator::destroy();
    for (const auto& row : rows_) {
        // A row leaves the list before it is destroyed, so the scroller isn't left holding a
        // destroyed row. The scroller may already be gone if the window was torn down first.
        if (view && view->scroller()) view->scroller()->removeItem(row);
        row->destory();
    }
    rows_.clear();
    leitaiModel = nullptr;
}

// ---- the claimed chest

void MDI_Baoxiang::declareInjections(lightmvc::InjectDecl<MDI_Baoxiang>& d) {
    d.field("view", &MDI_Baoxiang::view)
        .field("leitaiModel", &MDI_Baoxiang::leitaiModel)
        .field("userModel", &MDI_Baoxiang::userModel);
}

void MDI_Baoxiang::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Baoxiang::onClose);
    addViewListener(*view->okButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Baoxiang::onClose);
    view->chestClip()->gotoAndStop(1);
    // Null when the parameter holds no such row, and the pointer inside may be null too; either
    // way `band` is null and the counts below show 0.
    const auto* held = view->_params.as<std::shared_ptr<const xmldata::Node_rank>>();
    const xmldata::Node_rank* band = held ? held->get() : nullptr;
    // A last rank beyond every band: nothing to count.
    if (!band) std::clog << "arena: no rank band for the chest of rank " << lastRankOf(leitaiModel) << '\n';
    view->itemText()->setText(std::to_string(band ? band->box_item_num : 0));
    view->moneyText()->setText(std::to_string(band ? band->box_money : 0));
    view->shengwangText()->setText(std::to_string(band ? band->reward_shengwang : 0));
    view->rankText()->setText(std::to_string(lastRankOf(leitaiModel)));
    // Started only now, after the counts and rank are written; until here the clip is held on
    // frame 1.
    view->chestClip()->play();
    const auto vipRow = xmldata::XMLDataManager::getConstById("vip_shengwang");
    const double vipFrom = vipRow ? vipRow->value : 0;
    const auto* user = userModel ? userModel->userVo.get() : nullptr;
    // vipRow is tested again because a missing row leaves vipFrom at 0, a level that any player
    // would reach. If the row says 3 and the prestige is 50, a level 3 player sees "+50" and a
    // level 2 player an empty text.
    const bool extra = band && user && vipRow && user->vipLevel() >= vipFrom;
    view->extraText()->setText(extra ? "+" + std::to_string(band->reward_shengwang) : std::string());
}

void MDI_Baoxiang::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
