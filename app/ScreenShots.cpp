#include "ScreenShots.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/AnimateManager.h"
#include "core/CoreSwitchEvent.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/DisplayVersion.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TweenEngine.h"
#include "runtime/TweenTarget.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/LayerController.h"
#include "ui/RootWindow.h"
#include "ui/UiLayer.h"
#include "ui/WaitLayer.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/_LayerBase.h"
#include "ui/_WindowBase.h"

namespace {

// How long after a picture taken under the press's floating text it is taken
// once more when the text has gone: longer than a text rises, short enough
// that the screen still shows what it showed.
constexpr int kRetakeFrames = 180;

// How far ahead a tween waiting for its start counts as motion on its way
// (the next row of a staggered slide, the second half of a move that pauses),
// in seconds.
constexpr double kMotionAhead = 1.0;

// The display's change count of a screen not looked at yet.
constexpr std::uint64_t kNotLooked = ~std::uint64_t{0};

// Whether a floating text stands on the float layer.
bool floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->stage() && floats->scene() && floats->scene()->numChildren() > 0;
}

// Whether a floating text stands over `screen`, which is not that text itself.
bool floatingTextOver(const rt::DisplayObject& screen) {
    if (!floatingText()) return false;
    const auto& floats = ui::LayerController::instance().floatLayer();
    for (const rt::DisplayObject* o = &screen; o; o = o->parent())
        if (o == floats.get()) return false;
    return true;
}

bool within(const rt::DisplayObject& object, const rt::DisplayObject& ancestor) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

bool drawn(const rt::DisplayObject& object) {
    return object.visible() && object.alpha() > 0;
}

std::string classOf(const rt::DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

// The popup window shown on top of the popup layer, if any.
std::shared_ptr<rt::DisplayObject> topWindow() {
    const auto& layer = ui::LayerController::instance().windowLayer();
    const auto root = layer ? layer->rootWindow() : nullptr;
    if (!root) return nullptr;
    for (int i = root->numChildren() - 1; i >= 0; --i) {
        const auto& child = root->getChildAt(i);
        if (child && drawn(*child) && dynamic_cast<const ui::_WindowBase*>(child.get())) return child;
    }
    return nullptr;
}

// The topmost shown child of a layer besides its own empty content.
std::shared_ptr<rt::DisplayObject> topChild(const ui::_LayerBase& layer) {
    for (int i = layer.numChildren() - 1; i >= 0; --i) {
        const auto& child = layer.getChildAt(i);
        if (!child || !drawn(*child)) continue;
        if (child == layer.scene() && layer.scene()->numChildren() == 0) continue;
        return child;
    }
    return nullptr;
}

// What `layer`, a child of the game root or above it lying over the
// screen's own, shows over it; empty for nothing that hides the game.
std::string layerCover(const rt::DisplayObject& layer) {
    if (!drawn(layer)) return {};
    const auto& layers = ui::LayerController::instance();
    // The bars, the guide's arrow and the floating texts go over every
    // screen without being one (a text is taken again once it has gone).
    if (&layer == layers.uiLayer().get() || &layer == layers.guideLayer().get() ||
        &layer == layers.floatLayer().get() || &layer == layers.registerLayer().get() ||
        &layer == layers.newWindowLayer().get())
        return {};
    if (&layer == layers.webWaiterLayer().get())
        return layers.webWaiterLayer()->isWaiting() ? "the busy indicator" : "";
    if (&layer == layers.windowLayer().get()) {
        const auto window = topWindow();
        return window ? "the window " + classOf(*window) : "";
    }
    if (&layer == layers.waitLayer().get()) return topChild(*layers.waitLayer()) ? "the loading window" : "";
    const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&layer);
    if (&layer == global::GlobalRef::root.get()) {
        for (int i = container->numChildren() - 1; i >= 0; --i)
            if (const auto& child = container->getChildAt(i))
                if (std::string cover = layerCover(*child); !cover.empty()) return cover;
        return {};
    }
    if (container && &layer == global::GlobalRef::topLayer.get()) {
        for (int i = container->numChildren() - 1; i >= 0; --i)
            if (const auto& child = container->getChildAt(i); child && drawn(*child))
                return "the top layer's " + classOf(*child);
        return {};
    }
    if (container && container->numChildren() == 0) return {};
    return classOf(layer);
}

