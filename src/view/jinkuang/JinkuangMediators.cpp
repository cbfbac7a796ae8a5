/*
 * Connects the gold mine windows with the server, the model and the stored records. A mediator's
 * initialize wires the buttons, and all but the rules window also listen to the shared reply
 * signal, which gives a handler name and a code. Requests go out through C2SEmitter or the model,
 * and the replies lead to redraws that read the records from GameVOManager or the model. The area
 * list opens the rules, the field opens the log, and a tapped mine asks for its details, whose
 * reply is handed to the model. On destroy the mediators let go of their view, and callbacks that
 * point back to them are cleared.
 */
#include "view/jinkuang/JinkuangMediators.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/JinkuangVO.h"
#include "gamevo/JinkuanglogVO.h"
#include "gamevo/UserVO.h"
#include "gamevo/XitongkuangpersonVO.h"
#include "global/LevelGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/FriendModel.h"
#include "models/JinkuangModel.h"
#include "models/RewardRow.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "util/ResourceConst.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/TouxiangButton.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using Model = models::JinkuangModel;

// The reward window expects rows, so the sum is wrapped as a single money row with id 0.
void showMoneyReward(std::int32_t money) {
    models::RewardRows rows{{util::ResourceConst::R_money, 0, money}};
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, rows}}))
        ->open();
}

// The sum is read from the shared extra record, not from the reply's code. Without that record it
// is 0, which the callers treat as nothing to pay out.
std::int32_t replyMoney() {
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    return extra ? extra->xitongkuangMoney() : 0;
}

// "需要vip等级" when the player's VIP level is below the limit.
bool vipBelow(std::int32_t limit) {
    // A missing user counts as VIP level 0: a limit of 0 still passes, a limit of 1 is refused.
    // The refusal shows its message here, so callers only need to stop.
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    const std::int32_t vip = user && user->userVo ? user->userVo->vipLevel() : 0;
    if (vip >= limit) return false;
    global::Util::flow("需要vip等级", limit);
    return true;
}

// Finds the table row of the mine a record speaks of. The result is null without a record, so
// callers test the row before using it.
std::shared_ptr<const xmldata::Node_jinkuang> mineRow(const gamevo::XitongkuangpersonVO* record) {
    return record ? xmldata::XMLDataManager::getJinkuangById(record->kuangId()) : nullptr;
}

}  // namespace

// ---- the area list

void MDI_JinkuangRukou::declareInjections(lightmvc::InjectDecl<MDI_JinkuangRukou>& d) {
    d.field("view", &MDI_JinkuangRukou::view).field("jinkuangModel", &MDI_JinkuangRukou::jinkuangModel);
}

void MDI_JinkuangRukou::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_JinkuangRukou::onClose);
    addViewListener(*view->guizeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_JinkuangRukou::onGuize);
    // The listener is in place before the request at the end goes out, so the answer finds it.
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_JinkuangRukou::onReply);
    // The rank stays blank until the reply has come.
    view->rankText()->setText("");
    net::C2SEmitter::getUserKuangInfo();
}

void MDI_JinkuangRukou::onReply(const std::string& handler, std::int32_t code) {
    // Replies to every request pass through this one signal, so other handlers and codes of 0 or
    // less are dropped first.
    if (handler != Model::REQ_GetUserKuangHandler || code <= 0 || !view || !jinkuangModel) return;
    // The stored record is adopted only when the model has none yet; a record already held there
    // is kept.
    if (!jinkuangModel->jinkuangVo)
        jinkuangModel->jinkuangVo = gamevo::GameVOManager::getInstance().jinkuang();
    const auto areas = Model::getJinkuangrukouList();
    view->scroller()->setData(std::vector<std::any>(areas.begin(), areas.end()));
    // Scrolls to the area the player can enter. This needs the rows, so it comes after setData.
    if (const auto open = jinkuangModel->getCouldJinruJinkuangNode())
        view->scroller()->moveViewToIndexOrData(open);
    // A missing record gives rank 0, and 0 or less shows the text for having no rank.
    const std::int32_t rank = jinkuangModel->jinkuangVo ? jinkuangModel->jinkuangVo->lastLeitaiRank() : 0;
    view->rankText()->setText(rank > 0 ? global::Util::getLanguage("排名", rank)
                                       : global::Util::getLanguage("没有擂台排名"));
}

