// One PNG per screen the client passes, once the screen has settled:
// "01-splash.png", "02-loading.png", ... numbered in the order passed. A
// screen is a name and a way to find its display object; the first in the
// list that is on the stage is the one shown.
//
// A picture is named for the screen on top when it is taken, once that
// screen has settled: its place, scale and opacity held for a frame, what it
// draws unchanged from the frame before (no slide, spin or count running in
// it), no busy indicator over the game, and nothing on top of it (a popup
// window that is not its own, the loading window, the top layer's dialog or
// refresh). A screen the walk waited for that goes unpictured is listed in
// heldBack() with what kept it.
//
// Beside them "index.html" lists every picture taken so far in order, with
// its number, name, chapter and the top it was taken under, at phone size,
// to look through in a browser.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {
class DisplayObject;
class Renderer;
}  // namespace rt

class ScreenShots {
public:
    struct Screen {
        std::string name;
        // The screen's display object while it shows, else nullptr.
        std::function<std::shared_ptr<rt::DisplayObject>()> find;
        // A moment of motion (a wheel spinning, a movie playing): pictured
        // once placed, whatever its content draws from frame to frame.
        bool moving = false;
    };

    // `still` (when given) says whether the rest of the picture (the bars'
    // slide, the icons still loading) has stopped too.
    ScreenShots(std::string dir, const rt::Renderer& renderer, std::vector<Screen> screens,
                std::function<bool()> still = nullptr);

    // After each rendered frame: notes the screen shown and writes its
    // picture once it has settled. Under a floating text (the screen not being
    // the text itself) the picture is taken again, as the screen stands, once
    // the text has gone; a screen that goes before its text does (or with it:
    // a screen about the text) keeps the picture with the text. Throws
    // std::runtime_error naming the file when it cannot be written.
    void afterFrame();

    // The walk's chapter from now on: its pictures are named
    // "NN-chapter-screen.png" (empty: "NN-screen.png"); the index's heading
    // of the chapter tells the state the stand-in started it from, when given.
    void setChapter(const std::string& chapter, const std::string& state = {}) {
        chapter_ = chapter;
        if (!state.empty()) chapterStates_[chapter] = state;
    }

    // The files written, in order.
    const std::vector<std::string>& written() const { return written_; }

    // The screen the walk waits for (or has just seen), empty for none.
    void setAwaited(std::function<std::string()> awaited) { awaited_ = std::move(awaited); }

    // The screens the walk waited for that showed (longer than kMaxRestless
    // frames) but went unpictured, in order: "chapter-screen under WHAT" where something else stayed on top
    // of them, "chapter-screen still drawing anew" or "... never settled".
    const std::vector<std::string>& heldBack() const { return heldBack_; }

    // What lies on top of `screen` on the game's layers, empty when nothing
    // does: "the busy indicator", "the loading window", "the top layer's
    // CLASS" or "the window CLASS".
    static std::string coverOf(const rt::DisplayObject& screen);

    // How many frames from its first a screen whose own drawing keeps
    // changing (a loop that never ends: a flame, a blinking prompt) waits
    // before it is pictured as it stands.
    static constexpr int kMaxRestless = 20;

private:
    struct Pose {
        rt::Matrix matrix;
        double alpha = 1;
        bool operator==(const Pose& o) const;
    };
    struct Entry {
        std::string file;
        std::string name;
        std::string chapter;
        std::string top;
    };
    static Pose poseOf(const rt::DisplayObject& object);
    // A digest of the rendered pixels inside the object's bounds on the screen.
    std::uint64_t drawnDigest(const rt::DisplayObject& object) const;
    void write(const std::string& path);
    void writeIndex() const;
    void leaveShown();
    // Notes the end of a wait of the walk for a screen that showed unpictured.
    void followAwaited();

    std::string dir_;
    const rt::Renderer& renderer_;
    std::vector<Screen> screens_;
    std::function<bool()> still_;
    std::function<std::string()> awaited_;
    std::vector<std::string> written_;
    std::vector<std::string> heldBack_;
    std::string chapter_;
    std::map<std::string, std::string> chapterStates_;
    std::vector<Entry> entries_;
    // The screen shown in the last frame and how it stood then.
    std::weak_ptr<rt::DisplayObject> shown_;
    std::string shownName_;
    Pose lastPose_;
    std::uint64_t lastDigest_ = 0;
    std::uint64_t lastChanges_ = 0;
    int restless_ = 0;
    // The screen the walk waits for, in which chapter, the frames it showed
    // and whether it was pictured while awaited, and what kept its picture.
    std::string awaitedName_;
    std::string awaitedChapter_;
    int awaitedShown_ = 0;
    bool awaitedShot_ = false;
    std::string awaitedWhy_;
    bool shot_ = false;
    // The picture of the screen shown was taken under a floating text: it is
    // taken again once the text has gone, kRetakeFrames at most after it.
    bool underText_ = false;
    int sinceShot_ = 0;
};
