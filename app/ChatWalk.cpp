/*
 * Lists the taps, typing and waits that drive the chat, and resolves the screen names those waits
 * use into the object on display. A WaitShown step carries a name; chatScreen answers it with a
 * window, or with nullptr while the state isn't reached. Several names stand for the same chat
 * window, so they are told apart by MainShellWalk::awaited(), the floating text, the input field
 * and the chat model. Nothing is stored here between calls: each answer is read afresh from the
 * live interface.
 */
#include "ChatWalk.h"

#include "lightmvc/Context.h"
#include "models/ChatModel.h"
#include "runtime/DisplayObject.h"
#include "ui/InputField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Panel_Base.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "ui/Wnd_Gonglve.h"
#include "view/liaotian/LiaotianPanels.h"
#include "view/liaotian/LiaotianWindow.h"

namespace {

// "chat-world" stands last because its test looks at neither the awaited name nor the floating
// text, so it can hold at the same time as a more specific name.
constexpr const char* kScreens[] = {"chat-ban-notice", "chat-help",        "chat-friend-added",
                                    "chat-sent",       "chat-banned-word", "chat-guild-refused",
                                    "chat-world"};

// The floating text over the windows, while one shows.
bool floating() {
    // Counts children only, so it can't tell which message is up; a text left from an earlier step
    // counts just as well.
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

bool busy() {
    const auto& layer = ui::LayerController::instance().webWaiterLayer();
    return layer && layer->isWaiting();
}

}  // namespace

// The 75-frame waits let one floating text go before the next is expected, since floating() can't
// tell them apart. Only 10 frames separate the sent line from the tap on the stranger, so there
// the test on the chat model is what tells the new state from the old text.
std::vector<MainShellWalk::Step> chatWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // Gives "item_liaotian_4.btn_haoyou". Using the constant keeps the tapped row and the line
    // checked in chatScreen the same.
    const std::string stranger = "item_liaotian_" + std::to_string(kWalkStrangerLine) + ".btn_haoyou";
    return {
        {K::Tap, "home for the chat", "btn_dongfu", 0},
        {K::WaitShown, "home before the chat", "home", 0},
        {K::WaitFrames, "home before the chat shown", "", settle},
        {K::Tap, "open the chat", "btn_liaotian", 0},
        {K::WaitShown, "chat world panel", "chat-world", 0},
        // The list's move to the newest line.
        {K::WaitFrames, "chat world panel shown", "", 45},
        {K::Tap, "the guild tab without a guild", "WindowLiaotian.btn_banghui", 0},
        {K::WaitShown, "guild tab refused", "chat-guild-refused", 0},
        {K::WaitFrames, "guild tab refusal shown", "", 10},
        {K::Tap, "the input field", "ItemShijieLiaotian.fnt_shuru", 0},
        {K::Type, "type a banned word", "用外挂的人", 0},
        {K::Tap, "send the banned word", "ItemShijieLiaotian.btn_fasong", 0},
        {K::WaitShown, "banned word refused", "chat-banned-word", 0},
        {K::WaitFrames, "banned word refusal shown", "", 10},
        // The send button took the focus: the field again, its text replaced.
        {K::WaitFrames, "banned word refusal gone", "", 75},
        {K::Tap, "the input field again", "ItemShijieLiaotian.fnt_shuru", 0},
        {K::Type, "type a line", "大家好，一起打魔女塔吧", 5},
        {K::Tap, "send the line", "ItemShijieLiaotian.btn_fasong", 0},
        {K::WaitShown, "line sent", "chat-sent", 0},
        {K::WaitFrames, "line sent shown", "", 10},
        {K::Tap, "add the stranger", stranger, 0},
        {K::WaitShown, "stranger added", "chat-friend-added", 0},
        {K::WaitFrames, "stranger added shown", "", 10},
        {K::WaitFrames, "stranger added text gone", "", 75},
        {K::Tap, "the help link", "WindowLiaotian.mc_gonglve", 0},
        {K::WaitShown, "help page", "chat-help", 0},
        {K::WaitFrames, "help page shown", "", settle},
        {K::Tap, "close the help page", "WindowGonglve.btn_queding", 0},
        {K::WaitFrames, "help page closed", "", 15},
    };
}

// Has no tap on "btn_dongfu" first, unlike chatWalk, so the chat button must already be within
// reach when it starts.
std::vector<MainShellWalk::Step> chatBanWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    return {
        {K::Tap, "open the chat", "btn_liaotian", 0},
        {K::WaitShown, "chat world panel", "chat-world", 0},
        {K::WaitFrames, "chat world panel shown", "", 45},
        {K::Tap, "the input field", "ItemShijieLiaotian.fnt_shuru", 0},
        {K::Type, "type a line", "今晚一起打世界首领", 0},
        {K::Tap, "send the line", "ItemShijieLiaotian.btn_fasong", 0},
        {K::WaitShown, "the ban's notice", "chat-ban-notice", 0},
        {K::WaitFrames, "the ban's notice shown", "", settle},
        {K::Tap, "close the notice", "btn_queding", 0},
        {K::WaitFrames, "notice closed", "", 15},
        {K::Tap, "close the chat", "WindowLiaotian.btn_close", 0},
        {K::WaitFrames, "chat closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> chatScreen(const std::string& screen) {
    using ui::WindowManager;
    // The ban's notice over the chat, the server's answer to a line.
    if (screen == "chat-ban-notice") {
        // The alert window is a general one, so it counts as the ban's notice only while the walk
        // waits for that name and the chat is open.
        if (MainShellWalk::awaited() != screen ||
            !WindowManager::getCurrentOpenedWindowByClass<view::LiaotianWindow>())
            return nullptr;
        // With no alert, or one of another class, the cast gives null and the screen counts as not
        // shown.
        auto* alert = dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
        return alert ? alert->shared_from_this() : nullptr;
    }
    if (screen == "chat-help") return WindowManager::getCurrentOpenedWindowByClass<ui::Wnd_Gonglve>();
    const auto window = WindowManager::getCurrentOpenedWindowByClass<view::LiaotianWindow>();
    // While a web wait is under way no panel state is reported, so a step can't go on before the
    // reply.
    if (!window || busy()) return nullptr;
    const auto panel = std::dynamic_pointer_cast<view::LiaotianPanel>(window->shownPanel());
    if (!panel) return nullptr;
    const bool awaited = MainShellWalk::awaited() == screen;
    // The list stands still at its newest line.
    if (!panel->scroller() || panel->scroller()->moving()) return nullptr;
    if (screen == "chat-world") return !panel->isInRefresh() ? window : nullptr;
    // The remaining names are brief states of the same window: each needs to be the awaited one
    // and to have a floating text up.
    if (!awaited || !floating()) return nullptr;
    if (screen == "chat-guild-refused" || screen == "chat-banned-word") return window;
    // The send's answer empties the field it leaves typed.
    const auto& input = panel->input();
    // A line still standing in the field after the tap on send gives nullptr, so the wait goes on
    // until the field is emptied.
    if (screen == "chat-sent") return input && input->isInputed() && input->text().empty() ? window : nullptr;
    if (screen == "chat-friend-added") {
        auto* chat = lightmvc::Context::getInjectInstance<models::ChatModel>();
        if (!chat) return nullptr;
        for (const auto& line : chat->chatDataArray())
            if (line->id == kWalkStrangerLine)
                return models::ChatModel::checkCouldAddFriend(*line) ? nullptr : window;
    }
    return nullptr;
}

std::vector<ScreenShots::Screen> chatScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each callable owns a copy of its name and asks chatScreen again at every call.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return chatScreen(screen); }});
    return screens;
}
