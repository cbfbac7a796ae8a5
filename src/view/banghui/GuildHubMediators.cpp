/*
 * Connects the buttons of the guild hub and its management windows to requests, and turns the
 * replies into messages, closed windows or a redraw. The hub and the four editors work alike:
 * initialize attaches the listeners to the injected view, a click is checked on the client and
 * sent, and onReply picks its own handler name out of the one signal all replies share. Code 1
 * means success there, and other codes go to GonghuiModel::dealWithErrorCode. The management
 * window only opens other windows or starts the quit, whose reply the hub handles. Guild data and
 * the leader's right are read from the shared guild model at the time of use.
 */
#include "view/banghui/GuildHubMediators.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/GonghuiVO.h"
#include "global/Util.h"
#include "models/GonghuiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildBuildings.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildMembers.h"
#include "view/banghui/GuildParts.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "xmldata/tables/GuildTables.h"

namespace view {

namespace {

using E = net::C2SEmitter;

// A confirm dialog whose OK runs `ok` (nothing when empty).
void confirm(const std::string& text, std::function<void()> ok = {}) {
    ui::JinggaoWindow::Data dialog(text, [ok = std::move(ok)](const auto&) {
        // Calling an empty std::function throws, so dialogs that only inform depend on this test.
        if (ok) ok();
    });
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(dialog)))
        ->open();
}

// The coin buff as the shortest text that reads back as the same number.
std::string buffText(double value) {
    // render passes NaN when there is no guild record. It is caught first because to_chars would
    // write it out as "nan".
    if (std::isnan(value)) return "0%";
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the two ends. The shortest
    // form of a double has at most 24 characters and fits the 32 of the buffer: 12.5 gives "12.5%"
    // and 5.0 gives "5%".
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end) + "%";
}

// A building's level-up: the check's confirm, the shortage's dialog, or its text.
void levelUp(const models::JudgeResult& check, void (*send)()) {
    // The check's text becomes the question, and `send` runs only if the player presses OK. The
    // check is not repeated at that point; the reply code tells whether the level-up went through.
    if (check.success) {
        confirm(check.desc.value_or(""), send);
    } else if (check.code == models::JudgeResult::CD_CailiaoNotEnough) {
        // The same dialog without an action, so OK sends nothing.
        confirm(check.desc.value_or(""));
    } else if (check.desc) {
        // Other refusals appear as a passing message, and one without a text shows nothing at all.
        global::Util::flow(*check.desc);
    }
}

template <class W>
void openWindow(ui::WindowParams params = {}) {
    ui::WindowManager::getWindowByClass<W>(std::move(params))->open();
}

// The editors' common close.
template <class V>
void closeView(V* view) {
    // The view is a plain injected pointer that may be null, so the handlers close through this
    // test.
    if (view) view->close();
}

}  // namespace

void confirmQuitGuild() {
    // The leader gets no message here; for the leader the hub and the management window show no
    // quit button.
    if (guild::leader()) return;
    // The guild id is read when OK is pressed, not when the dialog opens.
    confirm(global::Util::getLanguage("确定要退出帮会嘛？"), [] { E::tuichuBanghui(guild::ownBid()); });
}

// ---- the hub

void MDI_BanghuiMain::declareInjections(lightmvc::InjectDecl<MDI_BanghuiMain>& d) {
    d.field("view", &MDI_BanghuiMain::view);
}

