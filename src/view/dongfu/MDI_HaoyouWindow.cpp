/*
 * Drives the friend list and the add-friend dialog, one mediator each, and registers both windows
 * by name. The list keeps no state of its own and is rebuilt from the two models at every change.
 * The dialog checks a name locally, sends it through the friend model and stays open until a reply
 * code reports success. Their reply signals also carry answers to other requests, so each handler
 * filters by request name first.
 */
#include "view/dongfu/MDI_HaoyouWindow.h"

#include <memory>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/Util.h"
#include "models/FriendModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/Item_Haoyou_DongfuScene.h"

namespace view {

// ---- the friend list

void MDI_HaoyouWindow::declareInjections(lightmvc::InjectDecl<MDI_HaoyouWindow>& d) {
    d.field("haoyouWindow", &MDI_HaoyouWindow::haoyouWindow)
        .field("friendModel", &MDI_HaoyouWindow::friendModel)
        .field("userModel", &MDI_HaoyouWindow::userModel);
}

void MDI_HaoyouWindow::initialize(const std::any& data) {
    Mediator::initialize(data);
    // All three are needed to fill the list; if one is missing, no listener is added either.
    if (!haoyouWindow || !friendModel || !userModel) return;
    // The cell class has to be known before refresh() passes the first rows.
    haoyouWindow->_scroll->initItemClass(ui::GridItemClass::of<Item_Haoyou_DongfuScene>());
    addViewListener(*haoyouWindow->_btn_tianjiahaoyou->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_HaoyouWindow::onAdd);
    addSignalListener(friendModel->modelUpdata_SN, &MDI_HaoyouWindow::refresh);
    // The player model matters because the friend cap comes from it, so the bar can change while
    // the rows stay the same.
    addSignalListener(userModel->modelUpdata_SN, &MDI_HaoyouWindow::refresh);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_HaoyouWindow::onMessage);
    // The signals report later changes only, so the first fill is made by hand.
    refresh();
}

void MDI_HaoyouWindow::refresh() {
    if (!haoyouWindow || !friendModel || !userModel) return;
    auto& window = *haoyouWindow;
    const auto& rows = friendModel->firendItemDataArray();
    // One count feeds both the bar and the hint: 12 rows under a cap of 50 show 12 of 50 with the
    // hint hidden, and 0 rows bring the hint up.
    const auto count = static_cast<std::int32_t>(rows.size());
    std::vector<std::any> cells;
    cells.reserve(rows.size());
    for (const auto& row : rows) cells.emplace_back(row);
    window._scroll->setData(cells);
    window._prg_haoyou->setDevider(userModel->MaxFriendsNum());
    window._prg_haoyou->setProgress(count);
    window._mc_haoyou->setVisible(count == 0);
}

void MDI_HaoyouWindow::onAdd(rt::Event&) {
    ui::WindowManager::getWindowByClass<TianjiaHaoyouWindow>()->open();
}

void MDI_HaoyouWindow::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_AttachFriendHandler || !friendModel) return;
    // The signal carries only the request's name, so the friend comes from the record cached on
    // the model. Without one, no message floats.
    const auto& gift = friendModel->cacheFriendData;
    if (!gift) return;
    // The courage is worked out from the friend's level, not read from the reply.
    global::Util::flow(GiftKey, gift->userName(), models::UserModel::caclcSendYongqiByLevel(gift->level()));
}

// ---- adding a friend

void MDI_TianjiaHaoyouWindow::declareInjections(lightmvc::InjectDecl<MDI_TianjiaHaoyouWindow>& d) {
    d.field("tianjiaHaoyouWindow", &MDI_TianjiaHaoyouWindow::tianjiaHaoyouWindow)
        .field("friendModel", &MDI_TianjiaHaoyouWindow::friendModel)
        .field("userModel", &MDI_TianjiaHaoyouWindow::userModel);
}

