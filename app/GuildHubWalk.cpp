/*
 * Takes the walk through the guild hub and its windows and recognises each named moment on the
 * way. guildHubWalk() lists the taps, typed texts and waits, while guildHubScreen() checks the
 * open windows from the topmost down and returns what stands for the asked name, or nullptr.
 * Moments marked by a message return the float layer instead of a window. The steps change the
 * guild as they go, with a member accepted and another expelled, a password replaced, a donation
 * made and the guild disbanded at the end, so later steps and checks depend on earlier ones.
 */
#include "GuildHubWalk.h"

#include "gamevo/BanghuiselfdataVO.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Panel_Base.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildBuildings.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildMembers.h"
#include "view/liaotian/LiaotianPanels.h"
#include "view/liaotian/LiaotianWindow.h"

namespace {

// A message and the window beneath it can both answer, as "guild-declaration-saved" and
// "guild-hub" do, so the message's name has to come first. "guild-hub" is last because it is what
// remains when no other window is open.
constexpr const char* kScreens[] = {"guild-temple-preview",
                                    "guild-temple-reward",
                                    "guild-temple",
                                    "guild-hall-donated",
                                    "guild-hall",
                                    "guild-levelup-short",
                                    "guild-levelup",
                                    "guild-disband-refused",
                                    "guild-disband-confirm",
                                    "guild-disbanded",
                                    "guild-password-changed",
                                    "guild-password-mismatch",
                                    "guild-password-typed",
                                    "guild-password",
                                    "guild-declaration-saved",
                                    "guild-declaration-typed",
                                    "guild-declaration",
                                    "guild-expel-confirm",
                                    "guild-notice",
                                    "guild-manage",
                                    "guild-expel",
                                    "guild-review",
                                    "guild-members",
                                    "guild-chat",
                                    "guild-hub"};

// The walk's applicant accepted and member expelled (roster players).
constexpr int kApplicant = 20015;
// The walk's targets spell out the same ids, as in "member_20014.btn_tichu" and
// "applicant_20015.btn_tongguoqingqiu". Change an id here and there together, or membersScreen()
// looks for the wrong rows.
constexpr int kExpelled = 20014;

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

bool picturesIn() {
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

// A request's waiter covers the game.
bool busy() {
    const auto& layer = ui::LayerController::instance().webWaiterLayer();
    return layer && layer->isWaiting();
}

// Returns the float layer itself, which is what the message screens hand back; elsewhere the
// result serves as a plain test. An empty layer counts as no text.
std::shared_ptr<rt::DisplayObject> floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    if (!floats || !floats->scene() || floats->scene()->numChildren() == 0) return nullptr;
    return floats;
}

const models::GonghuiModel* guild() {
    return lightmvc::Context::getInjectInstance<models::GonghuiModel>();
}

// A field holds typed text (a focused field counts as entered while still empty).
bool typed(const ui::InputField& field) {
    return field.isInputed() && !field.text().empty();
}

// Splits the hall into its state before and after the donation. Without a model it counts as not
// donated.
bool donated() {
    const auto* m = guild();
    return m && m->checkIfAreadyJuanxian();
}

// The members window's screens by the panel it shows.
std::shared_ptr<rt::DisplayObject> membersScreen(const std::string& screen) {
    const auto window = opened<view::BanghuiChengyuanWindow>();
    const auto panel = window ? window->panel() : nullptr;
    if (!panel) return nullptr;
    // The review tab's panel offers rowOf() as well, so its type is tested first and this branch
    // settles any name. The applicant's row must be there, which also makes the walk wait until
    // the list is filled.
    if (auto review = std::dynamic_pointer_cast<view::Panel_Shenhe_ChengyuanWindow>(panel))
        return screen == "guild-review" && review->rowOf(kApplicant) ? window : nullptr;
    // Without either row the list is still empty, and an empty list must not pass for one with the
    // member expelled. Before the expel 20014 is there and gives "guild-members"; afterwards 20014
    // is gone while 20015, accepted earlier, is there and gives "guild-expel". The accept
    // therefore has to come before the expel.
    if (!panel->rowOf(kApplicant) && !panel->rowOf(kExpelled)) return nullptr;
    if (screen == "guild-members") return panel->rowOf(kExpelled) ? window : nullptr;
    if (screen == "guild-expel") return !panel->rowOf(kExpelled) ? window : nullptr;
    return nullptr;
}

}  // namespace