void MDI_BanghuiMain::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    auto& v = *view;
    // The four buildings are listened to directly for a touch tap, with handlers taking a
    // MouseEvent. The buttons below report BUTTON_CLICK on their container, with handlers taking a
    // plain Event.
    addViewListener(*v._btn_juntuandating, core::QORTouchEvent::TOUCH_TAP, &MDI_BanghuiMain::onHall);
    addViewListener(*v._btn_juntuanshangcheng, core::QORTouchEvent::TOUCH_TAP, &MDI_BanghuiMain::onShop);
    addViewListener(*v._btn_guangongdian, core::QORTouchEvent::TOUCH_TAP, &MDI_BanghuiMain::onTemple);
    addViewListener(*v._btn_banghuizhan, core::QORTouchEvent::TOUCH_TAP, &MDI_BanghuiMain::onWar);
    // Shortens the wiring of the buttons; the member pointer's type admits only handlers that take
    // an rt::Event.
    const auto click = [this](ui::Button& b, void (MDI_BanghuiMain::*method)(rt::Event&)) {
        addViewListener(*b.container(), core::QorEvent::BUTTON_CLICK, method);
    };
    click(*v._btn_juntuandating_lvup, &MDI_BanghuiMain::onHallUp);
    click(*v._btn_juntuanshangcheng_lvup, &MDI_BanghuiMain::onShopUp);
    click(*v._btn_guangongdian_lvup, &MDI_BanghuiMain::onTempleUp);
    click(*v._btn_chengyuan, &MDI_BanghuiMain::onMembers);
    click(*v._btn_qita, &MDI_BanghuiMain::onOthers);
    click(*v._btn_hongbao, &MDI_BanghuiMain::onRedPackets);
    click(*v._btn_liaotian, &MDI_BanghuiMain::onChat);
    click(*v._btn_guanli, &MDI_BanghuiMain::onManage);
    // Go by the handlers, not the field names: _btn_shenqing opens BanghuiGonggaoWindow, while
    // BanghuiShenqingWindow opens from _btn_qita.
    click(*v._btn_shenqing, &MDI_BanghuiMain::onNotice);
    click(*v._btn_tuichu, &MDI_BanghuiMain::onQuit);
    click(*v._btn_close, &MDI_BanghuiMain::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BanghuiMain::onReply);
    // Either record may change on its own, so both signals lead to the same full render. Without a
    // model there is nothing to subscribe to.
    if (auto* m = guild::model()) {
        addSignalListener(m->GonghuiInfo_SN, &MDI_BanghuiMain::render);
        addSignalListener(m->GonghuiSelf_SN, &MDI_BanghuiMain::render);
    }
    // Draws at once what the model already holds, as the signals only bring later changes.
    render();
}

// Can run at any time and with either record still absent. Apart from the buff, a text whose
// record or value is absent keeps what it showed before.
void MDI_BanghuiMain::render() {
    auto* m = guild::model();
    if (!view || !m) return;
    auto& v = *view;
    const auto& g = m->gonghuiVo;
    const auto& self = m->myBanghuiData;
    const auto level = [](std::int32_t n) { return global::Util::getLanguage("帮会等级显示", n); };
    if (g) {
        if (g->banghuiName()) v._fnt_banghuiming->setText(*g->banghuiName());
        v._fnt_banghuidengji->setText(level(g->banghuiLevel()));
        // No row for the hall's level: no cap to show, and no line.
        const auto hall = models::GonghuiModel::getJianzhuLevelXmlByLevel(g->datingLevel());
        v._fnt_bangpairenshu->setText(
            hall ? global::Util::getLanguage("帮会人数显示", g->personNum(), hall->banghui_renshu) : "");
        v._fnt_bangpaijianshedu->setText(guild::number(g->jiangshedu()));
        if (g->gonggao()) v._fnt_banghuixuanyan_value->setText(*g->gonggao());
        v._fnt_buff_num->setText(buffText(g->coinBuff()));
        v._fnt_juntuandating_lv->setText(level(g->datingLevel()));
        v._fnt_juntuanshangcheng_lv->setText(level(g->shangchengLevel()));
        v._fnt_guangongdian_lv->setText(level(g->guanggongmiaoLevel()));
        // An icon id without a table row leaves the picture as it is.
        if (const auto icon = models::GonghuiModel::getIconXMl(g->banghuiIcon()))
            v._pos_banghui_icon->fillWithBitmapByClassName(icon->img_name);
    } else {
        // NaN stands for "no guild record" and comes out of buffText as "0%".
        v._fnt_buff_num->setText(buffText(NAN));
    }
    if (self) v._fnt_gerengongxian->setText(guild::number(self->curGongxian()));
    v._fnt_num->setText("");
    // Management and announcement are for the leader and the quit is for everyone else, so the
    // quit button never shows together with the other two. As this is set on each render, a change
    // of leader takes effect with the next guild signal.
    const bool leads = m->checkIfIamHuizhang();
    v._btn_guanli->setVisible(leads);
    v._btn_shenqing->setVisible(leads);
    v._btn_tuichu->setVisible(!leads);
}

void MDI_BanghuiMain::onReply(const std::string& handler, std::int32_t code) {
    // Stays null for the quit alone, which is how the code below tells it from the three
    // level-ups. Replies to other requests return before the code is looked at.
    const char* done = nullptr;
    if (handler == E::REQ_LvupBanghuiDating)
        done = "帮会大厅升级成功";
    else if (handler == E::REQ_LvupBanghuiShopHandler)
        done = "帮会商城升级成功";
    else if (handler == E::REQ_LvupBanghuiMiaoHandler)
        done = "关公庙升级成功";
    else if (handler != E::REQ_QuitBanghuiHandler)
        return;
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    // A level-up only shows its message here. The new level appears when a guild signal runs
    // render.
    if (done) {
        global::Util::flow(done);
        return;
    }
    global::Util::flow("退出帮会成功");
    // The same step follows a successful disband in MDI_BangJiesan, since both end the player's
    // membership.
    CommonControlFun::banghuiJiesanSucDo();
}

