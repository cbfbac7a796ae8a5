// The walk of the client as a player goes: a list of steps (wait until a
// named screen shows, tap, drag, swipe, type, wait frames, start a chapter)
// that reaches the game only through pointer and key events on the stage and,
// at a chapter's start, the platform's background and return. A step that
// finds no target, or waits too long, fails the walk with the step's name.
// Waits are bounded on a wall clock: a step first waits for the server
// replies under way (kReplySeconds), then for its screen (kScreenSeconds and
// at least its frames of the simulated clock, which animations need).
// tabsWalk() is the main shell's own chapter: the five tabs (the arena
// refused below its level) and the VIP window from the user bar.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class Runtime;
class UrlLoader;
}  // namespace rt

class MainShellWalk {
public:
    struct Step {
        enum class Kind { WaitShown, Tap, WaitFrames, Drag, Swipe, Type, DragUp, Chapter };
        Kind kind;
        std::string name;
        // WaitShown: the screen to wait for; Tap and Drag: the name of the
        // child to press ("parent.child" for a child inside a named parent),
        // else a screen the finder knows by that name; Swipe: the child a
        // finger drags leftwards by its own width.
        std::string target;
        // WaitFrames: the frames to wait; WaitShown: the frames of the
        // simulated clock the screen may need, when above 0 (kMaxWait
        // otherwise), before its wall-clock bound can fail it; Drag: the horizontal distance in
        // points of the stage (negative to the left); DragUp: the distance a
        // finger pressed on the target moves upwards.
        // Type: the target is the text typed into the focused input field
        // (as a keyboard would), after `frames` presses of backspace.
        // Chapter: the target names the chapter whose starting state the
        // server stand-in sets ("POST control/chapter?name=..." at the server
        // address); the client then takes it in through the refresh after a
        // return from the background.
        int frames = 0;
    };
    // The display object of a named screen while it shows, else nullptr.
    using Finder = std::function<std::shared_ptr<rt::DisplayObject>(const std::string& screen)>;

    // The frames a step's screen may take at least before the wait can fail.
    static constexpr int kMaxWait = 300;
    // The wall seconds a step waits for the replies under way, and then for its screen.
    static constexpr double kReplySeconds = 60;
    static constexpr double kScreenSeconds = 30;

    // One round of settling the client: what still keeps it busy (empty once
    // settled), what was closed in this round, and, when one of them was an
    // error dialog (a network alert, a server's refusal), its text.
    struct Settled {
        std::string busy;
        std::vector<std::string> closed;
        std::string error;
    };

    // What the walk reads of the client beyond the stage; each is optional.
    struct Client {
        // Seconds on a wall clock (a steady clock when empty).
        std::function<double()> wallSeconds;
        // The server requests sent and not answered yet, by name.
        std::function<std::vector<std::string>()> pendingReplies;
        // Before a chapter's start: closes what a player would close (the
        // popups) and tells what still keeps the client busy (a floating
        // text, the busy indicator), empty once settled.
        std::function<Settled()> settle;
        // Told a line about what the walk closed for the chapters' starts.
        std::function<void(const std::string&)> note;
        // After a chapter's refresh: why the home scene is not yet shown and
        // taking input, empty once it is.
        std::function<std::string()> homeReady;
    };

    // The walk of the main shell's five tabs.
    static std::vector<Step> tabsWalk();

    // Told when a chapter's state has been set and the client goes to take it
    // in, with that state as the stand-in tells it (the second line of its
    // answer; empty when it tells none).
    using ChapterStart = std::function<void(const std::string& chapter, const std::string& state)>;

    // The seconds a chapter's start keeps the client in the background: past
    // the refresh's interval, so that the return refreshes.
    static constexpr int kAwaySeconds = 201;