// The order carries state. The wrong password is tried while the guild still has its old one, the
// change comes next, and the final disband uses the new one. The shop's level-up runs before the
// hall's, which is expected to fall short of points. The disband must stay last, since the steps
// before it need the hub.
std::vector<MainShellWalk::Step> guildHubWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // Frames allowed for a request's answer where no named screen marks its arrival, such as after
    // accepting the applicant.
    constexpr int reply = 40;
    // Long enough for a floating text to rise and go.
    constexpr int text = 90;
    // The 6 at the second repeat is the length of the mistyped one still in the field, so keep it
    // in step with that text. The long waits after messages matter too: the password screens do
    // not answer while a text floats, and the message moments test for any text, so an old one
    // could pass for the next.
    return {
        {K::WaitShown, "the guild cell", "home-guild-cell", 900},
        {K::Tap, "open the hub", "home-guild-cell", 0},
        {K::WaitShown, "guild hub", "guild-hub", 0},
        {K::WaitFrames, "guild hub shown", "", settle},
        {K::Tap, "the guild chat", "btn_liaotian", 0},
        {K::WaitShown, "guild chat", "guild-chat", 0},
        {K::WaitFrames, "guild chat shown", "", settle},
        {K::Tap, "close the chat", "WindowLiaotian.btn_close", 0},
        {K::WaitFrames, "chat closed", "", 15},
        {K::Tap, "the members", "btn_chengyuan", 0},
        {K::WaitShown, "guild members", "guild-members", 0},
        {K::WaitFrames, "guild members shown", "", settle},
        {K::Tap, "the review tab", "btn_chuangjian", 0},
        {K::WaitShown, "guild review", "guild-review", 0},
        {K::WaitFrames, "guild review shown", "", settle},
        {K::Tap, "accept the applicant", "applicant_20015.btn_tongguoqingqiu", 0},
        {K::WaitFrames, "applicant accepted", "", reply},
        {K::Tap, "the members tab", "btn_liebiao", 0},
        {K::WaitFrames, "members again", "", reply},
        {K::Tap, "expel a member", "member_20014.btn_tichu", 0},
        {K::WaitShown, "expel confirm", "guild-expel-confirm", 0},
        {K::WaitFrames, "expel confirm shown", "", settle},
        {K::Tap, "confirm the expel", "btn_queding", 0},
        {K::WaitShown, "member expelled", "guild-expel", 0},
        {K::WaitFrames, "member expelled shown", "", settle},
        {K::Tap, "close the members", "WindowBanghuiChengyuan.btn_close", 0},
        {K::WaitFrames, "members closed", "", 15},
        {K::Tap, "the management", "btn_guanli", 0},
        {K::WaitShown, "guild management", "guild-manage", 0},
        {K::WaitFrames, "guild management shown", "", settle},
        {K::Tap, "disband", "btn_jiesan", 0},
        {K::WaitFrames, "disband window open", "", 15},
        {K::Tap, "the password field", "fnt_pswd_old", 0},
        {K::Type, "a wrong password", "wrong1", 0},
        {K::Tap, "disband", "btn_chongzhi", 0},
        {K::WaitShown, "disband confirm", "guild-disband-confirm", 0},
        {K::WaitFrames, "disband confirm shown", "", settle},
        {K::Tap, "confirm the disband", "btn_queding", 0},
        {K::WaitShown, "disband refused", "guild-disband-refused", 0},
        {K::WaitFrames, "disband refusal shown", "", settle},
        {K::Tap, "close the disband window", "WindowBangJiesan.btn_close", 0},
        {K::WaitFrames, "disband window closed", "", 15},
        {K::Tap, "the management", "btn_guanli", 0},
        {K::WaitFrames, "management open", "", 15},
        {K::Tap, "the password change", "btn_mima", 0},
        {K::WaitShown, "password window", "guild-password", 0},
        {K::WaitFrames, "password window shown", "", settle},
        {K::Tap, "the old password", "fnt_pswd_old", 0},
        {K::Type, "the guild's password", "qlh123", 0},
        {K::Tap, "the new password", "fnt_pswd_new", 0},
        {K::Type, "a new password", "abc123", 0},
        {K::Tap, "the repeated password", "fnt_pswd_sure", 0},
        {K::Type, "a mistyped repeat", "abc124", 0},
        {K::WaitShown, "passwords typed", "guild-password-typed", 0},
        {K::WaitFrames, "passwords typed shown", "", settle},
        {K::Tap, "change", "btn_chongzhi", 0},
        {K::WaitShown, "passwords mismatched", "guild-password-mismatch", 0},
        {K::WaitFrames, "mismatch shown", "", settle},
        {K::WaitFrames, "mismatch gone", "", text},
        {K::Tap, "the repeated password", "fnt_pswd_sure", 0},
        {K::Type, "the repeat again", "abc123", 6},
        {K::Tap, "change", "btn_chongzhi", 0},
        {K::WaitShown, "password changed", "guild-password-changed", 0},
        {K::WaitFrames, "password change shown", "", settle},
        {K::WaitFrames, "change text gone", "", text},
        {K::Tap, "the announcement editor", "btn_shenqing", 0},
        {K::WaitFrames, "editor open", "", 15},
        {K::Tap, "the announcement field", "fnt_shuru_xuanyan", 0},
        {K::Type, "a new announcement", "明日正午齐聚关公庙参拜", 0},
        {K::WaitShown, "announcement typed", "guild-notice", 0},
        {K::WaitFrames, "announcement shown", "", settle},
        {K::Tap, "save the announcement", "btn_chongzhi", 0},
        {K::WaitFrames, "hub with the announcement", "", reply + settle},
        {K::WaitFrames, "announcement text gone", "", text},
        {K::Tap, "the management", "btn_guanli", 0},
        {K::WaitFrames, "management open", "", 15},
        {K::Tap, "the declaration editor", "btn_xuanyan", 0},
        {K::WaitShown, "declaration editor", "guild-declaration", 0},
        {K::WaitFrames, "declaration editor shown", "", settle},
        {K::Tap, "the declaration field", "fnt_shuru_gonggao", 0},
        {K::Type, "a new declaration", "青龙腾云义字当先", 0},
        {K::WaitShown, "declaration typed", "guild-declaration-typed", 0},
        {K::WaitFrames, "declaration typed shown", "", settle},
        {K::Tap, "save the declaration", "btn_chongzhi", 0},
        {K::WaitShown, "declaration saved", "guild-declaration-saved", 0},
        {K::WaitFrames, "declaration saved shown", "", settle},
        {K::WaitFrames, "declaration text gone", "", text},
        {K::Tap, "level up the shop", "btn_juntuanshangcheng_lvup", 0},
        {K::WaitShown, "shop level-up confirm", "guild-levelup", 0},
        {K::WaitFrames, "shop level-up confirm shown", "", settle},
        {K::Tap, "confirm the level-up", "btn_queding", 0},
        {K::WaitFrames, "shop levelled up", "", reply + settle},
        {K::Tap, "level up the hall", "btn_juntuandating_lvup", 0},
        {K::WaitShown, "hall short of points", "guild-levelup-short", 0},
        {K::WaitFrames, "shortage shown", "", settle},
        {K::Tap, "close the dialog", "btn_queding", 0},
        {K::WaitFrames, "dialog closed", "", 15},
        {K::Tap, "the hall", "btn_juntuandating", 0},
        {K::WaitShown, "guild hall", "guild-hall", 0},
        {K::WaitFrames, "guild hall shown", "", settle},
        {K::Tap, "donate ingots", "juanxian_2.btn_jianshe", 0},
        {K::WaitShown, "donated", "guild-hall-donated", 0},
        {K::WaitFrames, "donation shown", "", settle},
        // The donation's text goes: the picture is taken again without it.
        {K::WaitFrames, "donation text gone", "", text},
        {K::Tap, "close the hall", "WindowBanghuidating.btn_close", 0},
        {K::WaitFrames, "hall closed", "", 15},
        {K::Tap, "the temple", "btn_guangongdian", 0},
        {K::WaitShown, "guild temple", "guild-temple", 0},
        {K::WaitFrames, "guild temple shown", "", settle},
        {K::Tap, "worship", "btn_canbai", 0},
        {K::WaitShown, "worship reward", "guild-temple-reward", 0},
        {K::WaitFrames, "worship reward shown", "", settle},
        {K::Tap, "take the reward", "btn_sure", 0},
        {K::WaitFrames, "reward closed", "", 15},
        {K::Tap, "the reward preview", "btn_jiangliyulan", 0},
        {K::WaitShown, "reward preview", "guild-temple-preview", 0},
        {K::WaitFrames, "reward preview shown", "", settle},
        {K::Tap, "close the preview", "window_guangongreward_chakan.btn_close", 0},
        {K::WaitFrames, "preview closed", "", 15},
        {K::Tap, "close the temple", "window_guangongdian.btn_close", 0},
        {K::WaitFrames, "temple closed", "", 15},
        // Last, the guild disbanded with its new password: the hub closes.
        {K::Tap, "the management", "btn_guanli", 0},
        {K::WaitFrames, "management open", "", 15},
        {K::Tap, "disband", "btn_jiesan", 0},
        {K::WaitFrames, "disband window open", "", 15},
        {K::Tap, "the password field", "fnt_pswd_old", 0},
        {K::Type, "the new password", "abc123", 0},
        {K::Tap, "disband", "btn_chongzhi", 0},
        {K::WaitFrames, "disband confirm", "", settle},
        {K::Tap, "confirm the disband", "btn_queding", 0},
        {K::WaitShown, "guild disbanded", "guild-disbanded", 0},
        {K::WaitFrames, "disband shown", "", settle},
        {K::WaitFrames, "disband text gone", "", text},
    };
}

