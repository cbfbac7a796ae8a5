/*
 * Connects the guild list, founding and details windows to the guild model and the server. Each
 * initialize() hooks the window's buttons and then the shared reply signal Opt_Message_SN, which
 * reports a handler name and a code. Each onReply() therefore first picks out the names that
 * concern it, and takes code 1 as success. Requests return nothing to the caller: results are read
 * from the model or the stored records once the reply has come. Handlers that touch the window
 * check the view pointer first.
 */
#include "view/banghui/GuildJoinMediators.h"

#include <cmath>
#include <string_view>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/BanghuixiangqingVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/common/CommonControlFun.h"
#include "xmldata/tables/GuildTables.h"

namespace view {

namespace {

// Looked up in the context on each call and not kept. Callers treat null as a possible answer.
models::GonghuiModel* guildModel() {
    return lightmvc::Context::getInjectInstance<models::GonghuiModel>();
}

// Without a model the answer is false, the same as for a player who has no guild.
bool inGuild() {
    const auto* model = guildModel();
    return model && model->areadyHaveBanghui();
}

// The application check's refusal: the limit with its number, else its text.
void showRefusal(const models::JudgeResult& check) {
    // The limit code comes first because its text needs the number filled in; a desc that arrives
    // with this code is not shown. A refusal with neither this code nor a desc shows nothing.
    if (check.code == models::JudgeResult::CD_HasOverLimit)
        global::Util::flow("最多同时申请帮会数量", models::GonghuiModel::MaxShenqingGonghuiNum());
    else if (check.desc)
        global::Util::flow(*check.desc);
}

}  // namespace

// ---- the list

void MDI_BanghuiShenqing::declareInjections(lightmvc::InjectDecl<MDI_BanghuiShenqing>& d) {
    d.field("view", &MDI_BanghuiShenqing::view);
}

void MDI_BanghuiShenqing::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiShenqing::onClose);
    addViewListener(*view->_btn_fasong->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiShenqing::onSearch);
    addViewListener(*view->_btn_chuangjianbanghui->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiShenqing::onCreate);
    // Hooked up before the list is requested below, so the reply cannot arrive while nobody is
    // listening.
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BanghuiShenqing::onReply);
    // entry() is an optional, and an empty one is unequal to any string. A window opened without a
    // mark therefore asks the server, while the home's entry draws the stored list at once.
    if (view->entry() == Rukou_Dongfu)
        showList();
    else
        net::C2SEmitter::getBanghuiList();
}

void MDI_BanghuiShenqing::showList() {
    // Until the first search filter_ is empty, so the model is handed no key at all and not an
    // empty string.
    if (view) view->showList(models::GonghuiModel::getBanghuiListByNameKey(filter_), inGuild());
}

void MDI_BanghuiShenqing::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_BanghuiShenqing::onSearch(rt::Event&) {
    if (!view) return;
    // The text field starts out with a prompt in it, so the test asks for real input and not for a
    // non-empty text. Without input the former filter and the rows stay as they are.
    if (!view->_fnt_shuru->isInputed()) {
        global::Util::flow("您还没有输入要搜索的工会名字");
        return;
    }
    // The search works on the stored list and sends no request. The filter stays in force for the
    // redraws that onReply() makes later.
    filter_ = view->_fnt_shuru->text();
    showList();
}

void MDI_BanghuiShenqing::onCreate(rt::Event&) {
    // The create button is hidden for members only when showList() runs, so membership is asked
    // again here in case it has changed since the last redraw.
    if (inGuild()) {
        global::Util::flow("已经拥有工会了");
        return;
    }
    ui::WindowManager::getWindowByClass<BanghuiChuangjianWindow>()->open();
}

void MDI_BanghuiShenqing::onReply(const std::string& handler, std::int32_t code) {
    using E = net::C2SEmitter;
    if (handler != E::REQ_GetBanghuiListHandler && handler != E::REQ_JoinBanghuiHandler &&
        handler != E::REQ_JoinCancelBanghuiHandler)
        return;
    // A failure is reported first, but the list is redrawn either way, so the rows again show what
    // the model holds after a refused request too.
    if (code != 1) models::GonghuiModel::dealWithErrorCode(code);
    showList();
}

