// What the main job reports of the login road it watches: the data tables
// (how many, which the game reads but could not be parsed), the player once
// the init reply is in, and the failures that end a run: an archive that
// could not be loaded, a failed game-server request, a dialog that stops the
// road. The road itself is the game's; this only listens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/ListenerKey.h"

namespace xmldata {
class XMLLoader_MD;
}

class LoginRoadReport {
public:
    using Say = std::function<void(const std::string&)>;

    explicit LoginRoadReport(Say say);
    ~LoginRoadReport();
    LoginRoadReport(const LoginRoadReport&) = delete;
    LoginRoadReport& operator=(const LoginRoadReport&) = delete;

    // After each frame: finds the live table loader, and with stopAtDialogs
    // ends the run when the top dialog shows (no one answers it headless).
    void afterFrame(bool stopAtDialogs);

    bool finished() const { return finished_; }
    // The player has entered the game (the init reply is applied).
    bool entered() const { return finished_ && exitCode_ == 0; }
    int exitCode() const { return exitCode_; }
    const std::string& lastLine() const { return lastLine_; }

private:
    void watch(xmldata::XMLLoader_MD& tables);
    void reportTables(xmldata::XMLLoader_MD& tables);
    void finish(int code, const std::string& message);
    void say(const std::string& message);

    Say say_;
    xmldata::XMLLoader_MD* watched_ = nullptr;
    rt::ListenerKey failureListener_;
    rt::ListenerKey initListener_;
    rt::ListenerKey errorListener_;
    bool finished_ = false;
    int exitCode_ = 0;
    std::string lastLine_;
};
