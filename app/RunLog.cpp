#include "RunLog.h"

#include <stdexcept>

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
