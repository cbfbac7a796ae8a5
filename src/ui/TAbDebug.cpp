/*
 * Runs a debug console from the keyboard, with all its state in one object shared by the static
 * methods. setStage hooks the keys: Tab toggles the console, Up and Down show and hide the test
 * layer, and Enter in the input leads to submit. That parses the line, passes it to dispatch and
 * toggles the console. Commands and signal listeners don't depend on a stage, so they may be added
 * before setStage and stay until reset.
 */
#include "ui/TAbDebug.h"

#include <charconv>
#include <map>

#include "core/QorEvent.h"
#include "global/ApplicationInfoDesc.h"
#include "runtime/ClipLibrary.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"

namespace ui {

namespace {

struct Registered {
    TAbDebug::Command command;
    std::size_t leastArgs = 0;
};

// The stage is held weakly, so the console does not keep it alive; each use locks it first and
// does without it when it is gone.
struct State {
    std::weak_ptr<rt::Stage> stage;
    std::shared_ptr<rt::MovieClip> console;
    std::shared_ptr<rt::TextField> input;
    std::shared_ptr<rt::MovieClip> testLayer;
    std::vector<std::shared_ptr<Button>> testButtons;
    bool shown = false;
    rt::Signal<const std::string&, const TAbDebug::Arguments&> debug;
    rt::Signal<std::int32_t> buttons;
    std::map<std::string, Registered, std::less<>> commands;
};

// Built on first use, so code that runs during static initialisation can already add commands.
State& state() {
    static State s;
    return s;
}

// The one key of each of the console's listeners.
const char kOwner = 0;
// A key is the address of kOwner with a number, so unhook can build an equal key later and needs
// no stored handle.
rt::ListenerKey stageKeys() {
    return rt::ListenerKey(&kOwner, 1);
}
rt::ListenerKey inputKeys() {
    return rt::ListenerKey(&kOwner, 2);
}
rt::ListenerKey testClick() {
    return rt::ListenerKey(&kOwner, 3);
}

std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

void takeOff(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object) return;
    if (rt::DisplayObjectContainer* parent = object->parent()) parent->removeChild(*object);
}

void unhook() {
    State& s = state();
    if (const auto stage = s.stage.lock())
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, stageKeys());
    if (s.input) s.input->removeEventListener(rt::KeyboardEvent::KEY_DOWN, inputKeys());
}

}  // namespace

bool TAbDebug::buildAllowsConsole() {
#ifdef CLIENT_DEBUG_CONSOLE
    return true;
#else
    return false;
#endif
}

// The search is case-sensitive and matches anywhere in the id: "app.debug2" passes, "app.Debug"
// does not.
bool TAbDebug::Debug() {
    if (!buildAllowsConsole() || !_Debug) return false;
    return global::ApplicationInfoDesc::NativeInfo().packageId.find("debug") != std::string::npos;
}

void TAbDebug::setStage(rt::Stage& stage) {
    State& s = state();
    // Has to come before s.stage changes, because unhook finds the previous stage through it.
    unhook();
    s.stage = std::static_pointer_cast<rt::Stage>(stage.shared_from_this());
    if (!Debug()) return;
    // The clip and its input are made once and serve every later stage until reset.
    if (!s.console) {
        s.console = rt::ClipLibrary::create(CONSOLE_CLASS);
        s.input = s.console->getChildByName<rt::TextField>(INPUT_NAME);
    }
    stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, stageKeys(), [](rt::Event& e) {
        auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (!key) return;
        switch (key->keyCode) {
            case rt::Keyboard::TAB:
                toggle();
                break;
            case rt::Keyboard::UP:
                showTestLayer();
                break;
            case rt::Keyboard::DOWN:
                hideTestLayer();
                break;
            default:
                break;
        }
    });
    if (s.input)
        s.input->addEventListener(rt::KeyboardEvent::KEY_DOWN, inputKeys(), [](rt::Event& e) {
            auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
            if (key && key->keyCode == rt::Keyboard::ENTER) submit();
        });
}

rt::Signal<const std::string&, const TAbDebug::Arguments&>& TAbDebug::debug_SN() {
    return state().debug;
}

rt::Signal<std::int32_t>& TAbDebug::btnSN() {
    return state().buttons;
}

// The signal gets every dispatched word whatever leastArgs says; the limit holds back only the
// command.
void TAbDebug::addCommand(const std::string& word, Command command, std::size_t leastArgs) {
    state().commands[word] = Registered{std::move(command), leastArgs};
}