// Window checks run from the top of the stack to the bottom, and most branches return for any name
// once their window is open. A new window needs its check above those of the windows it can cover.
std::shared_ptr<rt::DisplayObject> guildHubScreen(const std::string& screen) {
    const auto hub = opened<view::BanghuiMainWindow>();
    const bool awaited = MainShellWalk::awaited() == screen;
    // The disband's text over the home the hub closed to.
    if (screen == "guild-disbanded") return awaited && !hub ? floatingText() : nullptr;
    // Pictures still loading or a request under way hold back whatever needs the hub, so no
    // half-filled window is reported. The disbanded message is tested earlier because it needs the
    // hub to be gone.
    if (!hub || !picturesIn() || busy()) return nullptr;
    if (ui::WindowManager::currentAlert) {
        // The four questions share one window class and nothing here reads their text. The awaited
        // name alone tells which one is up, and any other name gets nullptr while an alert is
        // open.
        const bool dialog = screen == "guild-levelup-short" || screen == "guild-levelup" ||
                            screen == "guild-disband-confirm" || screen == "guild-expel-confirm";
        return dialog && awaited ? opened<ui::JinggaoWindow>() : nullptr;
    }
    // The preview and the worship reward open over the temple. Each is offered under its own name
    // first and then blocks the names below it.
    if (screen == "guild-temple-preview") return opened<view::GuangongRewardChakanWindow>();
    if (opened<view::GuangongRewardChakanWindow>()) return nullptr;
    if (screen == "guild-temple-reward") return opened<view::GuangongRewardHuodeWindow>();
    if (opened<view::GuangongRewardHuodeWindow>()) return nullptr;
    if (const auto temple = opened<view::GuangongdianWindow>()) {
        // The time field shows its default text until it is filled, so a different text means that
        // the temple's data has arrived.
        const bool filled = temple->_fnt_canbai_time->text() != temple->_fnt_canbai_time->defaultText();
        return screen == "guild-temple" && filled ? temple : nullptr;
    }
    if (const auto hall = opened<view::GonghuidatingWindow>()) {
        // Without row 1 the donation rows are not built yet, and neither hall screen is reported.
        if (!hall->rowOf(1)) return nullptr;
        // The two hall screens exclude each other through donated(). The later one needs no text
        // on the float layer, so it still answers once the donation's message has gone.
        if (screen == "guild-hall") return donated() ? nullptr : hall;
        return screen == "guild-hall-donated" && donated() ? hall : nullptr;
    }
    // Only the refusal has a name in this window, and it is the message that is returned. While
    // the password is being typed nothing answers, so the walk passes that part by counting
    // frames.
    if (const auto disband = opened<view::BangJiesanWindow>())
        return screen == "guild-disband-refused" && awaited ? floatingText() : nullptr;
    // The editor counts only with text in its field; still empty, it has no screen of its own.
    if (const auto notice = opened<view::BanghuiGonggaoWindow>())
        return screen == "guild-notice" && typed(*notice->_fnt_shuru_xuanyan) ? notice : nullptr;
    if (const auto password = opened<view::MimaXiugaiWindow>()) {
        // The mismatch leaves the window open with its fields filled, so it is recognised by its
        // message and has to be tested before the next line turns floating texts away.
        if (screen == "guild-password-mismatch") return awaited ? floatingText() : nullptr;
        if (floatingText()) return nullptr;
        // The walk fills the repeat field last, so text there means that all three are typed.
        // After the first two fields this is still false and the window answers as
        // "guild-password".
        const bool repeated = typed(*password->_fnt_pswd_sure);
        if (screen == "guild-password-typed") return repeated ? password : nullptr;
        return screen == "guild-password" && !repeated ? password : nullptr;
    }
    if (const auto declaration = opened<view::BanghuiXuanyanWindow>()) {
        // The one field splits the editor into an untouched and a typed state, so neither needs
        // the awaited name.
        const bool written = typed(*declaration->_fnt_shuru_gonggao);
        if (screen == "guild-declaration-typed") return written ? declaration : nullptr;
        return screen == "guild-declaration" && !written ? declaration : nullptr;
    }
    // The hub under the text of a change saved.
    if (screen == "guild-password-changed" || screen == "guild-declaration-saved")
        return awaited && !ui::WindowManager::currentAlert ? floatingText() : nullptr;
    // Reached only with the password and declaration windows closed, so a message moment above
    // means that the change went through and its window has gone.
    if (const auto manage = opened<view::BanghuiGuanliWindow>())
        return screen == "guild-manage" ? manage : nullptr;
    if (opened<view::BanghuiChengyuanWindow>()) return membersScreen(screen);
    if (const auto chat = opened<view::LiaotianWindow>()) {
        // Only the guild's own panel counts; another chat tab fails the cast and leaves panel
        // null.
        const auto panel = std::dynamic_pointer_cast<view::Panel_Gonghui_LiaotianWindow>(chat->shownPanel());
        // The chat is reported only once its refresh is over and the scroller has come to rest, so
        // it is not caught halfway through a scroll.
        const bool still =
            panel && !panel->isInRefresh() && panel->scroller() && !panel->scroller()->moving();
        return screen == "guild-chat" && still ? chat : nullptr;
    }
    // None of the windows checked above is open by now, so what shows is the hub itself.
    return screen == "guild-hub" ? hub : nullptr;
}

// Keeps the order of kScreens, on which the choice between a message and its window depends. The
// closures hold only their name, so each call judges the state of that moment.
std::vector<ScreenShots::Screen> guildHubScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return guildHubScreen(screen); }});
    return screens;
}