// ---- founding

void MDI_BanghuiChuangjian::declareInjections(lightmvc::InjectDecl<MDI_BanghuiChuangjian>& d) {
    d.field("view", &MDI_BanghuiChuangjian::view);
}

void MDI_BanghuiChuangjian::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    const auto& icons = models::GonghuiModel::getIconsXmlList();
    // Pictures go by list position, while onIcon() looks a row up by the slot's number, so picture
    // and choice agree only if row i has type i + 1. With two rows, slots 0 and 1 get a picture; a
    // later slot stays bare but still listens for taps.
    for (std::size_t i = 0; i < view->_pos_banghui.size(); ++i) {
        if (i < icons.size()) view->_pos_banghui[i]->fillWithBitmapByClassName(icons[i]->img_name);
        addViewListener(*view->_mc_icon[i], core::QORTouchEvent::TOUCH_TAP, &MDI_BanghuiChuangjian::onIcon);
    }
    view->_fnt_iconxuanze->setText(global::Util::getLanguage("选择帮会图标_chuangjianPanel"));
    view->_fnt_banghuiqiming->setText(global::Util::getLanguage("帮会起名_chuangjianPanel"));
    view->_fnt_tiaojianxuqiu->setText(global::Util::getLanguage("创建条件_chuangjianPanel"));
    // The terms as they stand on opening; they do not follow later changes.
    if (const auto terms = models::GonghuiModel::getChuangjianXMl()) {
        const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
        // Without a user record all three conditions count as unmet. The && also keeps userVo from
        // being read when it is null.
        const bool known = user && user->userVo;
        const bool met[] = {known && user->userVo->userLevel() >= terms->lv,
                            known && user->userVo->userMoney() >= terms->money,
                            known && terms->cash <= user->userVo->userCash()};
        // Both arrays run in the order level, money, cash, which has to match the numbered texts
        // in the art. They have three entries, so _fnt_xuqiu must not be longer.
        const int values[] = {terms->lv, terms->money, terms->cash};
        for (std::size_t i = 0; i < view->_fnt_xuqiu.size(); ++i) {
            // For i = 1 the key is "创建条件_2_chuangjianPanel" and the value is terms->money. The
            // mark beside it goes to frame 1 if the condition is met and to frame 2 if not; having
            // exactly the required amount counts as met.
            view->_fnt_xuqiu[i]->setText(global::Util::getLanguage(
                "创建条件_" + std::to_string(i + 1) + "_chuangjianPanel", values[i]));
            view->_mc_queren[i]->gotoAndStop(met[i] ? 1 : 2);
        }
    }
    // Shows the preset type 1 as chosen before any tap, so the mark agrees with what onFound()
    // would send.
    view->markIcon(iconType_);
    addViewListener(*view->_btn_chuangjian->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiChuangjian::onFound);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiChuangjian::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BanghuiChuangjian::onReply);
}

void MDI_BanghuiChuangjian::onIcon(rt::MouseEvent& event) {
    if (!view) return;
    for (std::size_t i = 0; i < view->_mc_icon.size(); ++i) {
        if (event.currentTarget() != view->_mc_icon[i].get()) continue;
        // The slot's number from its name; a number without an emblem row of
        // that type takes no choice.
        const std::string name = view->_mc_icon[i]->name();
        // The prefix has 8 characters, so "mc_icon_3" leaves "3" and n becomes 3. std::stoi throws
        // if no number follows, so the slot names have to keep this form.
        constexpr std::string_view prefix = "mc_icon_";
        const int n = std::stoi(name.substr(prefix.size()));
        const auto row = models::GonghuiModel::getIconXMl(n);
        if (!row) return;
        // The mark and the later request both use the type stored here, so the emblem shown as
        // chosen is the one that is sent.
        iconType_ = row->type;
        view->markIcon(iconType_);
        return;
    }
}

