// The client's main job against a server stand-in, until the login road
// exists (the preload module's start runs it): learn the data versions from
// the CDN, load both data archives one table per frame, then send
// "GetUserInitHandler" and report the player.
// It fails, saying why, when a data table the game reads could not be
// parsed or a request fails (with the transport's code and description).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ListenerKey.h"

namespace rt {
class UrlLoader;
}
namespace xmldata {
class XMLLoader_MD;
}

class DevSession {
public:
    // `server` is the stand-in's base address, e.g. "http://127.0.0.1:8080/".
    DevSession(std::string server, std::function<void(const std::string&)> say);
    ~DevSession();
    DevSession(const DevSession&) = delete;
    DevSession& operator=(const DevSession&) = delete;

    // The longest version text the CDN's ".version" files may hold.
    static constexpr std::uint64_t kMaxVersionBytes = 256;

    void start();
    bool finished() const { return finished_; }
    // From the start of the archives' download until the tables are parsed
    // or have failed: the road's loading state.
    bool loadingTables() const { return loadingTables_; }
    int exitCode() const { return exitCode_; }

private:
    void fetchVersion(const std::string& archive, std::function<void(std::string)> then);
    void loadTables();
    void setBusy(bool busy);
    void reportTables();
    void enterGame();
    void finish(int code, const std::string& message);

    std::string server_;
    std::function<void(const std::string&)> say_;
    std::vector<std::shared_ptr<rt::UrlLoader>> versionLoaders_;
    std::unique_ptr<xmldata::XMLLoader_MD> tables_;
    rt::ListenerKey failureListener_;
    bool finished_ = false;
    bool loadingTables_ = false;
    int exitCode_ = 0;
};
