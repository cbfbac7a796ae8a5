#include "MainShellWalk.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "gamevo/GameVOManager.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Geometry.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/UrlLoader.h"
#include "view/common/GameRefreshControl.h"

namespace {

// Every shown object of the name under the container, the topmost first (last
// children first, depth first).
void collectNamed(const rt::DisplayObjectContainer& container, const std::string& name,
                  std::vector<std::shared_ptr<rt::DisplayObject>>& out) {
    for (int i = container.numChildren() - 1; i >= 0; --i) {
        const auto& child = container.getChildAt(i);
        if (!child || !child->visible()) continue;
        if (child->name() == name) out.push_back(child);
        if (auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get()))
            collectNamed(*inner, name, out);
    }
}

// Whether a press at the object's centre lands on it (or inside it): a
// player cannot tap a row scrolled out of its list's window.
bool reachable(rt::Stage& stage, const std::shared_ptr<rt::DisplayObject>& object) {
    const rt::Rectangle bounds = object->getBounds(&stage);
    const auto hit = stage.hitTarget({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    for (const rt::DisplayObject* at = hit.get(); at; at = at->parent())
        if (at == object.get()) return true;
    return false;
}

// The first object of the name that a tap reaches; failing that, the first.
// "parent.child" names the child of that name inside the named parent.
std::shared_ptr<rt::DisplayObject> tapTarget(rt::Stage& stage, const std::string& name) {
    std::vector<std::shared_ptr<rt::DisplayObject>> found;
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        std::vector<std::shared_ptr<rt::DisplayObject>> parents;
        collectNamed(stage, name.substr(0, dot), parents);
        if (!parents.empty())
            if (auto* parent = dynamic_cast<const rt::DisplayObjectContainer*>(parents.front().get()))
                collectNamed(*parent, name.substr(dot + 1), found);
    } else {
        collectNamed(stage, name, found);
    }
    for (const auto& candidate : found)
        if (reachable(stage, candidate)) return candidate;
    return found.empty() ? nullptr : found.front();
}

}  // namespace

std::vector<MainShellWalk::Step> MainShellWalk::tabsWalk() {
    using K = Step::Kind;
    // Enough frames after each screen for its picture to settle and be taken.
    constexpr int settle = 45;
    return {
        {K::WaitShown, "home", "home", 0},
        {K::WaitFrames, "home shown", "", settle},
        {K::Tap, "tap heroines", "btn_meiren", 0},
        {K::WaitShown, "heroines", "heroines", 0},
        {K::WaitFrames, "heroines shown", "", settle},
        {K::Tap, "tap market", "btn_jishi", 0},
        {K::WaitShown, "market", "market", 0},
        {K::WaitFrames, "market shown", "", settle},
        {K::Tap, "tap arena", "btn_leitai", 0},
        {K::WaitShown, "arena refused", "arena-refused", 0},
        {K::WaitFrames, "arena refusal shown", "", settle},
        {K::Tap, "tap encounter", "btn_qiyu", 0},
        {K::WaitShown, "encounter", "encounter", 0},
        {K::WaitFrames, "encounter shown", "", settle},
        // The user bar shows over the encounter map: its VIP icon opens the VIP window.
        {K::Tap, "tap the VIP icon", "mc_vip", 0},
        {K::WaitShown, "VIP window", "vip", 0},
        {K::WaitFrames, "VIP window shown", "", settle},
        // Closed again, so the walks that follow start on the encounter map.
        {K::Tap, "close the VIP window", "btn_close", 0},
        {K::WaitFrames, "VIP window closed", "", 15},
    };
}

namespace {
std::string awaitedScreen;
}  // namespace

MainShellWalk::MainShellWalk(rt::Runtime& runtime, Finder find, std::vector<Step> steps, std::string server,
                             bool realClock, ChapterStart onChapter, Client client)
    : runtime_(runtime),
      find_(std::move(find)),
      steps_(std::move(steps)),
      server_(std::move(server)),
      realClock_(realClock),
      onChapter_(std::move(onChapter)),
      client_(std::move(client)) {
    awaitedScreen.clear();
}