void MDI_TianjiaHaoyouWindow::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Only the window is required here. The models are checked in onConfirm(), so the random name
    // works without them.
    if (!tianjiaHaoyouWindow) return;
    const auto& click = core::QorEvent::BUTTON_CLICK;
    addViewListener(*tianjiaHaoyouWindow->_btn_suiji->container(), click, &MDI_TianjiaHaoyouWindow::onRandom);
    addViewListener(*tianjiaHaoyouWindow->_btn_queding->container(), click,
                    &MDI_TianjiaHaoyouWindow::onConfirm);
    // The first signal gives just the name of the answered request; the second adds the result
    // code that onReply() needs.
    auto& replies = net::S2CHanlder::instance();
    addSignalListener(replies.message_SN, &MDI_TianjiaHaoyouWindow::onMessage);
    addSignalListener(replies.Opt_Message_SN, &MDI_TianjiaHaoyouWindow::onReply);
}

void MDI_TianjiaHaoyouWindow::onRandom(rt::Event&) {
    // The name comes back later, through onMessage().
    net::C2SEmitter::getRandomFriend();
}

void MDI_TianjiaHaoyouWindow::onConfirm(rt::Event&) {
    // The checks run in a fixed order and stop at the first failure, so one press floats at most
    // one message.
    if (!tianjiaHaoyouWindow || !friendModel || !userModel) return;
    const auto& input = *tianjiaHaoyouWindow->_fnt_shuru_name;
    if (!input.isInputed()) {
        global::Util::flow(EmptyKey);
        return;
    }
    // The cap is tested before the name is looked at: with a full list, typing one's own name
    // floats the cap message.
    if (!userModel->friendNumCouldAfford(friendModel->CurrentHaoyouNum())) {
        global::Util::flow(CapKey);
        return;
    }
    // The name goes as typed: no trimming.
    const std::string name = input.text();
    if (name == global::KWBaseData::userName) {
        global::Util::flow(SelfKey);
        return;
    }
    if (friendModel->checkIfisFriend(name)) {
        global::Util::flow(AlreadyKey);
        return;
    }
    // The window stays open after sending, and onReply() handles the outcome.
    friendModel->addFriend(name);
}

void MDI_TianjiaHaoyouWindow::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_GetFriendNameHandler || !tianjiaHaoyouWindow) return;
    // The reply's name is read from the shared game data, which must already be updated when this
    // signal fires.
    const auto& extras = gamevo::GameVOManager::getInstance().extrdata();
    const gamevo::Text name = extras ? extras->rndFriend() : gamevo::Text();
    // Missing extra data, an unset name and the literal text "null" all count as no name found.
    if (!name || *name == "null") {
        global::Util::flow(NoRandomKey);
        return;
    }
    // Replaces whatever was typed. Nothing is sent yet: the player still has to confirm, and the
    // name then goes through the same checks.
    tianjiaHaoyouWindow->_fnt_shuru_name->setText(*name);
}

void MDI_TianjiaHaoyouWindow::onReply(const std::string& handler, std::int32_t code) {
    if (handler != net::C2SEmitter::REQ_AddFriendHandler) return;
    // The two named codes are tested before the general success test, so each keeps its own
    // message whatever its sign. Another code of zero or below floats nothing and leaves the
    // window open.
    if (code == models::FriendModel::HaoyouNotExist_Code) {
        global::Util::flow(NotExistKey);
    } else if (code == models::FriendModel::HaoyouNotInThisServer) {
        global::Util::flow(OtherServerKey);
    } else if (code > 0) {
        global::Util::flow(AddedKey);
        // The reply signal holds this mediator through the call: closing
        // (which destroys it) is safe here.
        if (tianjiaHaoyouWindow) tianjiaHaoyouWindow->close();
    }
}

// Must run before either window is opened through WindowLinks by its name.
void installHaoyouWindows() {
    WindowLinks::add<HaoyouWindow>("HaoyouWindow");
    WindowLinks::add<TianjiaHaoyouWindow>("TianjiaHaoyouWindow");
}

}  // namespace view
