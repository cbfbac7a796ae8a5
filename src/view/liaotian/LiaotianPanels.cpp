/*
 * Runs the chat panel for both the world and the guild channel, with guild() choosing the row
 * class, signals, requests, costs and reply names. Opening the panel asks for the lines and shows
 * those already held; after that the second timer asks again at intervals. Replies to a request
 * only release the refresh flag or report the result, while the list is redrawn by the chat
 * model's change signal. Sending checks the text and the cost first, and clear undoes the signal
 * connections before it lets the parts go.
 */
#include "view/liaotian/LiaotianPanels.h"

#include <any>
#include <vector>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/ChatModel.h"
#include "models/FriendModel.h"
#include "models/GonghuiModel.h"
#include "models/ItemModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/FocusEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/SoftKeyboardEvent.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/liaotian/LiaotianItems.h"

namespace view {

namespace {

using net::C2SEmitter;
using ui::art::release;

models::FriendModel* friendModel() {
    return lightmvc::Context::getInjectInstance<models::FriendModel>();
}

// Null when no runtime is current; registerEvent then leaves out the keyboard listeners.
rt::Stage* stageOf() {
    rt::Runtime* runtime = rt::Runtime::current();
    return runtime ? &runtime->stage() : nullptr;
}

}  // namespace

models::ChatModel* LiaotianPanel::chatModel() const {
    return lightmvc::Context::getInjectInstance<models::ChatModel>();
}

void LiaotianPanel::initModule() {
    _mc_liaotian = ui::artChild<rt::MovieClip>(*m_panelMaterial, "mc_liaotian");
    // The bar's resting height, read before any keyboard can move it; all later moves are reckoned
    // from it.
    barY_ = _mc_liaotian->y();
    _btn_fasong = ui::art::button(*_mc_liaotian, "btn_fasong");
    _btn_fasong->setName("btn_fasong");
    _fnt_cost = ui::art::field(*_mc_liaotian, "fnt_cost");
    _fnt_shuru = std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*_mc_liaotian, "fnt_shuru"),
                                                  MaxInputNum);
    _fnt_shuru->setRestrict(std::nullopt);
    _pos_scroll_v_liaotian = ui::art::position(*m_panelMaterial, "pos_scroll_v_liaotian");
    _scroll = ui::ScrollControllerMax::create(_pos_scroll_v_liaotian, ui::ScrollControllerMax::VERTICAL);
    // The row class must fit the records showList hands over, because each row casts its data to
    // one exact type.
    if (guild())
        _scroll->initClass(ui::GridItemMaxClass::of<Item_Liaotian_Banghui>());
    else
        _scroll->initClass(ui::GridItemMaxClass::of<Item_Liaotian>());
}

// These signals belong to objects that outlive the panel, so each one added here needs its removal
// in stopSignals. listening_ records that there is something to remove.
void LiaotianPanel::registerEvent() {
    auto* chat = chatModel();
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.add(this, &LiaotianPanel::onSecond);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &LiaotianPanel::onReply);
    if (chat) {
        if (guild())
            chat->banghuiVoArrayChange.add(this, &LiaotianPanel::onLines);
        else
            chat->voArrayChange.add(this, &LiaotianPanel::onLines);
    }
    if (auto* friends = friendModel()) friends->modelUpdata_SN.add(this, &LiaotianPanel::onFriends);
    listening_ = true;
    addTargetEvent(*_btn_fasong, core::QorEvent::BUTTON_CLICK, &LiaotianPanel::onSend);
    if (global::Util::isAndroid()) {
        if (rt::Stage* stage = stageOf()) {
            addTargetEvent(*stage, rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                           &LiaotianPanel::onKeyboardOpen);
            addTargetEvent(*stage, rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                           &LiaotianPanel::onKeyboardClose);
        }
        addTargetEvent(*_fnt_shuru->textField(), rt::FocusEvent::FOCUS_OUT, &LiaotianPanel::onFocusOut);
    }
}

void LiaotianPanel::setShow() {
    // Starts the interval afresh, so the first timed request comes a full RefreshTime after the
    // one made here.
    timeTick_ = 0;
    requestLines(true);
    // Shows the lines the model already holds without waiting for the reply, whose lines arrive
    // later through onLines.
    showList(true);
    auto* chat = chatModel();
    const std::int32_t cost = !chat ? 0 : guild() ? chat->BanghuiChatCostItemNum() : chat->ChatCostItemNum();
    _fnt_cost->setText("x" + std::to_string(cost));
}

void LiaotianPanel::requestLines(bool showBusy) {
    auto* chat = chatModel();
    if (!chat) return;
    if (guild())
        chat->refreshBanghuiChatInfo(showBusy);
    else
        chat->refreshChatInfo(showBusy);
}

void LiaotianPanel::showList(bool toLastRow) {
    auto* chat = chatModel();
    if (!chat || !_scroll) return;
    std::vector<std::any> rows;
    if (guild()) {
        for (const auto& record : chat->banghuiChatDataArray()) rows.emplace_back(record);
    } else {
        for (const auto& record : chat->chatDataArray()) rows.emplace_back(record);
    }
    // Refilled where it stands unless asked to the newest line.
    const double at = _scroll->containerDirection();
    // The position is read above, before the new rows go in, so that it can be put back after the
    // refill.
    _scroll->setData(rows);
    if (toLastRow) {
        // The last of 20 rows has index 19. An empty list has no row to move to and is skipped.
        if (!rows.empty()) _scroll->moveViewToIndexOrData(static_cast<int>(rows.size()) - 1);
    } else {
        _scroll->setContainerDirection(at);
    }
}

