// Opens an address in the system's browser. Only http and https addresses
// are opened, by starting the opener program directly with the address as
// its one argument (no shell ever sees it). Headless, addresses are only
// recorded.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace rt {

class Browser {
public:
    static Browser& instance();
    static void reset();

    // False for an address that is refused (another scheme, blanks or control
    // characters) or whose opener could not be started.
    bool navigateToURL(const std::string& url);
    static bool isOpenable(const std::string& url);

    // Off by default (headless); the windowed executable turns it on.
    void setLaunching(bool on) { launching_ = on; }
    void setOpener(std::string program) { opener_ = std::move(program); }

    // Accepted addresses, in order, launched or not.
    const std::vector<std::string>& opened() const { return opened_; }
    std::size_t launched() const { return launched_; }

    // Collects openers that have ended; never waits.
    void reap();

    ~Browser();

private:
    Browser() = default;
    bool launching_ = false;
    std::string opener_ = "xdg-open";
    std::vector<std::string> opened_;
    std::vector<pid_t> children_;
    std::size_t launched_ = 0;
};

}  // namespace rt