// What a picture shows on top, for the index: the popup window the screen
// belongs to, else the screen itself.
std::string topOf(const rt::DisplayObject& screen) {
    if (const auto window = topWindow(); window && within(screen, *window)) return classOf(*window);
    return classOf(screen);
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

ScreenShots::ScreenShots(std::string dir, rt::Renderer& renderer, std::vector<Screen> screens,
                         std::function<bool()> still)
    : dir_(std::move(dir)), renderer_(renderer), screens_(std::move(screens)), still_(std::move(still)) {}

bool ScreenShots::Pose::operator==(const Pose& o) const {
    const rt::Matrix& m = matrix;
    const rt::Matrix& n = o.matrix;
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty &&
           alpha == o.alpha;
}

ScreenShots::Pose ScreenShots::poseOf(const rt::DisplayObject& object) {
    Pose pose{object.concatenatedMatrix(), 1};
    for (const rt::DisplayObject* o = &object; o; o = o->parent()) pose.alpha *= o->alpha();
    return pose;
}

void ScreenShots::write(const std::string& path, bool drawNow) {
    if (const auto shown = shown_.lock(); drawNow && shown && shown->stage())
        renderer_.render(*shown->stage());
    if (!renderer_.renderToPng(path)) throw std::runtime_error("--screenshot: cannot write " + path);
}

std::string ScreenShots::coverOf(const rt::DisplayObject& screen) {
    const auto& layers = ui::LayerController::instance();
    // Inside its own layer: the popup window on top is the screen's own, the
    // loading window or the top layer's dialog on top holds it.
    const auto window = topWindow();
    if (window && !within(screen, *window) && !within(*window, screen)) {
        const bool under = (layers.windowLayer() && within(screen, *layers.windowLayer())) ||
                           (layers.uiLayer() && within(screen, *layers.uiLayer())) ||
                           (layers.newWindowLayer() && within(screen, *layers.newWindowLayer()));
        if (under) return "the window " + classOf(*window);
    }
    if (const auto& wait = layers.waitLayer(); wait && within(screen, *wait))
        if (const auto top = topChild(*wait); top && !within(screen, *top)) return "the loading window";
    if (const auto& top = global::GlobalRef::topLayer; top && within(screen, *top))
        for (int i = top->numChildren() - 1; i >= 0; --i)
            if (const auto& child = top->getChildAt(i); child && drawn(*child)) {
                if (!within(screen, *child)) return "the top layer's " + classOf(*child);
                break;
            }
    // The layers above its own, under the game root and beside it.
    const rt::DisplayObject* root = global::GlobalRef::root.get();
    for (const rt::DisplayObject* o = &screen; o && o->parent(); o = o->parent()) {
        const rt::DisplayObjectContainer* parent = o->parent();
        if (parent != root && !(root && parent == root->parent())) continue;
        for (int i = parent->numChildren() - 1; i > parent->getChildIndex(*o); --i)
            if (const auto& above = parent->getChildAt(i))
                if (std::string cover = layerCover(*above); !cover.empty()) return cover;
    }
    return {};
}

bool ScreenShots::inMotion() {
    // Set apart: a breathing button (an idle loop of tweens, each ending as
    // the next begins), a pressed button's spring back, and the floating
    // texts, which rise on their own. A tween's target is known by its key:
    // the objects on the stage are listed by theirs when a tween asks.
    std::unordered_map<const void*, const rt::DisplayObject*> onStage;
    bool listed = false;
    const auto list = [&onStage](const auto& self, const rt::DisplayObject& object) -> void {
        onStage.emplace(rt::tweenKey(&object), &object);
        if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                if (child) self(self, *child);
    };
    const auto apart = [&](const void* key) {
        if (ui::CommonControlFun::breathesByKey(key)) return true;
        if (!listed) {
            listed = true;
            if (const rt::Stage* stage = global::GlobalRef::stage()) list(list, *stage);
        }
        const auto it = onStage.find(key);
        return it != onStage.end() && dynamic_cast<const ui::Button*>(it->second) != nullptr;
    };
    const auto& floats = ui::LayerController::instance().floatLayer();
    return rt::TweenEngine::instance().anyMoving(kMotionAhead, apart) ||
           core::AnimateManager::moving(floats.get());
}

void LeftOverTexts::afterWalk(const std::string& awaited) {
    const bool pressed = awaited.empty() && !awaited_.empty();
    awaited_ = awaited;
    if (!pressed) return;
    pressed_ = true;
    texts_.clear();
    if (!floatingText()) return;
    for (const auto& text : ui::LayerController::instance().floatLayer()->scene()->children())
        texts_.push_back(text);
}

bool LeftOverTexts::over(const rt::DisplayObject& screen) const {
    if (!floatingTextOver(screen)) return false;
    if (!pressed_) return true;
    for (const auto& text : ui::LayerController::instance().floatLayer()->scene()->children())
        for (const auto& old : texts_)
            if (old.lock() == text) return true;
    return false;
}

void ScreenShots::watchSwitch() {
    const std::weak_ptr<int> switching = switching_;
    lightmvc::Context::getInsance().coreDispatcher().addEventListener(
        core::CoreSwitchEvent::SwitchToBattle, switchKey_, [switching](rt::Event&) {
            if (const auto frames = switching.lock()) *frames = kSwitchFrames;
        });
    if (*switching_ > 0 && (global::GameStatus::isInBattle || --*switching_ == 0)) *switching_ = 0;
}

std::uint64_t ScreenShots::drawnDigest(const rt::DisplayObject& object) {
    rt::Stage* stage = object.stage();
    if (!stage) return 0;
    renderer_.render(*stage);
    if (!renderer_.pixels()) return 0;
    const rt::Rectangle box = (stage->screenMatrix() * stage->matrix()).transform(object.getBounds(stage));
    const int x0 = std::max(0, static_cast<int>(box.x));
    const int y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(renderer_.width(), static_cast<int>(box.x + box.width + 1));
    const int y1 = std::min(renderer_.height(), static_cast<int>(box.y + box.height + 1));
    // FNV-1a over the rows' 32-bit pixels.
    std::uint64_t digest = 14695981039346656037ull;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(renderer_.pixels() + y * renderer_.stride());
        for (int x = x0; x < x1; ++x) digest = (digest ^ row[x]) * 1099511628211ull;
    }
    return digest;
}