// Asks again every RefreshTime seconds unless a timed request is still unanswered. A turn missed
// that way isn't made up on the next second but waits for the next multiple.
void LiaotianPanel::onSecond() {
    ++timeTick_;
    if (timeTick_ % RefreshTime != 0 || isInRefresh_) return;
    isInRefresh_ = true;
    requestLines(false);
}

void LiaotianPanel::onReply(const std::string& handler, std::int32_t code) {
    const bool own = guild() ? handler == C2SEmitter::REQ_BanghuiActionChatHandler
                             : handler == C2SEmitter::REQ_ActionChatHandler;
    if (own) {
        if (code == 1) {
            // The input is emptied only once the server has accepted the line, so a refused text
            // stays there to be changed or sent again.
            _fnt_shuru->setText("");
            Util::flow("发送聊天信息成功");
        } else if (guild()) {
            models::GonghuiModel::dealWithErrorCode(code);
        } else if (code == models::GonghuiModel::CANNOT_CHAT) {
            CommonControlFun::JinyanDo();
        }
        return;
    }
    const bool lines = guild() ? handler == C2SEmitter::REQ_BanghuiRefreshChatHandler ||
                                     handler == C2SEmitter::REQ_BanghuiFirstChatHandler
                               : handler == C2SEmitter::REQ_RefreshChatHandler ||
                                     handler == C2SEmitter::REQ_FirstChatHandler;
    if (lines) {
        // Released whatever the code, or one failed refresh would stop all the timed ones after
        // it.
        isInRefresh_ = false;
    } else if (handler == C2SEmitter::REQ_AddFriendHandler && code == 1) {
        Util::flow("添加好友成功");
    }
}

void LiaotianPanel::onLines() {
    showList(true);
}

// A change of friends alters only which rows offer the add-friend button, so the list is redrawn
// without taking the reader away from the place he has scrolled to.
void LiaotianPanel::onFriends() {
    showList(false);
}

// Each check ends the attempt with its own message and leaves the typed text alone: the mute
// first, then missing text, banned words and the cost.
void LiaotianPanel::onSend(rt::Event&) {
    auto* chat = chatModel();
    if (!chat) return;
    if (Util::checkIfJinyan()) {
        CommonControlFun::JinyanDo();
        return;
    }
    const std::string text = _fnt_shuru->text();
    if (!_fnt_shuru->isInputed() || text.empty()) {
        Util::flow("您还没有输入要说的话");
        return;
    }
    if (ui::CheckBanWords::isBad(text)) {
        Util::flow("包含敏感词汇，请重新输入");
        return;
    }
    const std::int32_t cost = guild() ? chat->BanghuiChatCostItemNum() : chat->ChatCostItemNum();
    // Both channels pay with the same item and differ only in the amount. Holding exactly the cost
    // is enough: 3 held against a cost of 3 goes through.
    if (models::ItemModel::getItemNumByItemId(chat->ChatCostItemId()) < cost) {
        Util::flow("红唇数量不足");
        return;
    }
    if (guild())
        chat->sendBanghuiMessage(text);
    else
        chat->sendMessage(text);
}

void LiaotianPanel::onKeyboardOpen(rt::SoftKeyboardEvent& e) {
    // Reckoned from the resting height and not from the present one, so repeated events don't add
    // up: with barY_ at 900 and a keyboard of 300 the bar stands at 600 each time.
    if (_mc_liaotian) _mc_liaotian->setY(barY_ - e.height);
}

void LiaotianPanel::onKeyboardClose(rt::SoftKeyboardEvent&) {
    if (_mc_liaotian) _mc_liaotian->setY(barY_);
}

// A second way back down, for when the input loses focus without a keyboard event.
void LiaotianPanel::onFocusOut(rt::FocusEvent&) {
    if (_mc_liaotian) _mc_liaotian->setY(barY_);
}

void LiaotianPanel::stopSignals() {
    // Lets a second call, or one on a panel that never registered, pass without touching the
    // signals.
    if (!listening_) return;
    listening_ = false;
    if (auto* friends = friendModel()) friends->modelUpdata_SN.remove(this, &LiaotianPanel::onFriends);
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.remove(this, &LiaotianPanel::onSecond);
    if (auto* chat = chatModel()) {
        // Both line signals are removed without asking guild(), though registerEvent connects only
        // one of them.
        chat->voArrayChange.remove(this, &LiaotianPanel::onLines);
        chat->banghuiVoArrayChange.remove(this, &LiaotianPanel::onLines);
    }
    net::S2CHanlder::instance().Opt_Message_SN.remove(this, &LiaotianPanel::onReply);
}

// The signals go first, so that no tick or reply reaches a handler whose parts are already
// released. Closing either channel's panel also clears the model's mark for new chat.
void LiaotianPanel::clear() {
    stopSignals();
    if (auto* chat = chatModel()) chat->hasNewChat = false;
    release(_btn_fasong);
    release(_fnt_cost);
    release(_fnt_shuru);
    release(_scroll);
    release(_pos_scroll_v_liaotian);
    _mc_liaotian.reset();
    Panel_Base::clear();
}

}  // namespace view
