// The sound manager stand-in: sounds registered under keys, looping music
// and one-shot effects by key, pause/resume/stop. There is no audio art, so
// it plays nothing audible; it records what would sound, for tests.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class SoundManager {
public:
    struct Playing {
        std::string key;
        std::string file;
        double volume = 1;
        double startTime = 0;
        int loops = 0;
        bool effect = false;
        bool paused = false;
    };

    static SoundManager& getInstance();
    static void reset();

    // Registers (or replaces) the file of a key; the file is not opened.
    void loadSound(const std::string& key, const std::string& file);
    bool hasSound(const std::string& key) const { return files_.count(key) != 0; }
    std::optional<std::string> fileOf(const std::string& key) const;

    // Starts a key from startTime (ms) with `loops` repeats, restarting it
    // when it plays already. False, and nothing sounds, for a key that is not
    // registered or while the application is inactive.
    bool play(const std::string& key, double volume = 1, double startTime = 0, int loops = 0);
    // A one-shot effect; several of one key may overlap. Same refusals as play().
    bool playFx(const std::string& key, double volume = 1);

    void stop(const std::string& key);
    void stopAll();
    void pauseAll();
    void resumeAll();

    // While inactive (the application in the background) nothing new starts.
    void setApplicationActive(bool active);
    bool applicationActive() const { return active_; }

    // A one-shot effect ends, as the platform would report it.
    void finishEffect(const std::string& key);

    const std::vector<Playing>& playing() const { return playing_; }
    bool isPlaying(const std::string& key) const;
    // Everything asked, in order: "play bg 1 0 2147483647", "fx win 1.2",
    // "stop bg", "stopAll", "pauseAll", "resumeAll", "refused x".
    const std::vector<std::string>& log() const { return log_; }

private:
    SoundManager() = default;
    bool accepts(const std::string& key);

    std::unordered_map<std::string, std::string> files_;
    std::vector<Playing> playing_;
    std::vector<std::string> log_;
    bool active_ = true;
};

}  // namespace rt