void MDI_BanghuiChuangjian::onFound(rt::Event&) {
    if (!view) return;
    if (inGuild()) {
        global::Util::flow("已经拥有工会了");
        return;
    }
    const auto& input = view->_fnt_shuru_banghuiming;
    if (!input->isInputed()) {
        global::Util::flow("请输入帮会名字");
        return;
    }
    const std::string name = input->text();
    if (ui::CheckBanWords::isBad(name)) {
        global::Util::flow("包含敏感词汇，请重新输入");
        return;
    }
    // Terms and means are checked afresh at the press, since the marks on the window date from its
    // opening. If there are no terms, nothing is sent and no message appears.
    const auto terms = models::GonghuiModel::getChuangjianXMl();
    if (!terms) return;
    const models::JudgeResult check = models::GonghuiModel::couldChuangjianGonghui(*terms);
    // Has to come before the general failure branch, which would do no more than float the text
    // and would skip the shared handling for missing cash.
    if (check.code == models::JudgeResult::CD_CashNotEnough) {
        CommonControlFun::cashNotEnoughDo();
        return;
    }
    if (!check.success) {
        if (check.desc) global::Util::flow(*check.desc);
        return;
    }
    // The window stays open while the request is under way; onReply() closes it on success.
    models::GonghuiModel::chuanjianBanghui(name, iconType_);
}

void MDI_BanghuiChuangjian::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_BanghuiChuangjian::onReply(const std::string& handler, std::int32_t code) {
    if (handler != net::C2SEmitter::REQ_BanghuiChuangjianHandler) return;
    // After a failure the window stays open with the name and emblem as entered, so the player can
    // change them and try again.
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    global::Util::flow("恭喜您成功创建工会");
    if (view) view->close();
    CommonControlFun::banghuiChuangjianSucDo();
}

// ---- details

void MDI_BanghuiChakan::declareInjections(lightmvc::InjectDecl<MDI_BanghuiChakan>& d) {
    d.field("view", &MDI_BanghuiChakan::view);
}

void MDI_BanghuiChakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_queding->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiChakan::onApply);
    // A disabled button reports its tap under a different event. Without this second listener a
    // tap on the greyed button would bring no answer.
    addViewListener(*view->_btn_queding->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &MDI_BanghuiChakan::onApply);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiChakan::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BanghuiChakan::onReply);
    net::C2SEmitter::getBanghuiDetail(view->bid());
}

void MDI_BanghuiChakan::onReply(const std::string& handler, std::int32_t code) {
    // The signal carries only a name and a code, so the details themselves are read from the
    // shared record, which may be absent. A failed request leaves the texts as they were.
    if (handler != net::C2SEmitter::REQ_GetBanghuiInfoHandler || code != 1 || !view) return;
    const auto& record = gamevo::GameVOManager::getInstance().banghuixiangqing();
    if (!record) return;
    view->_fnt_BanghuiName->setText(record->banghuiName().value_or(""));
    view->_fnt_banghuidengji->setText(global::Util::getLanguage("帮会等级显示", record->banghuiLevel()));
    view->_fnt_bangzhu->setText(record->huizhangName().value_or(""));
    showGuildMembers(*view->_fnt_bangpairenshu, record->personNum(), record->banghuiLevel());
    showGuildEmblem(*view->_pos_banghui_icon, record->banghuiIcon());
    view->_fnt_banghuixuanyan_value->setText(record->xuanyan().value_or(""));
    const auto* model = guildModel();
    // Enabled unless the player is in a guild or has already applied to this one. For a player
    // without a guild who has applied here, the inner test is true and the button is disabled.
    view->_btn_queding->setIsEnabled(
        !(model && (model->areadyHaveBanghui() || model->checkIfAreadyShenqing(record->bid()))));
    // NaN marks a missing creation time and leaves the text empty. It is unequal even to itself,
    // so an ordinary comparison would not find it.
    const double created = record->createTime();
    view->_fnt_chuangjiantime->setText(std::isnan(created) ? std::string()
                                                           : CommonControlFun::timeToYMR(created));
}

void MDI_BanghuiChakan::onApply(rt::Event&) {
    const auto* model = guildModel();
    if (!view || !model) return;
    // The guild the window was opened with: the details record holds the
    // guild viewed before until this one's reply has come.
    const models::JudgeResult check = model->judgeShenqing(view->bid());
    if (check.success)
        models::GonghuiModel::shenqingGonghui(view->bid());
    else
        showRefusal(check);
}

void MDI_BanghuiChakan::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