double MainShellWalk::now() const {
    if (client_.wallSeconds) return client_.wallSeconds();
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::vector<std::string> MainShellWalk::pending() const {
    std::vector<std::string> names =
        client_.pendingReplies ? client_.pendingReplies() : std::vector<std::string>{};
    if (control_ && !answered_) names.push_back("control/chapter");
    return names;
}

void MainShellWalk::resetWait() {
    waited_ = 0;
    waitedSeconds_ = 0;
    lastWait_ = -1;
    repliesSince_ = -1;
}

namespace {
std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", s);
    return text;
}
}  // namespace

bool MainShellWalk::awaitingReplies() {
    const std::vector<std::string> names = pending();
    const double at = now();
    if (names.empty()) {
        repliesSince_ = -1;
        return false;
    }
    if (repliesSince_ < 0) repliesSince_ = at;
    // The screen's own clock stands still while the replies are out.
    lastWait_ = at;
    if (at - repliesSince_ > kReplySeconds) {
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        failure_ = "no reply in " + seconds(kReplySeconds) + " to " + list;
    }
    return true;
}

bool MainShellWalk::waitFor(const std::string& why, int frames) {
    if (why.empty()) {
        resetWait();
        return true;
    }
    const double at = now();
    if (lastWait_ >= 0) waitedSeconds_ += at - lastWait_;
    lastWait_ = at;
    if (++waited_ > frames && waitedSeconds_ > kScreenSeconds)
        failure_ = why + " in " + seconds(kScreenSeconds);
    return false;
}

void MainShellWalk::waitShown(const Step& step) {
    awaitedScreen = step.target;
    if (find_(step.target)) {
        resetWait();
        ++next_;
        return;
    }
    if (awaitingReplies()) return;
    waitFor(step.target + " not shown", step.frames > 0 ? step.frames : kMaxWait);
}

MainShellWalk::~MainShellWalk() {
    awaitedScreen.clear();
}

const std::string& MainShellWalk::awaited() {
    return awaitedScreen;
}

void MainShellWalk::afterFrame() {
    if (finished()) return;
    if (next_ >= steps_.size()) {
        // The last chapter is held to what it left as the others are at the
        // next one's start.
        if (!awaitingReplies()) {
            settle(chapter_, false);
            endSettled_ = true;
        }
        return;
    }
    if (dragSteps_ > 0) {
        --dragSteps_;
        tapX_ += dragStep_;
        tapY_ += dragStepY_;
        runtime_.pointerMove(tapX_, tapY_);
        return;
    }
    if (dragging_ > 0) {
        tapX_ -= dragStep_;
        runtime_.pointerMove(tapX_, tapY_);
        if (--dragging_ == 0) pressed_ = 1;
        return;
    }
    if (pressed_ > 0) {
        if (--pressed_ == 0) {
            runtime_.pointerUp(tapX_, tapY_);
            ++next_;
        }
        return;
    }
    const Step& step = steps_[next_];
    // Each step's waits count from its own first frame.
    if (next_ != waitStep_) {
        resetWait();
        waitStep_ = next_;
    }
    // A press whose target is not there yet waits for the replies under way:
    // it may come with them. One that is there presses at once, before a
    // carousel or a list moves it away.
    const bool presses = step.kind == Step::Kind::Tap || step.kind == Step::Kind::Drag ||
                         step.kind == Step::Kind::DragUp || step.kind == Step::Kind::Swipe;
    if (presses && !pressable(step.target) && awaitingReplies()) {
        named(step);
        return;
    }
    runStep(step);
    named(step);
}

void MainShellWalk::named(const Step& step) {
    if (!failure_.empty()) failure_ = "walk step \"" + step.name + "\": " + failure_;
}

void MainShellWalk::runStep(const Step& step) {
    switch (step.kind) {
        case Step::Kind::WaitShown:
            waitShown(step);
            return;
        case Step::Kind::WaitFrames:
            if (++waited_ >= step.frames) {
                waited_ = 0;
                ++next_;
            }
            return;
        case Step::Kind::Tap:
            tap(step.target);
            // The press found its target: the awaited screen has passed.
            awaitedScreen.clear();
            return;
        case Step::Kind::Drag:
            press(step.target, step.frames);
            // The press found its target: the awaited screen has passed.
            awaitedScreen.clear();
            return;
        case Step::Kind::DragUp:
            press(step.target, 0, -step.frames);
            awaitedScreen.clear();
            return;
        case Step::Kind::Swipe:
            swipe(step.target);
            // The press found its target: the awaited screen has passed.
            awaitedScreen.clear();
            return;
        case Step::Kind::Chapter:
            startChapter(step);
            return;
        case Step::Kind::Type:
            for (int i = 0; i < step.frames; ++i) {
                runtime_.keyDown(rt::Keyboard::BACKSPACE);
                runtime_.keyUp(rt::Keyboard::BACKSPACE);
            }
            if (!step.target.empty()) runtime_.textInput(step.target);
            ++next_;
            return;
    }
}

