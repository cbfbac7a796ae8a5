// One PNG per screen the client passes, once the screen has settled:
// "01-splash.png", "02-loading.png", ... numbered in the order passed. A
// screen is a name and a way to find its display object; the first in the
// list that is on the stage is the one shown.
//
// A picture is named for the screen on top when it is taken, once that
// screen has settled: its place, scale and opacity held for a frame, what it
// draws unchanged from the frame before (no slide, spin or count running in
// it), no tween or animation on its way anywhere on the stage (idle loops
// aside), no floating text left over from before the walk's last press over
// it (a text that rose since, the press's answer, is pictured with the first
// screen under it and that screen once more when it has gone; the screens
// after it wait for it too), no busy indicator over the game, nothing
// on top of it (a popup window that is not its own, the loading window, the
// top layer's dialog or refresh), and no reply that has already asked for the
// next scene (a battle). A screen the walk waited for that goes unpictured is
// listed in heldBack() with what kept it.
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
#include "runtime/ListenerKey.h"

namespace rt {
class DisplayObject;
class Renderer;
}  // namespace rt

// The floating texts that stood when the walk last pressed: left over from
// an earlier step, unlike a text that rises after the press (its answer). In
// a chapter, every text before its first press is left over.
// The walk waits for a left-over text over its screen to go, with pictures
// or without.
class LeftOverTexts {
public:
    // After each frame's walk step: at a press (which clears the awaited
    // screen), notes the texts standing.
    void afterWalk(const std::string& awaited);
    // A chapter begins: until its first press every text is left over.
    void chapterStarted() { pressed_ = false; }
    // Whether a left-over floating text stands over `screen` (not the text).
    bool over(const rt::DisplayObject& screen) const;

private:
    std::string awaited_;
    bool pressed_ = true;
    std::vector<std::weak_ptr<rt::DisplayObject>> texts_;
};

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
    // The renderer draws the stage when a picture needs its pixels.
    ScreenShots(std::string dir, rt::Renderer& renderer, std::vector<Screen> screens,
                std::function<bool()> still = nullptr);

    // After each frame: notes the screen shown and writes its picture once it
    // has settled. Throws std::runtime_error naming the file when it cannot
    // be written.
    void afterFrame();

    // After the walk's step in the frame: when the walk has pressed on from
    // the screen it waited for, which only its motion kept from its picture,
    // the screen is pictured as it stands before the press reaches it.
    void afterWalk();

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
    // Whether a tween or an animation that comes to an end is on its way
    // anywhere on the stage (a breathing button and the floating texts aside).
    static bool inMotion();

    // The walk's record of the floating texts left over (none given: every
    // text is left over).
    void setLeftOver(const LeftOverTexts* texts) { leftOver_ = texts; }

    // How many frames from its first a screen whose own drawing keeps
    // changing (a loop that never ends: a flame, a blinking prompt) waits
    // before it is pictured as it stands.
    static constexpr int kMaxRestless = 20;
    // How long after a reply asked for a battle the screen it came to is
    // still the one being left (the switch begins a few frames later; one
    // refused leaves the player where they are).
    static constexpr int kSwitchFrames = 60;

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
    // Draws the stage when it has changed since it was last drawn.
    std::uint64_t drawnDigest(const rt::DisplayObject& object);
    // Hears the core's switch into a battle (the context's dispatcher, made
    // anew with the context).
    void watchSwitch();
    // Writes the stage as it stands (`drawNow`) or as the renderer last drew it.
    void write(const std::string& path, bool drawNow = true);
    // Whether a floating text an earlier picture showed stands over `screen`.
    bool answeredOver(const rt::DisplayObject& screen) const;
    // Writes the next picture of the screen shown.
    void take(const Screen& screen, const rt::DisplayObject& object, bool covered, bool drawNow);
    void writeIndex() const;
    void leaveShown();
    // Notes the end of a wait of the walk for a screen that showed unpictured.
    void followAwaited();

    std::string dir_;
    rt::Renderer& renderer_;
    std::vector<Screen> screens_;
    std::function<bool()> still_;
    const LeftOverTexts* leftOver_ = nullptr;
    std::function<std::string()> awaited_;
    std::vector<std::string> written_;
    std::vector<std::string> heldBack_;
    std::string chapter_;
    std::map<std::string, std::string> chapterStates_;
    std::vector<Entry> entries_;
    // The screen shown in the last frame and how it stood then.
    std::weak_ptr<rt::DisplayObject> shown_;
    const Screen* shownScreen_ = nullptr;
    // Only its motion (or its drawing anew) kept the screen's picture in the last frame.
    bool onlyMoving_ = false;
    // The renderer holds the last frame of the screen shown, the walk's, which
    // only its motion kept from its picture.
    bool keptFrame_ = false;
    // The floating texts the last picture taken under one showed.
    std::vector<std::weak_ptr<rt::DisplayObject>> answered_;
    std::string shownName_;
    Pose lastPose_;
    std::uint64_t lastDigest_ = 0;
    std::uint64_t lastChanges_ = 0;
    // The display's change count in the last frame, and the frames since the
    // screen's first in which it changed.
    std::uint64_t lastFrameChanges_ = 0;
    int restless_ = 0;
    // The screen the walk waits for, in which chapter, the frames it showed
    // and whether it was pictured while awaited, and what kept its picture.
    std::string awaitedName_;
    std::string awaitedChapter_;
    int awaitedShown_ = 0;
    bool awaitedShot_ = false;
    std::string awaitedWhy_;
    bool shot_ = false;
    // The picture of the screen shown was taken under the press's text: it
    // is taken once more when the text has gone, kRetakeFrames at most after
    // it.
    bool underText_ = false;
    int sinceShot_ = 0;
    // Frames left in which a reply's switch into a battle is under way.
    std::shared_ptr<int> switching_ = std::make_shared<int>(0);
    rt::ListenerKey switchKey_ = rt::ListenerKey::unique();
};
