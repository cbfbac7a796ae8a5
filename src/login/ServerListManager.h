// The servers the player may choose from at login: downloads the versioned
// server-list archive through the download cache, feeds each of its XML
// files to the data tables, and builds from the serverlist table the shown
// list, newest first, each server full or new.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "global/ServerData.h"

namespace rt {
class Event;
}
namespace net {
class KWLoader;
}

namespace login {

class ServerListManager {
public:
    using Callback = std::function<void()>;

    static ServerListManager& getInstance();
    // Drops the instance, its loader and its list (tests, a fresh process).
    static void reset();

    // The archive's address and version: UrlConfig's serverListZip and
    // serverListVersion, which the union login sets.
    static std::string URL();
    static std::optional<std::string> Version();

    // Keeps both callbacks (replacing earlier ones) and loads the archive.
    // Success: every entry parsed, then onSuccess. A network failure (the
    // cache gave up), an archive that does not open or an entry that is not
    // XML: onFail. Either then drops both callbacks.
    void loadServerList(Callback onSuccess = nullptr, Callback onFail = nullptr);

    // The shown servers, built from the table as it stands on the first read
    // after each successful load (and on the very first read).
    const std::vector<global::ServerData>& serverDataList();
    // Zone id to server; absent until serverDataList() was read.
    const std::optional<std::map<int, global::ServerData>>& serverDic() const { return serverDic_; }
    // The shown server of that zone, or nothing (also before the list is built).
    std::optional<global::ServerData> getServerDataById(int zoneId) const;

    bool loaded() const { return success_; }
    // The loader of a load under way or of the last failed one.
    const net::KWLoader* loader() const { return loader_.get(); }

    // The server control switch (off in this build): on, the visibility
    // flags are ignored and only the id limit applies.
    static inline bool ignoreServerControl = false;

    // Run once per process after the first successful parse: the login
    // screen collects its loading tips from the tables as they stand.
    static void setLoadingTipsCollector(Callback collector);

    ~ServerListManager();
    ServerListManager(const ServerListManager&) = delete;
    ServerListManager& operator=(const ServerListManager&) = delete;

private:
    ServerListManager();
    void onComplete(rt::Event& event);
    void onNetError(rt::Event& event);
    void fail();
    // Hands the loader over to be dropped once its dispatch has ended.
    void releaseLoader();

    Callback onSuccess_;
    Callback onFail_;
    std::unique_ptr<net::KWLoader> loader_;
    bool success_ = false;
    bool listStale_ = true;
    std::vector<global::ServerData> list_;
    std::optional<std::map<int, global::ServerData>> serverDic_;
};

}  // namespace login