void ScreenShots::leaveShown() {
    shown_.reset();
    shownScreen_ = nullptr;
    shownName_.clear();
}

void ScreenShots::followAwaited() {
    const std::string now = awaited_ ? awaited_() : std::string();
    if (now == awaitedName_) return;
    // A wait for something else than a screen (the pictures loaded, a tap
    // target) still waits for the screen's picture.
    const auto pictured = [&now](const Screen& s) { return s.name == now; };
    if (!now.empty() && std::none_of(screens_.begin(), screens_.end(), pictured)) return;
    // A screen the walk waited for, that showed long enough to settle (a
    // wait the walk passes at once asks for no picture) and went
    // unpictured, and why.
    if (awaitedShown_ > kMaxRestless && !awaitedShot_)
        heldBack_.push_back((awaitedChapter_.empty() ? "" : awaitedChapter_ + "-") + awaitedName_ + " " +
                            awaitedWhy_);
    awaitedName_ = now;
    awaitedChapter_ = chapter_;
    awaitedShown_ = 0;
    awaitedShot_ = false;
    awaitedWhy_.clear();
}

void ScreenShots::afterFrame() {
    watchSwitch();
    std::shared_ptr<rt::DisplayObject> object;
    const Screen* screen = nullptr;
    for (const Screen& s : screens_) {
        object = s.find();
        if (object && object->stage() && object->visible()) {
            screen = &s;
            break;
        }
    }
    // A screen the walk waited for that went while only its motion kept its
    // picture: pictured as it stood in its last frame, which the renderer
    // still holds.
    if (keptFrame_ && shownScreen_ && !shot_ && shownName_ == awaitedName_ &&
        (object != shown_.lock() || !screen || screen->name != shownName_))
        if (const auto gone = shown_.lock()) take(*shownScreen_, *gone, false, false);
    keptFrame_ = false;
    onlyMoving_ = false;
    followAwaited();
    if (!screen) {
        leaveShown();
        return;
    }
    const Pose pose = poseOf(*object);
    if (object != shown_.lock() || screen->name != shownName_) {
        // A new screen: it has settled once a frame leaves it where it was.
        // The same screen in a new object (a panel rebuilt) keeps counting
        // the frames its drawing has changed.
        if (screen->name != shownName_) restless_ = 0;
        leaveShown();
        shown_ = object;
        shownScreen_ = screen;
        shownName_ = screen->name;
        lastPose_ = pose;
        lastChanges_ = kNotLooked;
        lastFrameChanges_ = rt::displayChangeCount();
        shot_ = false;
        underText_ = false;
        if (shownName_ == awaitedName_) {
            ++awaitedShown_;
            awaitedWhy_ = "never settled";
        }
        return;
    }
    const bool awaited = shownName_ == awaitedName_;
    if (awaited) ++awaitedShown_;
    // The frames in which the display changed, from the screen's first.
    if (const std::uint64_t changes = rt::displayChangeCount(); changes != lastFrameChanges_) {
        lastFrameChanges_ = changes;
        ++restless_;
    }
    if (shot_) {
        if (awaited) awaitedShot_ = true;
        if (!underText_ || ++sinceShot_ > kRetakeFrames) return;
    }
    const auto why = [&](std::string reason) {
        if (awaited && !shot_) awaitedWhy_ = std::move(reason);
    };
    if (!(pose == lastPose_) || (still_ && !still_())) {
        lastPose_ = pose;
        why("never settled");
        return;
    }
    // A reply that asked for the next scene: this one is being left.
    if (*switching_ > 0) {
        why("left for a battle");
        return;
    }
    // A floating text left over from an earlier step: the picture waits
    // until it has gone. The press's own text is pictured with the screen.
    const bool covered = floatingTextOver(*object);
    if (covered && (!leftOver_ || leftOver_->over(*object))) {
        why("under a floating text");
        return;
    }
    if (std::string cover = coverOf(*object); !cover.empty()) {
        why("under " + cover);
        return;
    }
    // From here on only its motion (or the text an earlier picture showed)
    // keeps it: pictured as it stands if the walk presses on first, or as it
    // stood if it goes first.
    onlyMoving_ = true;
    if (awaited && !shot_ && object->stage()) {
        renderer_.render(*object->stage());
        keptFrame_ = true;
    }
    // The press's text has been pictured with the screen it answered: the
    // screens after it wait until it has gone.
    if (covered && !shot_ && answeredOver(*object)) {
        why("under a floating text");
        return;
    }
    const auto& floats = ui::LayerController::instance().floatLayer();
    const bool moving = screen->moving || (floats && within(*object, *floats));
    if (!moving && inMotion()) {
        why("still moving");
        return;
    }
    // What it draws, compared with the last look: the renderer draws
    // nothing anew while the display's change count stands.
    bool drawnStill = true;
    if (const std::uint64_t changes = rt::displayChangeCount(); changes != lastChanges_) {
        const bool first = lastChanges_ == kNotLooked;
        lastChanges_ = changes;
        const std::uint64_t digest = drawnDigest(*object);
        drawnStill = digest == lastDigest_;
        lastDigest_ = digest;
        // The first look has nothing to compare with: the next frame has.
        if (first) {
            why("never settled");
            return;
        }
    }
    // A loop that never ends inside it does not hold the picture for ever:
    // counted from the screen's first frame, while its drawing changes; the
    // press's text rising and a moment of motion are pictured as they stand.
    if (!drawnStill && !covered && !moving && restless_ <= kMaxRestless) {
        why("still drawing anew");
        return;
    }
    // Taken under the press's text: once the text has gone, once more.
    if (shot_ && covered) return;
    take(*screen, *object, covered, true);
}

