/*
 * Hands accepted web addresses to an external opener process, or just records them while launching
 * is off. One shared instance is made on first use and lives until reset(). navigateToURL() first
 * reaps finished children, then checks the address, records it and spawns the opener; the child's
 * id stays in children_ until a later reap() collects it.
 */
#include "runtime/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <memory>

extern char** environ;

namespace rt {

namespace {

std::unique_ptr<Browser>& holder() {
    static std::unique_ptr<Browser> browser;
    return browser;
}

// The prefix must be lower case, since just the characters of s are lowered.
bool startsWithIgnoreCase(const std::string& s, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

Browser& Browser::instance() {
    auto& browser = holder();
    if (!browser) browser.reset(new Browser());
    return *browser;
}

void Browser::reset() {
    holder().reset();
}

Browser::~Browser() {
    reap();
}

bool Browser::isOpenable(const std::string& url) {
    if (!startsWithIgnoreCase(url, "http://") && !startsWithIgnoreCase(url, "https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool Browser::navigateToURL(const std::string& url) {
    reap();
    if (!isOpenable(url)) return false;
    // Recorded before the spawn, so opened() also lists an address whose opener failed to start.
    opened_.push_back(url);
    if (!launching_) return true;
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    children_.push_back(pid);
    ++launched_;
    return true;
}

void Browser::reap() {
    // waitpid gives 0 for a child still running, which therefore stays listed.
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; }),
                    children_.end());
}

}  // namespace rt