void MDI_BanghuiMain::onHall(rt::MouseEvent&) {
    openWindow<GonghuidatingWindow>();
}

void MDI_BanghuiMain::onShop(rt::MouseEvent&) {
    // The shop, the red packets and the chat are opened by name through WindowLinks, the other
    // windows by their class.
    WindowLinks::open("BanghuiShangchengWindow");
}

void MDI_BanghuiMain::onTemple(rt::MouseEvent&) {
    openWindow<GuangongdianWindow>();
}

void MDI_BanghuiMain::onWar(rt::MouseEvent&) {
    Util::openBanghuizhan();
}

void MDI_BanghuiMain::onHallUp(rt::Event&) {
    // The judgement is made on the click, and the request is passed on as a function pointer, so
    // nothing is sent before the dialog's OK.
    if (auto* m = guild::model()) levelUp(m->judgeBanghuiDatingCouldLevelUp(), &E::levelupBanghuiDating);
}

void MDI_BanghuiMain::onShopUp(rt::Event&) {
    if (auto* m = guild::model())
        levelUp(m->judgeBanghuiShangchengCouldLevelUp(), &E::levelupBanghuiShangcheng);
}

void MDI_BanghuiMain::onTempleUp(rt::Event&) {
    if (auto* m = guild::model()) levelUp(m->judgeGuangongmiaoCouldLevelUp(), &E::levelupBanghuiGuangongmiao);
}

void MDI_BanghuiMain::onMembers(rt::Event&) {
    openWindow<BanghuiChengyuanWindow>();
}

void MDI_BanghuiMain::onOthers(rt::Event&) {
    openWindow<BanghuiShenqingWindow>();
}

void MDI_BanghuiMain::onRedPackets(rt::Event&) {
    WindowLinks::open("BanghuiHongbaoWindow");
}

void MDI_BanghuiMain::onChat(rt::Event&) {
    WindowLinks::open("LiaotianWindow", ui::WindowParams::whole(std::string("Panel_Gonghui_LiaotianWindow")));
}

void MDI_BanghuiMain::onManage(rt::Event&) {
    openWindow<BanghuiGuanliWindow>();
}

void MDI_BanghuiMain::onNotice(rt::Event&) {
    openWindow<BanghuiGonggaoWindow>();
}

void MDI_BanghuiMain::onQuit(rt::Event&) {
    confirmQuitGuild();
}

void MDI_BanghuiMain::onClose(rt::Event&) {
    closeView(view);
}

// ---- management

void MDI_BanghuiGuanli::declareInjections(lightmvc::InjectDecl<MDI_BanghuiGuanli>& d) {
    d.field("view", &MDI_BanghuiGuanli::view);
}

void MDI_BanghuiGuanli::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    auto& v = *view;
    // Read once on opening. This window listens to no guild signal, so its buttons do not follow a
    // later change of leader.
    const bool leads = guild::leader();
    // The list holds pointers to the shared pointers, which avoids copying them.
    for (auto* b : {&v._btn_xuanyan, &v._btn_mima, &v._btn_shenhe, &v._btn_jiesan}) (*b)->setVisible(leads);
    v._btn_tuichu->setVisible(!leads);
    const auto click = [this](ui::Button& b, void (MDI_BanghuiGuanli::*method)(rt::Event&)) {
        addViewListener(*b.container(), core::QorEvent::BUTTON_CLICK, method);
    };
    click(*v._btn_xuanyan, &MDI_BanghuiGuanli::onDeclaration);
    click(*v._btn_mima, &MDI_BanghuiGuanli::onPassword);
    click(*v._btn_shenhe, &MDI_BanghuiGuanli::onReview);
    click(*v._btn_jiesan, &MDI_BanghuiGuanli::onDisband);
    click(*v._btn_tuichu, &MDI_BanghuiGuanli::onQuit);
    click(*v._btn_close, &MDI_BanghuiGuanli::onClose);
}

