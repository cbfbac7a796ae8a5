// The keyboard console of development builds: Tab opens a one-line input,
// Enter sends its words out as a command, and the parts of the client that
// offer debug commands answer them. Outside a debug build it does nothing at
// all. The arrow keys show and hide a test layer of six numbered buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace rt {
class MovieClip;
class Stage;
class TextField;
}  // namespace rt

namespace ui {

class TAbDebug {
public:
    TAbDebug() = delete;

    using Arguments = std::vector<std::string>;
    using Command = std::function<void(const Arguments& args)>;

    static constexpr const char* CONSOLE_CLASS = "debugMc";
    static constexpr const char* INPUT_NAME = "debugInput";
    static constexpr const char* TEST_LAYER_CLASS = "TestLayer";
    // The command word the console keeps to itself.
    static constexpr const char* TRACE = "trace";

    // Whether this build may carry the console at all: only builds made with
    // the development option (the debug presets); a release build never.
    static bool buildAllowsConsole();

    // The console's own switch (initially on).
    static inline bool _Debug = true;
    // On when the build allows it, the application id contains "debug" and
    // _Debug is on.
    static bool Debug();

    // Stores the stage; in a debug build also hooks its keys and the
    // console input's. Hooking again leaves one hook each.
    static void setStage(rt::Stage& stage);

    // Every command that Enter sends: the command word and its arguments.
    static rt::Signal<const std::string&, const Arguments&>& debug_SN();
    // A tap on a test button, with its number.
    static rt::Signal<std::int32_t>& btnSN();

    // The registry of commands by word, beside debug_SN: each library adds
    // the commands it answers in its own file. A command runs only when the
    // command has at least `leastArgs` arguments; adding a word again
    // replaces its command.
    static void addCommand(const std::string& word, Command command, std::size_t leastArgs = 0);
    static void removeCommand(const std::string& word);
    static bool hasCommand(const std::string& word);

    // The argument at `index` as a whole number: a text that is not one
    // reads as 0; nothing when there is no such argument.
    static std::optional<std::int32_t> intArg(const Arguments& args, std::size_t index);

    // Splits a typed line into the command word and its arguments: the line
    // trimmed, cut at each single space, each piece trimmed (empty pieces
    // of repeated spaces kept).
    static std::pair<std::string, Arguments> parseLine(const std::string& line);

    // What Enter does with the typed line in a debug build: debug_SN and the
    // registered command fire (not for "trace"), then the console hides.
    static void submit();

    // The console's state, for the tests and the screenshots.
    static bool isShown();
    static const std::shared_ptr<rt::MovieClip>& console();
    static const std::shared_ptr<rt::TextField>& input();
    static const std::shared_ptr<rt::MovieClip>& testLayer();

    // Unhooks, forgets the stage, the console, the commands and the
    // listeners: a fresh process.
    static void reset();

private:
    static void toggle();
    static void showTestLayer();
    static void hideTestLayer();
    static void dispatch(const std::string& word, const Arguments& args);
};

}  // namespace ui
