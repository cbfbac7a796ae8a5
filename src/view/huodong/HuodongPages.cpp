/*
 * Shows a stamina page and a worship page and sends their claims to the server. Each page finds
 * its art parts in initModule; registerEvent then hooks up the buttons, the second timer and a
 * reply signal, and draws once. Timer ticks and setShow lead back to the same drawing code, which
 * reads HuoDongModel afresh, so the pages hold no copy of its state. Taps go out through the model
 * or C2SEmitter, and the outcome arrives later as a reply picked out by handler name. Listening
 * has to end before the parts are released.
 */
#include "view/huodong/HuodongPages.h"

#include "core/Music.h"
#include "core/QorEvent.h"
#include "gamevo/HuodongVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/HuoDongModel.h"
#include "models/RewardsPackData.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/RewardTables.h"

namespace view {

namespace {

// Looked up on each call and possibly null, so callers test it before use.
models::HuoDongModel* huoDongModel() {
    return lightmvc::Context::getInjectInstance<models::HuoDongModel>();
}

using ui::art::namedButton;

// Null has two causes: the model has no huodongVo yet, or the table has no row for its canbaiXid.
std::shared_ptr<const xmldata::Node_canbai> canbaiRow(const models::HuoDongModel& model) {
    return model.huodongVo ? xmldata::XMLDataManager::getCanbaiById(model.huodongVo->canbaiXid()) : nullptr;
}

}  // namespace

// ---- the stamina page

Item_HuodongTili_HuodongWindow::Item_HuodongTili_HuodongWindow() = default;

// The signals were given this page's address, so it must leave them before its memory goes. After
// destory() this does nothing, because listening_ is already false.
Item_HuodongTili_HuodongWindow::~Item_HuodongTili_HuodongWindow() {
    stopListening();
}

void Item_HuodongTili_HuodongWindow::initModule() {
    _btn_lingqu1 = namedButton(*m_mc, "btn_lingqu1");
    _btn_lingqu2 = namedButton(*m_mc, "btn_lingqu2");
    _fnt_tili = ui::art::field(*m_mc, "fnt_tili");
    _fnt_time1 = ui::art::field(*m_mc, "fnt_time1");
    _fnt_time2 = ui::art::field(*m_mc, "fnt_time2");
}

void Item_HuodongTili_HuodongWindow::registerEvent() {
    for (const auto& [button, method] :
         {std::pair{_btn_lingqu1, &Item_HuodongTili_HuodongWindow::onLingqu1},
          std::pair{_btn_lingqu2, &Item_HuodongTili_HuodongWindow::onLingqu2}}) {
        addTargetEvent(*button->container(), core::QorEvent::BUTTON_CLICK, method);
        // A disabled button reports taps as a separate event. Sending it to the same method lets
        // tapLingqu say why the claim is refused.
        addTargetEvent(*button->container(), core::QorEvent::BUTTON_CLICK_DISABLE, method);
    }
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.add(this, &Item_HuodongTili_HuodongWindow::onSecond);
    net::S2CHanlder::instance().message_SN.add(this, &Item_HuodongTili_HuodongWindow::onMessage);
    listening_ = true;
    refresh();
}

void Item_HuodongTili_HuodongWindow::stopListening() {
    // destory() and the destructor both come here; the flag makes the second call harmless and
    // skips pages that never registered.
    if (!listening_) return;
    listening_ = false;
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.remove(this, &Item_HuodongTili_HuodongWindow::onSecond);
    // existing() may give null, so the removal is skipped when there is no reply handler at
    // teardown.
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->message_SN.remove(this, &Item_HuodongTili_HuodongWindow::onMessage);
}

void Item_HuodongTili_HuodongWindow::setShow() {
    refresh();
}

void Item_HuodongTili_HuodongWindow::refresh() {
    const auto* model = huoDongModel();
    // One part stands for all five, since initModule looks them up together; before that they are
    // null and nothing is drawn.
    if (!model || !_fnt_tili) return;
    _fnt_tili->setText(std::to_string(model->lingquNum));
    _fnt_time1->setText(model->noonBegainTime + "-" + model->noonEndTime);
    _fnt_time2->setText(model->afternoonBegainTime + "-" + model->afternoonEndTime);
    // Asked again on every tick, so a button changes when its window opens or ends without any
    // message from the server.
    _btn_lingqu1->setIsEnabled(model->couldLingqu(1).success);
    _btn_lingqu2->setIsEnabled(model->couldLingqu(2).success);
}

void Item_HuodongTili_HuodongWindow::onSecond() {
    refresh();
}

// Only the first failing check is told to the player: full stamina, then the window. An enabled
// button is checked again too, because its state may be up to a second old. The window number
// serves the check alone; lingqu() is sent without it.
void Item_HuodongTili_HuodongWindow::tapLingqu(int window) {
    auto* model = huoDongModel();
    if (!model) return;
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    // A missing user model skips the stamina check and does not refuse the claim.
    if (user && !user->couldLingquTili()) {
        global::Util::flow("体力已满，不能领取");
        return;
    }
    const models::JudgeResult result = model->couldLingqu(window);
    if (!result.success) {
        global::Util::flow(result.desc.value_or(""));
        return;
    }
    model->lingqu();
}

void Item_HuodongTili_HuodongWindow::onLingqu1(rt::Event&) {
    tapLingqu(1);
}

void Item_HuodongTili_HuodongWindow::onLingqu2(rt::Event&) {
    tapLingqu(2);
}

// The signal also reports other handlers, hence the name test. The buttons are not redrawn here;
// the next tick does that.
void Item_HuodongTili_HuodongWindow::onMessage(const std::string& handler) {
    if (handler == net::C2SEmitter::REQ_Lingquhandler) global::Util::flow("领取体力成功");
}

void Item_HuodongTili_HuodongWindow::destory() {
    // Comes first, so that no tick or reply reaches refresh() while the parts are being released.
    stopListening();
    // The loops run over addresses so that release() works on the members themselves, not on
    // copies of the pointers.
    for (auto* button : {&_btn_lingqu1, &_btn_lingqu2}) ui::art::release(*button);
    for (auto* text : {&_fnt_tili, &_fnt_time1, &_fnt_time2}) ui::art::release(*text);
    Base_Item::destory();
}

// ---- the worship page

Item_Huodong_CanbaiWindow::Item_Huodong_CanbaiWindow() = default;

Item_Huodong_CanbaiWindow::~Item_Huodong_CanbaiWindow() {
    stopListening();
}

void Item_Huodong_CanbaiWindow::initModule() {
    _fnt_desc = ui::art::field(*m_mc, "fnt_desc");
    // A text field in spite of its prefix; refresh() writes the day count into it.
    _btn_time = ui::art::field(*m_mc, "btn_time");
    _pos_item_image = ui::art::position(*m_mc, "pos_item_image");
    _btn_chongxing = namedButton(*m_mc, "btn_chongxing");
}

void Item_Huodong_CanbaiWindow::registerEvent() {
    addTargetEvent(*_btn_chongxing->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Huodong_CanbaiWindow::onChongxing);
    // Unlike on the stamina page, the two kinds of tap part here: an enabled one sends the
    // request, a disabled one only shows a text.
    addTargetEvent(*_btn_chongxing->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &Item_Huodong_CanbaiWindow::onChongxingDisabled);
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.add(this, &Item_Huodong_CanbaiWindow::onSecond);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Item_Huodong_CanbaiWindow::onReply);
    listening_ = true;
    fullShow();
}