namespace {

// Closes the management window and opens the tool, for the leader only.
template <class W>
void leaderDoor(BanghuiGuanliWindow* view) {
    // The buttons were shown or hidden on opening, and the right may have changed since, so it is
    // asked again on the click.
    if (!guild::leader()) {
        global::Util::flow("不具有权限");
        return;
    }
    // The management window is closed before the tool opens, so the two do not stay open together.
    // On a refusal above it stays open.
    closeView(view);
    openWindow<W>();
}

}  // namespace

void MDI_BanghuiGuanli::onDeclaration(rt::Event&) {
    leaderDoor<BanghuiXuanyanWindow>(view);
}

void MDI_BanghuiGuanli::onPassword(rt::Event&) {
    leaderDoor<MimaXiugaiWindow>(view);
}

void MDI_BanghuiGuanli::onReview(rt::Event&) {
    closeView(view);
    // The same window the hub's onMembers opens without a parameter; here it is handed
    // Label_Shenhe.
    openWindow<BanghuiChengyuanWindow>(ui::WindowParams::whole(MDI_BanghuiChengyuan::Label_Shenhe));
}

void MDI_BanghuiGuanli::onDisband(rt::Event&) {
    leaderDoor<BangJiesanWindow>(view);
}

void MDI_BanghuiGuanli::onQuit(rt::Event&) {
    confirmQuitGuild();
}

void MDI_BanghuiGuanli::onClose(rt::Event&) {
    closeView(view);
}

// ---- disband

void MDI_BangJiesan::declareInjections(lightmvc::InjectDecl<MDI_BangJiesan>& d) {
    d.field("view", &MDI_BangJiesan::view);
}

void MDI_BangJiesan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    // In the four editors _btn_chongzhi is the button that confirms, while _btn_quxiao and
    // _btn_close both just close the window.
    addViewListener(*view->_btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BangJiesan::onConfirm);
    addViewListener(*view->_btn_quxiao->container(), core::QorEvent::BUTTON_CLICK, &MDI_BangJiesan::onClose);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_BangJiesan::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BangJiesan::onReply);
}

void MDI_BangJiesan::onConfirm(rt::Event&) {
    if (!view) return;
    // The right is asked before the input, so a player who is not the leader is told that first,
    // whatever was typed.
    if (!guild::leader()) {
        global::Util::flow("不具有权限");
        return;
    }
    if (!view->_fnt_pswd_old->isInputed()) {
        global::Util::flow("请输入帮会密码");
        return;
    }
    // The typed text goes into the request alone; the dialog holds it only
    // until its answer.
    confirm(global::Util::getLanguage("确定要解散帮会嘛？"), [password = view->_fnt_pswd_old->text()] {
        // Time passes between opening the dialog and pressing OK, so the right is asked once more
        // just before the request.
        if (!guild::leader()) {
            global::Util::flow("不具有权限");
            return;
        }
        // The password is the one copied when the dialog opened, so later typing in the field does
        // not change it. The guild id is read only now, from guild::recordBid(), where the other
        // requests here use guild::ownBid().
        models::GonghuiModel::jiesanBanghui(guild::recordBid(), password);
    });
}

void MDI_BangJiesan::onClose(rt::Event&) {
    closeView(view);
}

void MDI_BangJiesan::onReply(const std::string& handler, std::int32_t code) {
    if (handler != E::REQ_BanghuiJiesanHandler) return;
    // On an error the window stays open, so the player can correct the password and try again.
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    global::Util::flow("帮会解散成功");
    // This window is closed before the common step that follows leaving a guild.
    closeView(view);
    CommonControlFun::banghuiJiesanSucDo();
}

// ---- password change

void MDI_MimaXiugai::declareInjections(lightmvc::InjectDecl<MDI_MimaXiugai>& d) {
    d.field("view", &MDI_MimaXiugai::view);
}

void MDI_MimaXiugai::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_MimaXiugai::onConfirm);
    addViewListener(*view->_btn_quxiao->container(), core::QorEvent::BUTTON_CLICK, &MDI_MimaXiugai::onClose);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_MimaXiugai::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_MimaXiugai::onReply);
}

void MDI_MimaXiugai::onConfirm(rt::Event&) {
    if (!view) return;
    const auto& v = *view;
    // The chain stops at the first check that fails, so one message shows at a time: right, old
    // password, new password, repetition, and last whether the two match. With "abc" as the new
    // password and "abd" repeated, the player reads that they differ and nothing is sent.
    const char* refusal = nullptr;
    if (!guild::leader())
        refusal = "不具有权限";
    else if (!v._fnt_pswd_old->isInputed())
        refusal = "请输入原密码";
    else if (!v._fnt_pswd_new->isInputed())
        refusal = "请输入新密码";
    else if (!v._fnt_pswd_sure->isInputed())
        refusal = "请再次输入密码确认";
    else if (v._fnt_pswd_new->text() != v._fnt_pswd_sure->text())
        refusal = "两次输入密码不一致";
    if (refusal) {
        global::Util::flow(refusal);
        return;
    }
    // Whether the old password is right is not checked here. It travels with the new one, and the
    // reply code gives the verdict. The repetition is not sent.
    E::changeBanghuiPassWord(guild::ownBid(), v._fnt_pswd_old->text(), v._fnt_pswd_new->text());
}

