/*
 * Keeps the books on sounds without playing any. play() and playFx() first pass through accepts(),
 * then add an entry to playing_, which the stop, pause and finish calls edit. Requests and
 * refusals are also written to a text log. One instance serves all callers until reset() destroys
 * it, and the next getInstance() starts with no registered sounds.
 */
#include "runtime/SoundManager.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace rt {

namespace {

std::unique_ptr<SoundManager>& holder() {
    static std::unique_ptr<SoundManager> manager;
    return manager;
}

// Stream formatting keeps log lines short: 1.0 gives "1" and 1.2 gives "1.2", where std::to_string
// would print six decimals.
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

SoundManager& SoundManager::getInstance() {
    auto& manager = holder();
    if (!manager) manager.reset(new SoundManager());
    return *manager;
}

void SoundManager::reset() {
    holder().reset();
}

void SoundManager::loadSound(const std::string& key, const std::string& file) {
    // Entries already playing hold their own copy of the old file name.
    files_[key] = file;
}

std::optional<std::string> SoundManager::fileOf(const std::string& key) const {
    auto it = files_.find(key);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool SoundManager::accepts(const std::string& key) {
    if (active_ && hasSound(key)) return true;
    log_.push_back("refused " + key);
    return false;
}

bool SoundManager::play(const std::string& key, double volume, double startTime, int loops) {
    if (!accepts(key)) return false;
    // Restarts music by dropping its old entry; effects under the same key go on.
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [&](const Playing& p) { return p.key == key && !p.effect; }),
                   playing_.end());
    // accepts() has shown that the key is registered, so files_[key] inserts nothing.
    playing_.push_back({key, files_[key], volume, startTime, loops, false, false});
    log_.push_back("play " + key + " " + number(volume) + " " + number(startTime) + " " +
                   std::to_string(loops));
    return true;
}

bool SoundManager::playFx(const std::string& key, double volume) {
    if (!accepts(key)) return false;
    playing_.push_back({key, files_[key], volume, 0, 0, true, false});
    log_.push_back("fx " + key + " " + number(volume));
    return true;
}

void SoundManager::stop(const std::string& key) {
    // Removes music and effects alike; the log gets its line even when nothing matched.
    playing_.erase(
        std::remove_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.key == key; }),
        playing_.end());
    log_.push_back("stop " + key);
}

void SoundManager::stopAll() {
    playing_.clear();
    log_.push_back("stopAll");
}

void SoundManager::pauseAll() {
    // Marks only the present entries; a sound started later is not paused.
    for (auto& p : playing_) p.paused = true;
    log_.push_back("pauseAll");
}

void SoundManager::resumeAll() {
    for (auto& p : playing_) p.paused = false;
    log_.push_back("resumeAll");
}

void SoundManager::setApplicationActive(bool active) {
    active_ = active;
}

void SoundManager::finishEffect(const std::string& key) {
    // Ends one effect, the oldest of that key, and leaves overlapping ones and music alone.
    auto it = std::find_if(playing_.begin(), playing_.end(),
                           [&](const Playing& p) { return p.key == key && p.effect; });
    if (it != playing_.end()) playing_.erase(it);
}

bool SoundManager::isPlaying(const std::string& key) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const Playing& p) { return p.key == key && !p.paused; });
}

}  // namespace rt