// Gives the live row of the area the player can enter. The area's position in the model's list
// serves as the row index, which holds because onReply fills the scroller from that same list in
// the same order. The result is null when there is no such area, when it is not in the list, or
// when the row found is of another type.
std::shared_ptr<Item_JinkuangRukou> MDI_JinkuangRukou::getCouldJinruItem() const {
    if (!view || !jinkuangModel) return nullptr;
    const auto open = jinkuangModel->getCouldJinruJinkuangNode();
    if (!open) return nullptr;
    const auto areas = Model::getJinkuangrukouList();
    const auto at = std::find(areas.begin(), areas.end(), open);
    if (at == areas.end()) return nullptr;
    return std::dynamic_pointer_cast<Item_JinkuangRukou>(
        view->scroller()->getRealyItemByIndex(static_cast<int>(at - areas.begin())));
}

std::shared_ptr<ui::Button> MDI_JinkuangRukou::getJinkuangGuizeBtn() const {
    return view ? view->guizeButton() : nullptr;
}

std::shared_ptr<ui::Button> MDI_JinkuangRukou::getCloseBtn() const {
    return view ? view->closeButton() : nullptr;
}

void MDI_JinkuangRukou::onGuize(rt::Event&) {
    global::LevelGuideManager::createFadeButtonClick("btn_chakanguize");
    ui::WindowManager::getWindowByClass<JinkuangGuizeWindow>()->open();
}

void MDI_JinkuangRukou::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_JinkuangRukou::destroy() {
    Mediator::destroy();
    // The rows are emptied while the view is still known; afterwards the pointer is cleared.
    if (view && view->scroller()) view->scroller()->setData({});
    view = nullptr;
    jinkuangModel = nullptr;
}

// ---- the field

void MDI_Jinkuang::declareInjections(lightmvc::InjectDecl<MDI_Jinkuang>& d) {
    d.field("view", &MDI_Jinkuang::view).field("jinkuangModel", &MDI_Jinkuang::jinkuangModel);
}

void MDI_Jinkuang::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Jinkuang::onClose);
    addViewListener(*view->logButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Jinkuang::onLog);
    // The area is optional. When the parameter is absent or of another type, the title stays
    // empty, and neither the request nor a redraw takes place.
    if (const auto* area = view->_params.as<std::shared_ptr<const xmldata::Node_jinkuangrukou>>())
        area_ = *area;
    view->titleText()->setText(area_ ? area_->name : "");
    if (!jinkuangModel) return;
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Jinkuang::onReply);
    addSignalListener(jinkuangModel->XitongkuangChangeSN, &MDI_Jinkuang::redraw);
    if (!area_) return;
    // The area is noted in the model before its mines are requested, so it is already there when
    // the reply is handled.
    jinkuangModel->cacheRukouData = area_;
    net::C2SEmitter::requestServerKuang(area_->type);
}

// Draws the mines of this area's type, at most MaxNum of them. Places count from 1 and cells from
// 0: with three cells, places 1 to 3 receive cells 0 to 2. Each run creates new cells, so no state
// should be kept in them.
void MDI_Jinkuang::redraw() {
    if (!view || !jinkuangModel || !area_) return;
    const auto cells = jinkuangModel->getJinkuangDataArray(area_->type);
    const int shown = std::min(static_cast<int>(cells.size()), JinkuangWindow::MaxNum);
    for (int i = 1; i <= shown; ++i) {
        auto cell = Item_JinkuangWindow::create(cells[static_cast<std::size_t>(i - 1)]);
        // The cell keeps a plain pointer to this mediator, which is why destroy has to clear the
        // callback.
        cell->onTapCell = [this](const models::JinkuangData& tapped) { onCell(tapped); };
        view->place(i)->fillWithObject(cell, false);
    }
}

void MDI_Jinkuang::onReply(const std::string& handler, std::int32_t code) {
    if (code <= 0) return;
    if (handler == Model::REQ_GetTargetKuangInfoHandler) {
        // The details reply goes to the model with its code and does not redraw the field. The
        // model chooses what to show.
        Model::dealWithJinkuangInfo(code);
        return;
    }
    // Each of these replies can change who holds a mine or what it yields, so the whole field is
    // drawn again.
    if (handler == Model::REQ_GetServerKuangInfoHandler || handler == Model::REQ_RetreatKuangHandler ||
        handler == Model::REQ_OccupyKuangHandler || handler == Model::REQ_LveduoKuangHandler ||
        handler == Model::REQ_GainKuangHandler || handler == Model::REQ_FushuKuangHandler)
        redraw();
}