void Item_Huodong_CanbaiWindow::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.remove(this, &Item_Huodong_CanbaiWindow::onSecond);
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->Opt_Message_SN.remove(this, &Item_Huodong_CanbaiWindow::onReply);
}

void Item_Huodong_CanbaiWindow::setShow() {
    fullShow();
}

void Item_Huodong_CanbaiWindow::fullShow() {
    const auto* model = huoDongModel();
    if (!model || !_fnt_desc) return;
    const auto row = canbaiRow(*model);
    // Emptied before the row is examined, so neither a missing row nor a row without a picture
    // leaves the previous icon standing.
    _pos_item_image->destoryChild();
    if (!row) {
        const std::int32_t xid = model->huodongVo ? model->huodongVo->canbaiXid() : 0;
        // Warns once while the same id stays missing, though this runs on every show and reply.
        // Starting at -1 lets id 0, also used when there is no huodongVo, be logged the first
        // time.
        if (xid != loggedMissingRow_) {
            loggedMissingRow_ = xid;
            lightmvc::Logger().warn("worship table lacks row " + std::to_string(xid));
        }
        _fnt_desc->setText("");
    } else {
        if (const auto prize = xmldata::canbaiPicture(*row)) {
            auto icon = std::make_shared<JiangliMc>();
            icon->load(*prize);
            _pos_item_image->fillWithObject(icon, false);
        }
        // Table texts are plain text.
        _fnt_desc->setText(row->desc);
    }
    refresh();
}

