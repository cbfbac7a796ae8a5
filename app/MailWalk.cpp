/*
 * Drives the mailbox through one fixed script and recognises the screens it passes. mailWalk lists
 * the taps and waits; each wait names a screen that mailScreen looks up among the open windows,
 * and mailScreens offers the same lookups for the screenshots. The script and the lookup share
 * mail ids, so a mail changed in one has to be changed in the other.
 */
#include "MailWalk.h"

#include "gamevo/MailVO.h"
#include "lightmvc/Context.h"
#include "models/MailViewData.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/InputField.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/common/CommonRewardWindow.h"
#include "view/youjian/MailMediators.h"
#include "view/youjian/YoujianWindows.h"

namespace {

// Narrow names stand before the wider ones that hold at the same moment: with mail 9 open both
// "mail-system" and "mail-open" match.
constexpr const char* kScreens[] = {
    "mail-message-empty", "mail-message-typed", "mail-message", "mail-reward-received",
    "mail-not-handled",   "mail-message-sent",  "mail-system",  "mail-reward",
    "mail-player",        "mail-open",          "mailbox"};

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Any child on the float layer counts and its text is not read, so callers add the awaited name
// and the open window or mail to tell one message from another.
bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The id of the mail the open mail view shows, 0 without one.
double viewedMail() {
    // The window is asked first, so a mail the mediator may still hold does not count once its
    // view is closed.
    if (!opened<view::YoujianChakanWindow>()) return 0;
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_YoujianChakan>();
    return mediator && mediator->mail() ? mediator->mail()->id() : 0;
}

// row("9") gives "item_youjian_9.Btn_chakan". The id stays text, so a large one needs no
// conversion.
std::string row(const char* id) {
    return std::string("item_youjian_") + id + ".Btn_chakan";
}

}  // namespace

// Needs a mailbox holding mails 9, 10, 11 and 2147483653, since the rows are tapped by id. The box
// stays open until the last tap, because mailScreen finds nothing without it.
std::vector<MainShellWalk::Step> mailWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // The window's name in front of a button's picks the right one while several windows are open:
    // the message window stands over the mail view, and both over the box.
    const std::string view = "WindowYoujianChakan.";
    const std::string message = "WindowHaoyouLiuyan.";
    return {
        {K::Tap, "home for the mail", "btn_dongfu", 0},
        {K::WaitShown, "home before the mail", "home", 0},
        {K::WaitFrames, "home before the mail shown", "", settle},
        {K::Tap, "open the mailbox", "mc_youjian", 0},
        {K::WaitShown, "mailbox", "mailbox", 0},
        {K::WaitFrames, "mailbox shown", "", settle},
        {K::Tap, "view the system mail", row("9"), 0},
        {K::WaitShown, "system mail", "mail-system", 0},
        {K::WaitFrames, "system mail shown", "", settle},
        {K::Tap, "confirm the system mail", view + "Btn_queding", 0},
        {K::WaitShown, "mailbox after the system mail", "mailbox", 0},
        {K::WaitFrames, "system mail closed", "", 15},
        {K::Tap, "view the reward mail", row("10"), 0},
        {K::WaitShown, "reward mail", "mail-reward", 0},
        {K::WaitFrames, "reward mail shown", "", settle},
        {K::Tap, "confirm the reward mail", view + "Btn_queding", 0},
        {K::WaitShown, "attachments received", "mail-reward-received", 0},
        {K::WaitFrames, "attachments received shown", "", settle},
        {K::Tap, "close the reward", "btn_close", 0},
        {K::WaitShown, "mailbox after the reward", "mailbox", 0},
        {K::WaitFrames, "reward closed", "", 15},
        {K::Tap, "view the player's mail", row("11"), 0},
        {K::WaitShown, "player's mail", "mail-player", 0},
        {K::WaitFrames, "player's mail shown", "", settle},
        {K::Tap, "answer it", view + "Btn_liuyan_huifu", 0},
        {K::WaitShown, "message", "mail-message", 0},
        {K::WaitFrames, "message shown", "", settle},
        {K::Tap, "send nothing typed", message + "btn_queding", 0},
        {K::WaitShown, "nothing typed refused", "mail-message-empty", 0},
        {K::WaitFrames, "refusal shown", "", 10},
        {K::Tap, "focus the message", message + "fnt_mail", 0},
        {K::Type, "type the message", "明日擂台见", 0},
        {K::WaitShown, "message typed", "mail-message-typed", 0},
        {K::WaitFrames, "message typed shown", "", settle},
        {K::Tap, "send the message", message + "btn_queding", 0},
        {K::WaitShown, "message sent", "mail-message-sent", 0},
        {K::WaitFrames, "message sent shown", "", 10},
        {K::Tap, "close the player's mail", view + "btn_close", 0},
        {K::WaitFrames, "player's mail closed", "", 15},
        {K::Tap, "view the mail past 32 bits", row("2147483653"), 0},
        {K::WaitFrames, "that mail open", "", settle},
        {K::Tap, "confirm it", view + "Btn_queding", 0},
        {K::WaitShown, "that mail not handled", "mail-not-handled", 0},
        {K::WaitFrames, "refusal shown", "", 10},
        {K::Tap, "close that mail", view + "btn_close", 0},
        {K::WaitFrames, "that mail closed", "", 15},
        {K::Tap, "close the mailbox", "WindowYoujian.btn_close", 0},
        {K::WaitFrames, "mailbox closed", "", 15},
    };
}