void ScreenShots::afterWalk() {
    if (!onlyMoving_ || shot_ || !awaited_ || !shownScreen_ || shownName_ != awaitedName_) return;
    if (awaited_() == awaitedName_) return;
    const auto object = shown_.lock();
    if (!object || !object->stage()) return;
    take(*shownScreen_, *object, floatingTextOver(*object), true);
}

bool ScreenShots::answeredOver(const rt::DisplayObject& screen) const {
    if (!floatingTextOver(screen)) return false;
    for (const auto& text : ui::LayerController::instance().floatLayer()->scene()->children())
        for (const auto& pictured : answered_)
            if (pictured.lock() == text) return true;
    return false;
}

void ScreenShots::take(const Screen& screen, const rt::DisplayObject& object, bool covered, bool drawNow) {
    const bool awaited = shownName_ == awaitedName_;
    char number[32];
    std::snprintf(number, sizeof number, "%02zu-", written_.size() + 1);
    const std::string path = (std::filesystem::path(dir_) /
                              (number + (chapter_.empty() ? "" : chapter_ + "-") + screen.name + ".png"))
                                 .string();
    write(path, drawNow);
    written_.push_back(path);
    entries_.push_back(
        {std::filesystem::path(path).filename().string(), screen.name, chapter_, topOf(object)});
    writeIndex();
    if (awaited) awaitedShot_ = true;
    underText_ = !shot_ && covered;
    if (covered) {
        answered_.clear();
        for (const auto& text : ui::LayerController::instance().floatLayer()->scene()->children())
            answered_.push_back(text);
    }
    shot_ = true;
    sinceShot_ = 0;
}

