/*
 * Turns a guide keyword into a scene jump, a window or a server request, through one shared guide
 * that acts only while active. The adventure window can take two steps: with the model not yet
 * initialised, the request goes out, and onMessage opens the window once that reply arrives. It
 * does so only if the guide is active at that moment.
 */
#include "view/dongfu/FunctionGuide.h"

#include <memory>

#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/MaoxianModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "view/common/CommonControlFun.h"
#include "view/common/SceneJump.h"
#include "view/common/WindowLinks.h"
#include "xmldata/ConstReader.h"

namespace view {

namespace {

const std::string QiyuScene = "Label_QiyuScene";
const std::string LeitaiScene = "Label_LeitaifuScene";

std::unique_ptr<FunctionGuide>& held() {
    static std::unique_ptr<FunctionGuide> guide;
    return guide;
}

void openAdventure() {
    auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    if (adventure && adventure->initFlag)
        WindowLinks::open("Maoxian1Window");
    else
        net::C2SEmitter::maoxianInit();
}

void harvestTree() {
    auto* tree = lightmvc::Context::getInjectInstance<models::UserTreeModel>();
    if (!tree) return;
    const models::JudgeResult check = tree->couldHarvest();
    if (!check.success) {
        // The data may hold something other than a string; the notice then gets an empty name.
        const auto* name = std::any_cast<std::string>(&check.data);
        global::Util::flow(check.desc.value_or(""), name ? *name : std::string());
        return;
    }
    net::C2SEmitter::harverstYaoqianshu();
}

void openTower() {
    const int need = xmldata::ConstReader::intValue("monvta_lv");
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    // Without a user the level counts as 0. If the table asks for 30, level 29 gets the notice and
    // level 30 opens the tower.
    const int level = user && user->userVo ? user->userVo->userLevel() : 0;
    if (level < need) return void(global::Util::flow("魔女塔开启提示", need));
    CommonControlFun::openMonvWindow();
}

}  // namespace

FunctionGuide& FunctionGuide::instance() {
    auto& guide = held();
    if (!guide) guide.reset(new FunctionGuide());
    return *guide;
}

void FunctionGuide::reset() {
    // Deactivating takes the handler off the signal, which would otherwise keep a pointer to the
    // deleted guide. The next instance() call makes a new one.
    if (held()) held()->deActive();
    held().reset();
}

void FunctionGuide::active() {
    _activeFlag = true;
    auto& replies = net::S2CHanlder::instance().message_SN;
    // Removing first keeps a single registration when active is called twice; otherwise one reply
    // could open the window twice.
    replies.remove(this, &FunctionGuide::onMessage);
    replies.add(this, &FunctionGuide::onMessage);
}

void FunctionGuide::deActive() {
    _activeFlag = false;
    net::S2CHanlder::instance().message_SN.remove(this, &FunctionGuide::onMessage);
}

void FunctionGuide::onMessage(const std::string& handler) {
    if (!_activeFlag || handler != net::C2SEmitter::REQ_GetMaoxianInitHandler) return;
    if (auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>())
        adventure->initGuanka();
    WindowLinks::open("Maoxian1Window");
}

void FunctionGuide::guide(const std::string& type, const std::any&) {
    if (!_activeFlag) return;
    // A scene jump closes the daily task window, whose mediator deactivates
    // the guide at once; the keyword's later steps go on regardless.
    if (type == "maoxian") {
        jumpScene(QiyuScene);
        openAdventure();
    } else if (type == "leitai") {
        jumpScene(LeitaiScene);
    } else if (type == "qiyu") {
        jumpScene(QiyuScene);
    } else if (type == "tree") {
        harvestTree();
    } else if (type == "fuli") {
        WindowLinks::open("HaoyouWindow");
    } else if (type == "xuanxiu") {
        CommonControlFun::gotoXuanxiuWindow();
    } else if (type == "zhuanbeiQianghua") {
        CommonControlFun::gotoEquipQianghua();
    } else if (type == "boss") {
        CommonControlFun::openBossWindow(false, -1);
    } else if (type == "monvta") {
        jumpScene(QiyuScene);
        // The level is checked after the jump, so a player below it still changes scene and then
        // sees the notice.
        openTower();
    }
}

}  // namespace view