void MDI_MimaXiugai::onClose(rt::Event&) {
    closeView(view);
}

void MDI_MimaXiugai::onReply(const std::string& handler, std::int32_t code) {
    if (handler != E::REQ_ChangeBanghuiPasswordHandler) return;
    // A refused change leaves the window open for another try.
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    global::Util::flow("密码修改成功");
    closeView(view);
}

// ---- the announcement and declaration editors

namespace {

// The editors' checks in order; the text to send when they pass.
std::optional<std::string> checkedText(const ui::InputField& field, const char* empty) {
    // Shared by both editors, with `empty` as the caller's own prompt for a missing text. The
    // banned words come last, as they need a text to look at.
    const char* refusal = nullptr;
    if (!guild::leader())
        refusal = "不具有权限";
    else if (!field.isInputed())
        refusal = empty;
    else if (ui::CheckBanWords::isBad(field.text()))
        refusal = "包含敏感词汇，请重新输入";
    if (refusal) {
        global::Util::flow(refusal);
        // The player has already been told why, so the callers simply send nothing on an empty
        // result.
        return std::nullopt;
    }
    return field.text();
}

}  // namespace

void MDI_BanghuiGonggao::declareInjections(lightmvc::InjectDecl<MDI_BanghuiGonggao>& d) {
    d.field("view", &MDI_BanghuiGonggao::view);
}

void MDI_BanghuiGonggao::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiGonggao::onConfirm);
    addViewListener(*view->_btn_quxiao->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiGonggao::onClose);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiGonggao::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BanghuiGonggao::onReply);
}

void MDI_BanghuiGonggao::onConfirm(rt::Event&) {
    if (!view) return;
    // This editor's input is named _fnt_shuru_xuanyan and the one in MDI_BanghuiXuanyan
    // _fnt_shuru_gonggao. The request each handler sends decides what the text becomes, not the
    // field's name.
    if (const auto text = checkedText(*view->_fnt_shuru_xuanyan, "请输入帮会公告"))
        E::changeBanghuiGonggao(guild::ownBid(), *text);
}

void MDI_BanghuiGonggao::onClose(rt::Event&) {
    closeView(view);
}

void MDI_BanghuiGonggao::onReply(const std::string& handler, std::int32_t code) {
    if (handler != E::REQ_ChangeBanghuiGonggaoHandler) return;
    // After an error the window and its text stay, so the player can change the wording and send
    // again.
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    // The hub's text is not touched here; it follows when a guild signal makes MDI_BanghuiMain
    // render again.
    global::Util::flow("帮会公告修改成功");
    closeView(view);
}

void MDI_BanghuiXuanyan::declareInjections(lightmvc::InjectDecl<MDI_BanghuiXuanyan>& d) {
    d.field("view", &MDI_BanghuiXuanyan::view);
}

void MDI_BanghuiXuanyan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiXuanyan::onConfirm);
    addViewListener(*view->_btn_quxiao->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiXuanyan::onClose);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiXuanyan::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BanghuiXuanyan::onReply);
}

void MDI_BanghuiXuanyan::onConfirm(rt::Event&) {
    if (!view) return;
    // Takes the same checks as the announcement and differs only in the prompt and the request.
    // The optional is tested in the condition, so the text is read only when it exists.
    if (const auto text = checkedText(*view->_fnt_shuru_gonggao, "请输入帮会宣言"))
        E::changeBanghuiXuanyan(guild::ownBid(), *text);
}

void MDI_BanghuiXuanyan::onClose(rt::Event&) {
    closeView(view);
}

void MDI_BanghuiXuanyan::onReply(const std::string& handler, std::int32_t code) {
    // Both text editors listen to the same signal, and this comparison keeps one from closing on
    // the other's reply.
    if (handler != E::REQ_ChangeBanghuiXuanyanHandler) return;
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    global::Util::flow("帮会宣言修改成功");
    // Closing only on success means a declaration the server refuses is not lost.
    closeView(view);
}

}  // namespace view