void MDI_Jinkuang::onCell(const models::JinkuangData& cell) {
    // A tap opens nothing by itself: it asks for the details, and onReply carries on when they
    // arrive. A cell without a table row is ignored.
    if (cell.xml) net::C2SEmitter::getKuangDetail(cell.xml->id, cell.xml->type);
}

void MDI_Jinkuang::onLog(rt::Event&) {
    ui::WindowManager::getWindowByClass<JinkuangLogWindow>()->open();
}

void MDI_Jinkuang::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_Jinkuang::destroy() {
    Mediator::destroy();
    // A cell may live on after this mediator, held by its place or by others, so its callback is
    // cleared. This has to happen before view becomes null, since the places are reached through
    // it.
    if (view)
        for (int i = 1; i <= JinkuangWindow::MaxNum; ++i)
            if (const auto& place = view->place(i))
                if (auto cell = std::dynamic_pointer_cast<Item_JinkuangWindow>(place->child()))
                    cell->onTapCell = nullptr;
    view = nullptr;
    jinkuangModel = nullptr;
    area_.reset();
}

// ---- the rules

void MDI_JinkuangGuize::declareInjections(lightmvc::InjectDecl<MDI_JinkuangGuize>& d) {
    d.field("view", &MDI_JinkuangGuize::view);
}

void MDI_JinkuangGuize::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_JinkuangGuize::onClose);
    view->infoText()->setHtmlText(global::Util::getLanguage("金矿规则详细说明"));
}

void MDI_JinkuangGuize::onClose(rt::Event&) {
    global::LevelGuideManager::createFadeButtonClick("btn_close");
    if (view) view->close();
}

// ---- a free mine

void MDI_JinkuangNoOccupied::declareInjections(lightmvc::InjectDecl<MDI_JinkuangNoOccupied>& d) {
    d.field("view", &MDI_JinkuangNoOccupied::view)
        .field("jinkuangModel", &MDI_JinkuangNoOccupied::jinkuangModel);
}

void MDI_JinkuangNoOccupied::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    // The record and its row are taken once, when the window opens. Later calls of show() use
    // these same two and do not look in the store again.
    record_ = gamevo::GameVOManager::getInstance().xitongkuangperson();
    row_ = mineRow(record_.get());
    using Self = MDI_JinkuangNoOccupied;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &Self::onClose);
    addViewListener(*view->_btn_zhanling->container(), core::QorEvent::BUTTON_CLICK, &Self::onZhanling);
    addViewListener(*view->_btn_fushu->container(), core::QorEvent::BUTTON_CLICK, &Self::onFushu);
    addViewListener(*view->_btn_haoyou->container(), core::QorEvent::BUTTON_CLICK, &Self::onHaoyou);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &Self::onReply);
    show();
}

void MDI_JinkuangNoOccupied::show() {
    if (!view) return;
    if (row_) {
        view->_fnt_name->setText(row_->name);
        view->_fnt_chanliang->setText(std::to_string(row_->chanliang));
        view->_fnt_vip_limit->setText(std::to_string(row_->vip_limit));
        view->_mc_vip->setVisible(row_->vip_limit > 0);
    } else {
        view->_fnt_name->setText("");
        view->_fnt_chanliang->setText("");
        view->_mc_vip->setVisible(false);
    }
    const std::int32_t mainId = record_ ? record_->mainUserId() : 0;
    // A main user id above 0 means that somebody holds the main mine. The record is certainly
    // present then, because without one the id is 0.
    if (mainId > 0) {
        const std::string name = record_->mainUserName().value_or("");
        view->_fnt_user_name->setText(name);  // another player's name: plain text
        const auto* friends = lightmvc::Context::getInjectInstance<models::FriendModel>();
        const bool isFriend = friends && friends->checkIfisFriend(name);
        // The add friend button is offered only for a stranger: not for a friend, and not for the
        // player's own name.
        view->_btn_haoyou->setVisible(!isFriend && !ui::CommonControlFun::checkIfMySelf(mainId));
    } else {
        view->_fnt_user_name->setText(global::Util::getLanguage("无人占领"));
        view->_btn_haoyou->setVisible(false);
    }
    if (!row_) return;
    // The kind of mine decides the action: an assistant mine can be attached to, any other can be
    // occupied, so just one of the two buttons shows. The holder's mark needs both an assistant
    // mine and a main user.
    const bool assistant = Model::checkIfIsAssistJinkuang(row_->id);
    view->_mc_user->setVisible(assistant && mainId > 0);
    view->_btn_fushu->setVisible(assistant);
    view->_btn_zhanling->setVisible(!assistant);
}