bool MainShellWalk::pressable(const std::string& name) const {
    rt::Stage& stage = runtime_.stage();
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        std::vector<std::shared_ptr<rt::DisplayObject>> parents;
        collectNamed(stage, name.substr(0, dot), parents);
        for (const auto& parent : parents) {
            const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(parent.get());
            if (!container) continue;
            std::vector<std::shared_ptr<rt::DisplayObject>> children;
            collectNamed(*container, name.substr(dot + 1), children);
            if (!children.empty()) return true;
        }
    } else if (tapTarget(stage, name)) {
        return true;
    }
    return find_(name) != nullptr;
}

void MainShellWalk::tap(const std::string& name) {
    press(name, 0);
}

void MainShellWalk::press(const std::string& name, double dragX, double dragY) {
    rt::Stage& stage = runtime_.stage();
    // "parent.child": the child of that name inside the named parent.
    std::shared_ptr<rt::DisplayObject> target;
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        std::vector<std::shared_ptr<rt::DisplayObject>> parents;
        collectNamed(stage, name.substr(0, dot), parents);
        for (const auto& parent : parents) {
            auto* container = dynamic_cast<rt::DisplayObjectContainer*>(parent.get());
            if (!container) continue;
            std::vector<std::shared_ptr<rt::DisplayObject>> children;
            collectNamed(*container, name.substr(dot + 1), children);
            if (children.empty()) continue;
            // Of two children of one name (a drawer's handle and a button
            // named like it), the one a tap reaches.
            target = children.front();
            for (const auto& child : children)
                if (reachable(stage, child)) {
                    target = child;
                    break;
                }
            break;
        }
    } else {
        target = tapTarget(stage, name);
    }
    if (!target) target = find_(name);
    if (!target) {
        failure_ = "no " + name + " on the stage";
        return;
    }
    const rt::Rectangle bounds = target->getBounds(&stage);
    const rt::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // The stage maps the screen linearly: invert it from two points.
    const rt::Point origin = stage.screenToStage({0, 0});
    const rt::Point unit = stage.screenToStage({1, 1});
    tapX_ = (centre.x - origin.x) / (unit.x - origin.x);
    tapY_ = (centre.y - origin.y) / (unit.y - origin.y);
    runtime_.pointerDown(tapX_, tapY_);
    pressed_ = 2;
    if (dragX != 0 || dragY != 0) {
        constexpr int steps = 6;
        dragSteps_ = steps;
        dragStep_ = dragX / (unit.x - origin.x) / steps;
        dragStepY_ = dragY / (unit.y - origin.y) / steps;
    }
}

void MainShellWalk::swipe(const std::string& name) {
    tap(name);
    if (!failure_.empty()) return;
    rt::Stage& stage = runtime_.stage();
    const auto target = tapTarget(stage, name);
    const rt::Point origin = stage.screenToStage({0, 0});
    const rt::Point unit = stage.screenToStage({1, 1});
    // Eight moves over the target's width, then the release of the tap.
    constexpr int kMoves = 8;
    dragStep_ = target->getBounds(&stage).width / (unit.x - origin.x) / kMoves;
    dragging_ = kMoves;
    pressed_ = 0;
}

std::string MainShellWalk::settle(const std::string& whose, bool started) {
    if (!client_.settle) return {};
    Settled settled = client_.settle();
    const std::string part = whose.empty() ? std::string("the login road") : "the chapter " + whose;
    const std::string when = (started ? "at the start of " : "after ") + part;
    if (client_.note)
        for (const std::string& closed : settled.closed) client_.note(when + ", closed " + closed);
    if (!settled.error.empty())
        failure_ = part + (started ? " started" : " ended") + " on an error dialog: " + settled.error;
    return std::move(settled.busy);
}

