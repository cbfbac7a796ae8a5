#include "view/qiyu/MDI_Shengli.h"

#include <memory>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/CopyVO.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "models/CopyData.h"
#include "models/CopyDropList.h"
#include "models/MapModel.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/CommonControlFun.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/qiyu/QiyuResultLinks.h"
#include "view/qiyu/ShengliWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

void MDI_Shengli::declareInjections(lightmvc::InjectDecl<MDI_Shengli>& d) {
    d.field("view", &MDI_Shengli::view);
}

void MDI_Shengli::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->scroller()->initClass(ui::GridItemMaxClass::of<JiangliMc>());
    addViewListener(*view->art(), rt::MouseEvent::CLICK, &MDI_Shengli::onTap);
    addViewListener(*view->shareButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Shengli::onShare);

    const std::shared_ptr<models::CopyData> stage = view->copyData();
    const auto& row = stage ? stage->copyXml : nullptr;
    view->expText()->setText(std::to_string(row ? row->reward_exp : 0));
    view->moneyText()->setText(std::to_string(row ? row->reward_money : 0));
    view->victoryClip()->gotoAndStop(1);
    // An empty list leaves the strip empty; the strip itself stays shown.
    const std::vector<models::RewardRow> rows =
        stage ? models::getCopyDropList(*stage) : std::vector<models::RewardRow>{};
    view->scroller()->setData(std::vector<std::any>(rows.begin(), rows.end()));
    view->victoryClip()->gotoAndPlay(1);
    const auto& couldShare = QiyuResultLinks::instance().couldShare;
    view->shareButton()->setVisible(couldShare && couldShare());
}

void MDI_Shengli::onTap(rt::MouseEvent& event) {
    if (!view) return;
    if (view->shareButton()->holdsTarget(event)) return;

    if (auto* map = lightmvc::Context::getInjectInstance<models::MapModel>()) {
        const std::shared_ptr<models::CopyData> stage = view->copyData();
        if (stage && map->oldCopyStatus != 1 && models::MapModel::isLastMapCopy(stage->xid()))
            map->isNeedShowTongguanTishi = true;
    }
    // The chest offer, or else the level-up window: either opens above this
    // window and stays when it closes.
    if (!CommonControlFun::showCopyBoxWindow()) Util::showLevelUpWindow();
    global::PlayerGuideManager& tutorial = global::PlayerGuideManager::getInstance();
    if (!tutorial._tutorialComplete) {
        // The tutorial's new player sees the card the fight dropped as
        // obtained, above them: its step waits for that window's close.
        const std::shared_ptr<models::CopyData> stage = view->copyData();
        if (stage && stage->copyVo && stage->copyXml && stage->copyVo->dropCard() == 1)
            if (const auto card = xmldata::XMLDataManager::getKapaiById(stage->copyXml->drop_card))
                WindowLinks::open("HuodeKapaiWindow", ui::WindowParams::whole(card));
        tutorial.createFadeButtonClick(CloseClickName);
    }
    // Closing unbinds and destroys this mediator: nothing of it is read after.
    view->close();
}

void MDI_Shengli::onShare(rt::Event&) {
    if (const auto& share = QiyuResultLinks::instance().shareCopyFightSuc) share();
}

}  // namespace view