// Besides answering, this shows the VIP message when the level is too low. Without a row it is
// false, so callers test the row themselves.
bool MDI_JinkuangNoOccupied::vipShort() const {
    return row_ && vipBelow(row_->vip_limit);
}

void MDI_JinkuangNoOccupied::onZhanling(rt::Event&) {
    if (!row_ || vipShort()) return;
    // The second test reads the VIP level when the dialog is answered.
    auto occupy = [id = row_->id, type = row_->type, limit = row_->vip_limit] {
        if (!vipBelow(limit)) Model::occupyJinkuang(id, type);
    };
    // A player who already has a mine goes through the model's question first, with the action
    // handed over; otherwise it runs at once.
    if (jinkuangModel && jinkuangModel->checkIfIhaveKuang())
        Model::isMyKuangDo(occupy);
    else
        occupy();
}

void MDI_JinkuangNoOccupied::onFushu(rt::Event&) {
    if (!row_) return;
    // Attaching tests the VIP level only once the player has confirmed.
    auto attach = [id = row_->id, type = row_->type, limit = row_->vip_limit] {
        if (!vipBelow(limit)) net::C2SEmitter::fushuKuang(id, type);
    };
    if (jinkuangModel && jinkuangModel->checkIfIhaveKuang())
        Model::isMyKuangDo(attach);
    else
        attach();
}

void MDI_JinkuangNoOccupied::onHaoyou(rt::Event&) {
    if (!record_) return;
    const std::string name = record_->mainUserName().value_or("");
    // A record without a name, or with an empty one, sends no request.
    if (!name.empty()) CommonControlFun::addFriend(name);
}

void MDI_JinkuangNoOccupied::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_JinkuangNoOccupied::onReply(const std::string& handler, std::int32_t code) {
    if (handler == net::C2SEmitter::REQ_AddFriendHandler && code > 0) {
        global::Util::flow("添加好友成功");
        // Draws again so that the friend check runs anew and the button can disappear.
        show();
        return;
    }
    if (handler != Model::REQ_FushuKuangHandler) return;
    // The cases that break go on to close the window: success, and attaching to oneself. Those
    // that return leave it open, the named ones after their message and unknown codes silently.
    switch (code) {
        case Model::Success:
            global::Util::flow("附属成功");
            break;
        case Model::SELF_CANNT_FUSHU:
            global::Util::flow("不能附属自己");
            break;
        case Model::MASTER_KUANG_NO_PEPOLE:
            global::Util::flow("主矿没人，不能附属");
            return;
        case Model::MASTER_NOT_YOUR_FRIEND:
            global::Util::flow("矿主不是你的好友，不能附属");
            return;
        case Model::YOUR_NOT_MASTER_FRIEND:
            global::Util::flow("你不是矿主的好友，不能附属");
            return;
        case Model::SLAVE_KUANG_HAS_PEPOLE:
            global::Util::flow("附属已经有人了,不能附属");
            return;
        default:
            return;
    }
    if (view) view->close();
}

void MDI_JinkuangNoOccupied::destroy() {
    Mediator::destroy();
    view = nullptr;
    record_.reset();
    row_.reset();
}

// ---- a held mine

void MDI_Zhanling::declareInjections(lightmvc::InjectDecl<MDI_Zhanling>& d) {
    d.field("view", &MDI_Zhanling::view)
        .field("jinkuangModel", &MDI_Zhanling::jinkuangModel)
        .field("timerModel", &MDI_Zhanling::timerModel);
}

void MDI_Zhanling::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    record_ = gamevo::GameVOManager::getInstance().xitongkuangperson();
    row_ = mineRow(record_.get());
    if (const auto* code = view->_params.as<std::int32_t>()) code_ = *code;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Zhanling::onClose);
    addViewListener(*view->_btn_shouhuo->container(), core::QorEvent::BUTTON_CLICK, &MDI_Zhanling::onShouhuo);
    addViewListener(*view->_btn_chetui->container(), core::QorEvent::BUTTON_CLICK, &MDI_Zhanling::onChetui);
    addViewListener(*view->_btn_lveduo->container(), core::QorEvent::BUTTON_CLICK, &MDI_Zhanling::onLveduo);
    addViewListener(*view->_btn_qugan->container(), core::QorEvent::BUTTON_CLICK, &MDI_Zhanling::onQugan);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Zhanling::onReply);
    // The held time and the yield grow while the window is open, so both are refreshed on the
    // timer's signal. Without a timer model they are drawn just once, by show().
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_Zhanling::tick);
    show();
}