void TAbDebug::removeCommand(const std::string& word) {
    state().commands.erase(word);
}

bool TAbDebug::hasCommand(const std::string& word) {
    return state().commands.count(word) != 0;
}

// from_chars accepts a minus but no plus, so one leading plus is cut first: "+5" gives 5. It must
// also consume the whole text, so "12x" gives 0, as do an empty text and a number too large for 32
// bits.
std::optional<std::int32_t> TAbDebug::intArg(const Arguments& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    std::string_view text = args[index];
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

// "give  5 " becomes the word "give" with the arguments "" and "5". An empty line still yields one
// empty piece, so pieces.front() is valid and the word is empty.
std::pair<std::string, TAbDebug::Arguments> TAbDebug::parseLine(const std::string& line) {
    const std::string text = trimmed(line);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        pieces.push_back(trimmed(std::string_view(text).substr(
            start, space == std::string::npos ? std::string::npos : space - start)));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    std::string word = std::move(pieces.front());
    pieces.erase(pieces.begin());
    return {std::move(word), std::move(pieces)};
}

// The closing toggle hides the console because it is on show while Enter is typed; called with the
// console hidden, it would open it.
void TAbDebug::submit() {
    if (!Debug()) return;
    State& s = state();
    auto [word, args] = parseLine(s.input ? s.input->text() : std::string());
    if (word != TRACE) dispatch(word, args);
    toggle();
}

void TAbDebug::dispatch(const std::string& word, const Arguments& args) {
    State& s = state();
    s.debug.dispatch(word, args);
    // Looked up after the signal, so a command that a listener has just added or removed counts.
    const auto it = s.commands.find(word);
    if (it == s.commands.end() || args.size() < it->second.leastArgs) return;
    // A copy: the command may replace or remove itself while it runs.
    const Command command = it->second.command;
    if (command) command(args);
}

void TAbDebug::toggle() {
    State& s = state();
    const auto stage = s.stage.lock();
    if (!stage || !s.console) return;
    if (s.shown) {
        s.shown = false;
        takeOff(s.console);
        // Focus is given up only if the input holds it; focus that has moved elsewhere stays.
        if (stage->focus() == s.input) stage->setFocus(nullptr);
        return;
    }
    s.shown = true;
    stage->addChild(s.console);
    if (s.input) {
        // Closing leaves the typed text in place, so it is emptied here, on the next opening.
        s.input->setText("");
        stage->setFocus(s.input);
    }
}

void TAbDebug::showTestLayer() {
    State& s = state();
    const auto stage = s.stage.lock();
    if (!stage) return;
    if (!s.testLayer) {
        s.testLayer = rt::ClipLibrary::create(TEST_LAYER_CLASS);
        // The numbers must stay single digits, as the click handler reads only the last character:
        // btn_3 reports 3, but btn_10 would report 0.
        for (int i = 1; i <= 6; ++i) {
            const std::string name = "btn_" + std::to_string(i);
            auto button = Button::create(s.testLayer->getChildByName<rt::MovieClip>(name));
            button->addEventListener(core::QorEvent::BUTTON_CLICK, testClick(), [name](rt::Event&) {
                // The number is the last character of the button's name.
                state().buttons.dispatch(name.back() - '0');
            });
            s.testButtons.push_back(std::move(button));
        }
    }
    stage->addChild(s.testLayer);
}

// Harmless before the layer is first shown or when it is already off, as takeOff ignores a null
// object and one without a parent.
void TAbDebug::hideTestLayer() {
    takeOff(state().testLayer);
}

bool TAbDebug::isShown() {
    return state().shown;
}

const std::shared_ptr<rt::MovieClip>& TAbDebug::console() {
    return state().console;
}

const std::shared_ptr<rt::TextField>& TAbDebug::input() {
    return state().input;
}

const std::shared_ptr<rt::MovieClip>& TAbDebug::testLayer() {
    return state().testLayer;
}

void TAbDebug::reset() {
    State& s = state();
    // Comes first, while the stage and the input that carry the listeners can still be reached.
    unhook();
    takeOff(s.console);
    takeOff(s.testLayer);
    for (const auto& button : s.testButtons) button->destory();
    s.stage.reset();
    s.console.reset();
    s.input.reset();
    s.testLayer.reset();
    s.testButtons.clear();
    s.shown = false;
    s.debug.removeAll();
    s.buttons.removeAll();
    s.commands.clear();
    _Debug = true;
}

}  // namespace ui
