// The run's message log: every entry of the game's logger (the requests and
// replies in full text form among them) and every error the runtime caught,
// written to a file in the data folder. The terminal shows them too only
// when asked (--log-to-terminal); it keeps the road's own lines.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace rt {
class Runtime;
}

class RunLog {
public:
    // Opens (empties) the file. Throws std::runtime_error naming it when it cannot.
    RunLog(std::filesystem::path file, bool toTerminal);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // One entry, a line or several, to the file (and standard error when asked).
    void write(const std::string& text);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool toTerminal_ = false;
};

// Sends the game's logger (warnings and worse) and the runtime's caught
// errors to a run's log while it lives. Declared after both, it takes the
// sinks back before the log closes: what the runtime or a static logs while it
// is destroyed then goes to standard error, never through a closed log.
class RunLogSinks {
public:
    RunLogSinks(rt::Runtime& runtime, RunLog& log);
    ~RunLogSinks();
    RunLogSinks(const RunLogSinks&) = delete;
    RunLogSinks& operator=(const RunLogSinks&) = delete;

private:
    rt::Runtime& runtime_;
};