void MainShellWalk::startChapter(const Step& step) {
    switch (chapterPhase_) {
        case ChapterPhase::None:
            if (server_.empty()) {
                failure_ = "no server stand-in to ask for the chapter " + step.target;
                return;
            }
            chapterPhase_ = ChapterPhase::Settling;
            [[fallthrough]];
        case ChapterPhase::Settling: {
            // Whatever the chapter before left: its replies come in, its popups
            // close, its floating texts and the busy indicator go, before the
            // stand-in changes the player's state under it.
            if (awaitingReplies()) return;
            const std::string busy = settle(chapter_, false);
            if (!failure_.empty()) return;
            if (!waitFor(busy.empty() ? busy : "the client kept " + busy, kMaxWait)) return;
            control_ = std::make_unique<rt::UrlLoader>();
            answered_ = false;
            refusal_.clear();
            chapterState_.clear();
            rt::UrlLoader* loader = control_.get();
            control_->addEventListener(rt::Event::COMPLETE, [this, loader](rt::Event&) {
                answered_ = true;
                const std::string& text = loader->text();
                if (text.rfind("ok", 0) != 0) refusal_ = "the stand-in answered " + text;
                // "ok", then the state the chapter starts from on a line of its own.
                const auto line = text.find('\n');
                chapterState_ = line == std::string::npos ? std::string() : text.substr(line + 1);
                while (!chapterState_.empty() &&
                       (chapterState_.back() == '\n' || chapterState_.back() == '\r'))
                    chapterState_.pop_back();
            });
            control_->addEventListener(rt::Event::IO_ERROR, [this, loader](rt::Event& e) {
                answered_ = true;
                const std::string text = loader->text();
                refusal_ = loader->status() != 0
                               ? "the stand-in answered " + std::to_string(loader->status()) + ": " + text
                               : "the stand-in did not answer: " + static_cast<rt::IOErrorEvent&>(e).text();
                while (!refusal_.empty() && (refusal_.back() == '\n' || refusal_.back() == '\r'))
                    refusal_.pop_back();
            });
            rt::UrlRequest request(server_ + "control/chapter?name=" + step.target);
            request.method = rt::UrlRequestMethod::POST;
            control_->load(request);
            chapterPhase_ = ChapterPhase::Asking;
            return;
        }
        case ChapterPhase::Asking:
            if (awaitingReplies()) return;
            // Dropped here, after its listener has returned.
            control_.reset();
            if (!refusal_.empty()) {
                failure_ = refusal_;
                return;
            }
            chapter_ = step.target;
            if (onChapter_) onChapter_(step.target, chapterState_);
            session_ = gamevo::GameVOManager::getInstance().sessionGeneration();
            if (realClock_) {
                // The refresh the return after the time away would run.
                view::GameRefreshControl::refresh();
                chapterPhase_ = ChapterPhase::Back;
                return;
            }
            // Away: the deactivation reaches the game with the next frame's time.
            runtime_.setActive(false);
            chapterPhase_ = ChapterPhase::Away;
            return;
        case ChapterPhase::Away:
            // Back after the time away: the activation refreshes the game.
            runtime_.advance(kAwaySeconds * 1000.0);
            runtime_.setActive(true);
            chapterPhase_ = ChapterPhase::Back;
            return;
        case ChapterPhase::Back:
            // The refresh has cleared the game: its store began a new session.
            if (gamevo::GameVOManager::getInstance().sessionGeneration() == session_) {
                chapterPhase_ = ChapterPhase::None;
                failure_ = "the return from the background did not refresh the game";
                return;
            }
            chapterPhase_ = ChapterPhase::Home;
            resetWait();
            return;
        case ChapterPhase::Home: {
            // The init reply in, the home scene shown and taking input.
            if (awaitingReplies()) return;
            std::string why = client_.homeReady ? client_.homeReady() : std::string();
            if (why.empty()) {
                why = settle(chapter_, true);
                if (!failure_.empty()) return;
                if (!why.empty()) why = "the home kept " + why;
            }
            if (!waitFor(why, kMaxWait)) return;
            chapterPhase_ = ChapterPhase::None;
            ++next_;
            return;
        }
    }
}