void MDI_Zhanling::show() {
    if (!view) return;
    const std::string output = row_ ? std::to_string(row_->chanliang) : "";
    view->_fnt_name->setText(row_ ? row_->name : "");
    view->_fnt_shouhuo_chanliang->setText(output);
    view->_fnt_luvduo_chanliang->setText(output);
    // A record of 3002 or 3003 is shown as one of 1: its buttons' checks refuse then.
    view->_fnt_user_name->setText(record_ ? record_->userName().value_or("") : "");
    view->_fnt_lv->setText(record_ ? std::to_string(record_->userLevel()) : "");
    view->_fnt_lveduo->setText(
        std::to_string(Model::computeLveduoMoney(record_ ? record_->moneyTotalProduct() : 0)));
    // The holder sees the harvest panel, everybody else the plunder panel. With no record the
    // player counts as somebody else.
    const bool own = record_ && ui::CommonControlFun::checkIfMySelf(record_->uid());
    view->_mc_shouhuo->setVisible(own);
    view->_mc_luvduo->setVisible(!own);
    const auto ids = CommonControlFun::convertToCardIdArray(record_ ? record_->kapais().value_or("") : "");
    // The places are walked, not the ids, so that leftovers are removed: with two ids the first
    // two places get a portrait and the others are cleared. An id unknown to the card table clears
    // its place too.
    for (std::size_t i = 0; i < view->_pos_touxiang.size(); ++i) {
        const auto row = i < ids.size() ? xmldata::XMLDataManager::getKapaiById(ids[i]) : nullptr;
        if (row)
            view->_pos_touxiang[i]->fillWithObject(TouxiangButton::create(*row, false));
        else
            view->_pos_touxiang[i]->destory();
    }
    tick();
}

void MDI_Zhanling::tick() {
    if (!view || !row_ || !record_) return;
    // Without a timer model the clock is 0, so any positive start lies ahead of it and the held
    // time becomes 0.
    const double now = timerModel ? timerModel->serverTime() : 0;
    const double since = record_->occupiedTime();
    // A start ahead of the clock counts as no time held.
    const double held = std::isfinite(since) ? std::max(0.0, now - since) : 0.0;
    const util::GameTime time(held);
    view->_fnt_time->setText(time.toString3());
    view->_fnt_shouhuo->setText(
        std::to_string(Model::computeShouhuoMoney(static_cast<std::int64_t>(time.seconds), row_->chanliang)));
}

// Shared path of plundering and driving out; the two differ in the message and the request
// function. The cooldown is tested first, so a player who has to wait sees the time left and is
// asked nothing.
void MDI_Zhanling::attack(const char* mainFirstKey, void (*send)(std::int32_t, std::int32_t)) {
    if (!row_ || !jinkuangModel) return;
    if (const auto left = jinkuangModel->getLengqueTime()) {
        global::Util::flow("金矿操作正在冷却中", *left);
        return;
    }
    // Local copies keep the row and the record alive inside the action, which may run after
    // destroy has reset the members. The message is captured as a bare pointer, so callers must
    // pass text that lasts, such as a literal.
    const auto row = row_;
    const auto record = record_;
    auto go = [row, record, mainFirstKey, send] {
        // The order matters. A mine attached to the player's own is tested first and needs a
        // confirmation; only then does a main user above 0 refuse the attack. Swapped, an attached
        // mine with a main user would be refused and never reach the question.
        if (record && Model::checkIfIsMyFushuKuang(*record)) {
            ui::CommonControlFun::confirmDoSth("您确定要这么做吗？以后没有人敢附属你了",
                                               [row, send] { send(row->id, row->type); });
        } else if (record && record->mainUserId() > 0) {
            global::Util::flow(mainFirstKey);
        } else {
            send(row->id, row->type);
        }
    };
    if (jinkuangModel->checkIfIhaveKuang())
        Model::isMyKuangDo(go);
    else
        go();
}

void MDI_Zhanling::onLveduo(rt::Event&) {
    attack("不能进行掠夺，请先掠夺大哥。", &net::C2SEmitter::lveduoKuang);
}

void MDI_Zhanling::onQugan(rt::Event&) {
    // Driving the holder out is sent as an occupy request, so its reply arrives under the occupy
    // handler.
    attack("不能进行驱赶，请先驱赶大哥。", &net::C2SEmitter::occupyKuang);
}