void ScreenShots::writeIndex() const {
    const std::filesystem::path path = std::filesystem::path(dir_) / "index.html";
    const std::filesystem::path partial = std::filesystem::path(dir_) / "index.html.part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width\">\n<title>Screenshots</title>\n"
               "<style>\n"
               "body { background: #202024; color: #e0e0e0; font-family: sans-serif; margin: 16px; }\n"
               "h2 { font-size: 18px; margin: 24px 0 8px; color: #a8c8e8; }\n"
               "h2 .state { font-size: 14px; font-weight: normal; color: #90a0b0; margin-left: 12px; }\n"
               ".shots { display: flex; flex-wrap: wrap; gap: 16px; }\n"
               "figure { margin: 0; width: 360px; }\n"
               "figure img { width: 360px; height: auto; display: block; border: 1px solid #505058; }\n"
               "figcaption { font-size: 14px; padding: 4px 0; }\n"
               "figcaption .chapter { color: #90a0b0; margin-left: 8px; }\n"
               "figcaption .top { display: block; color: #708090; font-size: 12px; }\n"
               "</style>\n</head>\n<body>\n<h1>"
            << entries_.size() << " pictures</h1>\n";
        const std::string* open = nullptr;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (!open || *open != e.chapter) {
                if (open) out << "</div>\n";
                const auto state = chapterStates_.find(e.chapter);
                out << "<h2>" << (e.chapter.empty() ? std::string("(no chapter)") : escaped(e.chapter))
                    << (state == chapterStates_.end()
                            ? std::string()
                            : "<span class=\"state\">" + escaped(state->second) + "</span>")
                    << "</h2>\n<div class=\"shots\">\n";
                open = &e.chapter;
            }
            char number[32];
            std::snprintf(number, sizeof number, "%02zu", i + 1);
            out << "<figure id=\"" << number << "\"><a href=\"" << escaped(e.file) << "\"><img src=\""
                << escaped(e.file) << "\" alt=\"" << number << " " << escaped(e.name)
                << "\" loading=\"lazy\"></a><figcaption>" << number << " " << escaped(e.name)
                << "<span class=\"chapter\">" << escaped(e.chapter) << "</span><span class=\"top\">"
                << escaped(e.top) << "</span></figcaption></figure>\n";
        }
        if (open) out << "</div>\n";
        out << "</body>\n</html>\n";
        if (!out.flush()) throw std::runtime_error("--screenshot: cannot write " + partial.string());
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) throw std::runtime_error("--screenshot: cannot write " + path.string() + ": " + ec.message());
}