// Checks run from the top window down: reward, message, mail view, box. A covered window is
// therefore not reported, and a new window belongs at its place in this order.
std::shared_ptr<rt::DisplayObject> mailScreen(const std::string& screen) {
    const auto box = opened<view::YoujianWindow>();
    if (!box) return nullptr;
    // Moments told by floating text or typed text count only while the walk waits for them; at
    // other times the same windows go by their plain names.
    const bool awaited = MainShellWalk::awaited() == screen;
    if (screen == "mail-reward-received") return opened<view::CommonRewardWindow>();
    if (opened<view::CommonRewardWindow>()) return nullptr;
    // Each path in this block returns, so "mail-message-sent" below can match only after the
    // message window has closed.
    if (const auto message = opened<view::HaoyouLiuyanWindow>()) {
        if (screen == "mail-message-empty") return awaited && floatingText() ? message : nullptr;
        // The message as typed, before it is sent.
        if (screen == "mail-message-typed")
            return awaited && message->_fnt_mail && !message->_fnt_mail->text().empty() ? message : nullptr;
        return screen == "mail-message" ? message : nullptr;
    }
    // 0 means the box has no mail over it, which is how the walk's wait for "mailbox" also waits
    // for the mail view to close.
    const double mail = viewedMail();
    if (screen == "mail-message-sent")
        return awaited && mail == 11 && floatingText() ? opened<view::YoujianChakanWindow>() : nullptr;
    // The id is 6 above the largest signed 32-bit value, 2147483647. A double holds it exactly, so
    // the equality is reliable; cut to 32 bits it would be -2147483643 and never match.
    if (screen == "mail-not-handled")
        return awaited && mail == 2147483653.0 && floatingText() ? opened<view::YoujianChakanWindow>()
                                                                 : nullptr;
    if (screen == "mail-system") return mail == 9 ? opened<view::YoujianChakanWindow>() : nullptr;
    if (screen == "mail-reward") return mail == 10 ? opened<view::YoujianChakanWindow>() : nullptr;
    if (screen == "mail-player") return mail == 11 ? opened<view::YoujianChakanWindow>() : nullptr;
    // Any other mail over the box (pictured between the named moments).
    if (screen == "mail-open") return mail != 0 ? opened<view::YoujianChakanWindow>() : nullptr;
    // The box once its list has come (the walk's mailbox is never empty).
    if (screen == "mailbox") return mail == 0 && !box->_mc_youjian_tishi->visible() ? box : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> mailScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each lookup owns a copy of its name and searches the windows when called, not when the list
    // is built.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return mailScreen(screen); }});
    return screens;
}
