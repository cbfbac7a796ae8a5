#include "RunLog.h"

#include <cstdio>
#include <stdexcept>

#include "lightmvc/Logger.h"
#include "runtime/Runtime.h"

RunLog::RunLog(std::filesystem::path file, bool toTerminal)
    : path_(std::move(file)), toTerminal_(toTerminal) {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) throw std::runtime_error("cannot write the message log " + path_.string());
}

RunLog::~RunLog() {
    std::fclose(file_);
}

void RunLog::write(const std::string& text) {
    std::fprintf(file_, "%s\n", text.c_str());
    // Flushed at once: the log of a run that crashes ends where it stopped.
    std::fflush(file_);
    if (toTerminal_) std::fprintf(stderr, "%s\n", text.c_str());
}

RunLogSinks::RunLogSinks(rt::Runtime& runtime, RunLog& log) : runtime_(runtime) {
    lightmvc::Logger::setSink([&log](const lightmvc::LogEntry& e) {
        if (e.level <= lightmvc::LogLevel::WARN)
            log.write(std::string("client: ") + lightmvc::Logger::levelName(e.level) + ": " + e.text);
    });
    // A caught error is a fault of the client: it shows on standard error as well.
    runtime.setErrorSink([&log](const std::string& m) {
        log.write("client: error: " + m);
        std::fprintf(stderr, "client: error: %s\n", m.c_str());
    });
}

RunLogSinks::~RunLogSinks() {
    lightmvc::Logger::setSink([](const lightmvc::LogEntry& e) {
        if (e.level <= lightmvc::LogLevel::WARN) lightmvc::Logger::standardErrorSink()(e);
    });
    runtime_.setErrorSink(nullptr);
}
