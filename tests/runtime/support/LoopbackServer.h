// A cpp-httplib server on 127.0.0.1 and a free port, run on its own thread
// for the duration of one test, and a frame pump for the client side.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/HttpService.h"

namespace rt::test {

class LoopbackServer {
public:
    LoopbackServer() {
        server.set_read_timeout(5, 0);
        server.set_write_timeout(5, 0);
        // One request per connection, so that no worker waits on an idle
        // keep-alive connection of the client while others queue.
        server.set_keep_alive_max_count(1);
    }
    ~LoopbackServer() { stop(); }

    // Binds a free port and starts serving; handlers must be set before.
    void start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // stop() is only heard once the accept loop runs.
        while (!server.is_running()) std::this_thread::yield();
    }
    void stop() {
        releaseHeld();
        if (thread_.joinable()) {
            server.stop();
            thread_.join();
        }
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // A handler that holds its answer until releaseHeld() (a peer that goes silent).
    void holdUntilReleased() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return released_; });
    }
    void releaseHeld() {
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

// A port on which nothing listens: bound, then closed again.
int unusedPort();

// Runs frames (poll, then a short wait for socket activity) until done()
// holds or the frame budget is spent; returns done().
bool pumpUntil(HttpService& service, const std::function<bool()>& done, int maxFrames = 3000);

}  // namespace rt::test