// Kept apart from fullShow() so that the tick does not rebuild the prize icon every second.
void Item_Huodong_CanbaiWindow::refresh() {
    const auto* model = huoDongModel();
    if (!model || !_btn_time) return;
    const auto row = canbaiRow(*model);
    const std::int32_t days = model->huodongVo ? model->huodongVo->canbaiDay() : 0;
    // Three days counted against a row of 7 gives "3/7"; without a row the second number is 0, and
    // without a huodongVo the text is "0/0".
    _btn_time->setText(std::to_string(days) + "/" + std::to_string(row ? row->day : 0));
    _btn_chongxing->setIsEnabled(model->couldCanbai());
}

void Item_Huodong_CanbaiWindow::onSecond() {
    refresh();
}

void Item_Huodong_CanbaiWindow::onChongxing(rt::Event&) {
    core::Music::playFX("chongxing");
    net::C2SEmitter::canbai();
}

void Item_Huodong_CanbaiWindow::onChongxingDisabled(rt::Event&) {
    global::Util::flow("已经参拜过了");
}

void Item_Huodong_CanbaiWindow::onReply(const std::string& handler, std::int32_t code) {
    if (handler == net::C2SEmitter::REQ_CanBaihandler) {
        const auto* model = huoDongModel();
        const auto row = model ? canbaiRow(*model) : nullptr;
        // Any code but 1 counts as a refusal and gets the same text as the disabled button.
        if (code != 1) {
            global::Util::flow("已经参拜过了");
        } else if (row && model->huodongVo && xmldata::canbaiCompletes(*row, model->huodongVo->canbaiDay())) {
            // Reached only when the counted days complete the row: the whole prize opens in the
            // reward window. On other days a floating text names just the row's money.
            auto pack = std::make_shared<models::RewardsPackData>();
            pack->bonus_money = row->reward_money;
            pack->bouns_item_id = row->item;
            pack->bouns_item_num = 1;
            pack->bouns_pet_id = row->pet;
            pack->bouns_skill_id = row->skill;
            pack->bouns_equip_id = row->equip;
            ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
        } else {
            global::Util::flow("参拜成功", row ? row->reward_money : 0);
        }
    }
    // Outside the handler test, so every reply on this signal redraws the page, not only the
    // worship reply.
    fullShow();
}

void Item_Huodong_CanbaiWindow::destory() {
    stopListening();
    ui::art::release(_fnt_desc);
    ui::art::release(_btn_time);
    ui::art::release(_pos_item_image);
    ui::art::release(_btn_chongxing);
    Base_Item::destory();
}

}  // namespace view
