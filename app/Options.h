// The client's command line: what it runs, read with getopt_long.
#pragma once

#include <string>
#include <vector>

struct Options {
    int frames = 60;
    bool framesGiven = false;
    std::string screenshotDir;
    int screenshotEvery = 30;
    bool screenshotEveryGiven = false;
    int width = 640;
    int height = 960;
    bool window = false;
    // In a window: walk the main shell as a headless run does (which always walks).
    bool walk = false;
    // The walk of a new player: the server choice, the queue of a full
    // server, naming and the first card, then the system menu's account
    // switch to the established player, before the chapters.
    bool newPlayer = false;
    // The chapters to walk after the login road, in road order; empty: every chapter.
    std::vector<std::string> chapters;
    // The message log on standard error as well as in its file.
    bool logToTerminal = false;
    std::string assets;
    std::string dataDir;
    std::string server;
};

enum class ParseResult { Run, Help, Error };

// Reads argv into `options` (which holds the defaults on entry). On Error,
// `error` is one line naming the option or value at fault.
ParseResult parseOptions(int argc, char** argv, Options& options, std::string& error);

// The usage text, one option a line.
std::string usageText(const Options& defaults);
