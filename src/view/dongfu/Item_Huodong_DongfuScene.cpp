/*
 * Turns a tap on a carousel cell into the action of its subclass: the base class hears the touch
 * and calls the virtual onTap(). Four of the cells act at once, with a window or a text. The guild
 * cell asks the server first, listens on the shared Opt_Message_SN signal and lets onReply()
 * choose the window. listening_ records whether that listener is registered; a matching reply,
 * destory() and the destructor take it off.
 */
#include "view/dongfu/Item_Huodong_DongfuScene.h"

#include "core/QORTouchEvent.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "view/common/CommonControlFun.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoxiangWindows.h"

namespace view {

void Item_Huodong_DongfuScene::initModule() {
    if (m_mc) m_mc->setMouseChildren(false);
}

void Item_Huodong_DongfuScene::registerEvent() {
    addTargetEvent(*this, core::QORTouchEvent::TOUCH_TAP, &Item_Huodong_DongfuScene::onTouchTap);
}

void Item_Huodong_DongfuScene::onTouchTap(rt::MouseEvent&) {
    onTap();
}

std::string Item_Huodong1_DongfuScene::itemClassName() const {
    return "ItemHuodong1";
}
void Item_Huodong1_DongfuScene::onTap() {
    CommonControlFun::gotoXuanxiuWindow();
}

std::string Item_Huodong2_DongfuScene::itemClassName() const {
    return "ItemHuodong2";
}
void Item_Huodong2_DongfuScene::onTap() {
    WindowLinks::open("HuodongNewWindow");
}

std::string Item_Huodong3_DongfuScene::itemClassName() const {
    return "ItemHuodong3";
}
void Item_Huodong3_DongfuScene::onTap() {
    CommonControlFun::openBossWindow();
}

std::string Item_Huodong4_DongfuScene::itemClassName() const {
    return "ItemHuodong4";
}
void Item_Huodong4_DongfuScene::onTap() {
    global::Util::flow("跨服战功能，敬请期待");
}

// ---- the guild

namespace {

// Built once, on first use, so onReply() can compare handler names without making a new string
// each time.
const std::string& initHandler() {
    static const std::string name{net::C2SEmitter::REQ_GetBanghuiInitHandler};
    return name;
}
const std::string& listHandler() {
    static const std::string name{net::C2SEmitter::REQ_GetBanghuiListHandler};
    return name;
}

}  // namespace

Item_Huodong5_DongfuScene::~Item_Huodong5_DongfuScene() {
    // The signal was given a raw this, so a cell that dies without destory() must still be taken
    // off it.
    stopListening();
}

std::string Item_Huodong5_DongfuScene::itemClassName() const {
    return "ItemHuodong5";
}

void Item_Huodong5_DongfuScene::destory() {
    stopListening();
    Item_Huodong_DongfuScene::destory();
}

void Item_Huodong5_DongfuScene::onTap() {
    auto* guild = lightmvc::Context::getInjectInstance<models::GonghuiModel>();
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    // Missing data counts as 0 on either side. Without user data, a required level of 20 turns the
    // tap away; without a guild model nothing is required and the tap goes on to the list request.
    const int need = guild ? guild->BanghuiKaiqiLevel() : 0;
    const int level = user && user->userVo ? user->userVo->userLevel() : 0;
    if (level < need) {
        global::Util::flow("帮会需要等级开启", need);
        return;
    }
    // Listening starts before the request goes out, so its reply cannot arrive unheard.
    listen();
    if (guild && guild->areadyHaveBanghui())
        net::C2SEmitter::getBanghuiInitInfo();
    else
        net::C2SEmitter::getBanghuiList();
}

void Item_Huodong5_DongfuScene::listen() {
    // Taken off first, so repeated taps leave one registration and a reply is not handled twice.
    stopListening();
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Item_Huodong5_DongfuScene::onReply);
    listening_ = true;
}

void Item_Huodong5_DongfuScene::stopListening() {
    if (listening_)
        net::S2CHanlder::instance().Opt_Message_SN.remove(this, &Item_Huodong5_DongfuScene::onReply);
    listening_ = false;
}

void Item_Huodong5_DongfuScene::onReply(const std::string& handler, std::int32_t code) {
    if (handler != initHandler() && handler != listHandler()) return;
    // The first matching reply spends the listener, whatever its code; the follow-up request below
    // has to call listen() again.
    stopListening();
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    if (handler == initHandler()) {
        WindowLinks::open("BanghuiMainWindow");
        return;
    }
    auto* guild = lightmvc::Context::getInjectInstance<models::GonghuiModel>();
    // By the time the list arrives the model may show a guild after all. A second round then asks
    // for the init data, and its reply takes the branch above.
    if (guild && guild->areadyHaveBanghui()) {
        listen();
        net::C2SEmitter::getBanghuiInitInfo();
        return;
    }
    WindowLinks::open("BanghuiShenqingWindow", ui::WindowParams::whole(std::string("dongfu_rukou")));
}

}  // namespace view