    // `server` is the stand-in's address (ending in '/') for the chapters'
    // control requests. On the real clock (a window) the time away cannot
    // pass at once: the chapter's start runs the refresh itself, as the
    // return would.
    MainShellWalk(rt::Runtime& runtime, Finder find, std::vector<Step> steps, std::string server = {},
                  bool realClock = false, ChapterStart onChapter = nullptr, Client client = {});
    ~MainShellWalk();

    // The screen the running walk waits for or has just seen, until its next
    // press: a passing moment of a screen (a drop clip, a floating text, a
    // carousel page) is named as that moment only while the walk asks for it.
    // Empty with no walk running.
    static const std::string& awaited();

    // One step of work after a frame; nothing once finished or failed.
    void afterFrame();
    // Finished once the last step is done and what it left has been closed.
    bool finished() const {
        return (next_ >= steps_.size() && (endSettled_ || !client_.settle)) || !failure_.empty();
    }
    // Why the walk failed, empty while it has not.
    const std::string& failure() const { return failure_; }

private:
    double now() const;
    std::vector<std::string> pending() const;
    // One frame of waiting on the replies under way: true while one is (the
    // step waits), failing the walk once they take longer than kReplySeconds.
    bool awaitingReplies();
    // One frame of waiting for a condition that `why` describes (empty once
    // met): true once met; fails past kScreenSeconds and at least `frames`.
    bool waitFor(const std::string& why, int frames);
    void resetWait();
    void waitShown(const Step& step);
    void runStep(const Step& step);
    // Puts the step's name before a failure it just had.
    void named(const Step& step);
    // Whether a press could find the named target now.
    bool pressable(const std::string& name) const;
    void tap(const std::string& name);
    // Presses on the target; with a distance, the pointer then moves there
    // over a few frames before it goes up.
    void press(const std::string& name, double dragX, double dragY = 0);
    void swipe(const std::string& name);
    // One frame of a chapter's start: the control request, its answer, then
    // the time away and the return.
    void startChapter(const Step& step);
    // One round of the client's settling: names what it closed, and fails
    // the walk when the chapter `whose` (the login road when empty) ended on
    // an error dialog, or `started` on one after its refresh. Returns what
    // still keeps the client busy.
    std::string settle(const std::string& whose, bool started);

    rt::Runtime& runtime_;
    Finder find_;
    std::vector<Step> steps_;
    std::string server_;
    bool realClock_ = false;
    ChapterStart onChapter_;
    Client client_;
    // A chapter's start: the client settled, the control request under way,
    // away, back, the home scene taking input again.
    enum class ChapterPhase { None, Settling, Asking, Away, Back, Home };
    ChapterPhase chapterPhase_ = ChapterPhase::None;
    std::unique_ptr<rt::UrlLoader> control_;
    // The control request's answer once it came: 200 with "ok", or why not.
    bool answered_ = false;
    std::string refusal_;
    std::string chapterState_;
    // The store's session before the time away: the refresh starts a new one.
    std::uint64_t session_ = 0;
    std::size_t next_ = 0;
    // The frames and wall seconds the step has waited with no reply under
    // way, the wall time of its last frame (below 0 before the first), and
    // since when it waits on replies (below 0 when it does not).
    int waited_ = 0;
    double waitedSeconds_ = 0;
    double lastWait_ = -1;
    double repliesSince_ = -1;
    // The step those waits belong to.
    std::size_t waitStep_ = static_cast<std::size_t>(-1);
    // Frames until the pointer goes up again after a tap's press.
    int pressed_ = 0;
    // A drag's steps still to move, and the distance of each.
    int dragSteps_ = 0;
    // Frames of a swipe's drag still to go, and its step along x.
    int dragging_ = 0;
    double dragStep_ = 0;
    double dragStepY_ = 0;
    double tapX_ = 0;
    double tapY_ = 0;
    std::string failure_;
    // The chapter under way, empty on the login road.
    std::string chapter_;
    // Whether what the last step left has been closed (a walk of no steps
    // has nothing to close).
    bool endSettled_ = false;
};