void MDI_Zhanling::onShouhuo(rt::Event&) {
    // Nothing is paid or closed at this point. The window waits for the reply, and onReply settles
    // both harvest and retreat.
    if (row_) net::C2SEmitter::shouhuoKuang(row_->id, row_->type);
}

void MDI_Zhanling::onChetui(rt::Event&) {
    if (row_) net::C2SEmitter::chetuiKuang(row_->id, row_->type);
}

void MDI_Zhanling::onClose(rt::Event&) {
    if (view) view->close();
}

// A positive sum opens the reward window. Otherwise the given text is shown with the sum, so a
// harvest of 0 still gets an answer.
void MDI_Zhanling::payout(const char* zeroKey) {
    const std::int32_t money = replyMoney();
    if (money > 0)
        showMoneyReward(money);
    else
        global::Util::flow(zeroKey, money);
}

void MDI_Zhanling::onReply(const std::string& handler, std::int32_t code) {
    const bool gain = handler == Model::REQ_GainKuangHandler;
    const bool retreat = handler == Model::REQ_RetreatKuangHandler;
    // Harvest and retreat share one path. Success pays out and closes, and a mine that is no
    // longer the player's gives a message and closes too, since what the window shows is out of
    // date. Other codes return early and leave it open.
    if (gain || retreat) {
        if (code == Model::Success) {
            payout(gain ? "收获金矿成功" : "撤退金矿成功");
        } else if (code == Model::NOT_YOUR_KUANG) {
            global::Util::flow(gain ? "不是你的矿，不能收获" : "已经不是你的矿了，不用撤退");
        } else {
            return;
        }
        if (view) view->close();
    } else if (handler == Model::REQ_LveduoKuangHandler && code == Model::LVEDUO_MASTER_FIRST) {
        global::Util::flow("不能进行掠夺，请先掠夺大哥。");
    }
}

void MDI_Zhanling::destroy() {
    Mediator::destroy();
    view = nullptr;
    record_.reset();
    row_.reset();
}

// ---- the log

void MDI_JinkuangLog::declareInjections(lightmvc::InjectDecl<MDI_JinkuangLog>& d) {
    d.field("view", &MDI_JinkuangLog::view).field("jinkuangModel", &MDI_JinkuangLog::jinkuangModel);
}

void MDI_JinkuangLog::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_JinkuangLog::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_JinkuangLog::onReply);
    if (jinkuangModel) addSignalListener(jinkuangModel->JinkuangLogChange_SN, &MDI_JinkuangLog::redraw);
    // The callback is static and so shared by all log rows. It captures nothing, and it is set
    // before the log is requested, so it is ready when the rows appear.
    Item_JinkuangLog::onCollect = [](const gamevo::JinkuanglogVO& entry) {
        net::C2SEmitter::lingquJinkuangLog(entry.id());
    };
    net::C2SEmitter::getJinkuangLog();
}

void MDI_JinkuangLog::redraw() {
    if (!view || !view->scroller()) return;
    // A sorted copy: the store keeps its order, the list shows the same as a sort in place.
    auto entries = gamevo::GameVOManager::getInstance().jinkuanglogs();
    // Newest ids come first: 3, 9, 5 becomes 9, 5, 3. Empty entries count as id 0 so that the
    // comparison can handle them, and the loop below leaves them out.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return (a ? a->id() : 0) > (b ? b->id() : 0); });
    std::vector<std::any> rows;
    for (const auto& entry : entries)
        if (entry) rows.emplace_back(entry);
    view->scroller()->setData(rows);
}

void MDI_JinkuangLog::onReply(const std::string& handler, std::int32_t code) {
    // Only a successful collection gets past this line. The list is then redrawn even when the sum
    // is 0, because the entry itself may have changed.
    if (handler != Model::REQ_GatherUserInfoKuangHandler || code != Model::Success) return;
    const std::int32_t money = replyMoney();
    if (money > 0) showMoneyReward(money);
    redraw();
}

void MDI_JinkuangLog::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_JinkuangLog::destroy() {
    Mediator::destroy();
    // Cleared because a static callback would otherwise outlast this mediator.
    Item_JinkuangLog::onCollect = nullptr;
    // The list is destroyed here, while the view that leads to it is still known.
    if (view && view->scroller()) view->scroller()->destory();
    view = nullptr;
    jinkuangModel = nullptr;
}

}  // namespace view
