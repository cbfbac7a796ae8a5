/*
 * Connects the merchant window to its model, the second timer and the server replies. Opening
 * fills the time, the line and the rows once; after that the timer signal redraws the time, a tap
 * redraws the line, and a matching reply redraws the rows and the line. The rows come from the
 * model on each refill, so nothing is cached here.
 */
#include "view/huodong/MDI_shoujiDuihuan.h"

#include <algorithm>
#include <vector>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "global/Util.h"
#include "messages/VossaC2SProto.h"
#include "models/RewardsPackDataNew.h"
#include "models/ShoujiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/Random.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "util/GameTime.h"
#include "view/common/CommonRewardWindow.h"
#include "view/huodong/ShoujiDuihuanWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/EventTables.h"

namespace view {

void MDI_shoujiDuihuan::declareInjections(lightmvc::InjectDecl<MDI_shoujiDuihuan>& d) {
    d.field("view", &MDI_shoujiDuihuan::view).field("shoujiModel", &MDI_shoujiDuihuan::shoujiModel);
}

void MDI_shoujiDuihuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view || !shoujiModel) return;
    view->_scr_duihuan->initClass(ui::GridItemMaxClass::of<Item_shoujiDuihuan>());
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_shoujiDuihuan::onClose);
    // Drawn once by hand, so the field is not blank until the first tick of the timer.
    showTime();
    // Without a timer instance the countdown keeps the value drawn at opening.
    if (net::TimerModel::instance)
        addSignalListener(net::TimerModel::instance->secondTimer_SN, &MDI_shoujiDuihuan::onSecond);
    showRandomLine();
    addViewListener(*view->_fnt_talk, core::QORTouchEvent::TOUCH_TAP, &MDI_shoujiDuihuan::onTalk);
    refill();
    addSignalListener(net::S2CHanlder::instance().messageMax_SN, &MDI_shoujiDuihuan::onReply);
}

void MDI_shoujiDuihuan::destroy() {
    if (view && view->_scr_duihuan) view->_scr_duihuan->destory();
    Mediator::destroy();
}

void MDI_shoujiDuihuan::refill() {
    if (!view || !shoujiModel) return;
    std::vector<std::any> rows;
    // Each std::any must hold exactly the shared_ptr type that Item_shoujiDuihuan::loadData()
    // casts to, or the row gets no data to show.
    for (auto& row : shoujiModel->getShoujiItemData()) rows.emplace_back(std::move(row));
    view->_scr_duihuan->setData(rows);
    view->_fnt_buqi_num->setText(std::to_string(shoujiModel->getBuqiCount()));
}

void MDI_shoujiDuihuan::showRandomLine() {
    if (!view) return;
    const auto& lines = *xmldata::XMLDataManager::Node_huodong_shouji_npcArray;
    // Gives no index when there is no line to pick; that case and a null table row both clear the
    // text.
    const auto index = xmldata::shoujiNpcLineIndex(rt::Random::real(), lines.size());
    // The merchant's lines are shown as the table has them.
    view->_fnt_talk->setText(index && lines[*index] ? lines[*index]->desc : std::string());
}

void MDI_shoujiDuihuan::showTime() {
    if (!view || !shoujiModel) return;
    const double now = net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
    // If he leaves at 1000, a server time of 940 leaves 60, and 1010 gives 0 instead of -10.
    const double left = std::max(0.0, shoujiModel->sellerLeaveTime() - now);
    view->_fnt_time->setText(util::GameTime(left).toStringDHMOrHMS());
}

void MDI_shoujiDuihuan::onSecond() {
    showTime();
}

void MDI_shoujiDuihuan::onTalk(rt::Event&) {
    showRandomLine();
}

void MDI_shoujiDuihuan::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_shoujiDuihuan::onReply(const std::string& handler, const msg::VossaC2SProto& request) {
    const bool supply = handler == net::C2SEmitter::REQ_ShoujiBuqi;
    const bool exchange = handler == net::C2SEmitter::REQ_ShoujiDuihuan;
    if (!supply && !exchange) return;
    // Runs for both requests, because either one can change the counts and the fill-ups left that
    // are on screen.
    refill();
    showRandomLine();
    if (supply) {
        global::Util::flow("补齐成功");
        return;
    }
    global::Util::flow("兑换成功");
    // The reward of this reply's own request.
    if (!request.yunying || !request.yunying->hasCollectId()) return;
    // The reward is looked up by the id sent in the request, so it does not depend on which row is
    // visible now. An id without a table row ends here, with the success text already shown.
    const auto row =
        xmldata::XMLDataManager::getHuodong_shouji_duihuanById(request.yunying->collectId.value());
    if (!row) return;
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    // The reward window takes a list, so the single reward is wrapped as a list of one.
    pack->itemObjArray = models::RewardRows{xmldata::shoujiRewardRow(*row)};
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
}

}  // namespace view
