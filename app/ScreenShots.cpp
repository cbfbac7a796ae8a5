#include "ScreenShots.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "global/GlobalRef.h"
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/DisplayVersion.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/LayerController.h"
#include "ui/RootWindow.h"
#include "ui/UiLayer.h"
#include "ui/WaitLayer.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/_LayerBase.h"
#include "ui/_WindowBase.h"

namespace {

// How long after a picture taken under a floating text it is taken again once
// the text has gone: longer than a text rises, short enough that the screen
// still shows what it showed.
constexpr int kRetakeFrames = 96;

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

ScreenShots::ScreenShots(std::string dir, const rt::Renderer& renderer, std::vector<Screen> screens,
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

void ScreenShots::write(const std::string& path) {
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

std::uint64_t ScreenShots::drawnDigest(const rt::DisplayObject& object) const {
    const rt::Stage* stage = object.stage();
    if (!stage || !renderer_.pixels()) return 0;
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
    followAwaited();
    std::shared_ptr<rt::DisplayObject> object;
    const Screen* screen = nullptr;
    for (const Screen& s : screens_) {
        object = s.find();
        if (object && object->stage() && object->visible()) {
            screen = &s;
            break;
        }
    }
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
        shownName_ = screen->name;
        lastPose_ = pose;
        lastChanges_ = rt::displayChangeCount();
        lastDigest_ = drawnDigest(*object);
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
    if (shot_) {
        if (awaited) awaitedShot_ = true;
        if (!underText_ || ++sinceShot_ > kRetakeFrames) return;
    }
    // What it draws, compared with the frame before: the renderer draws
    // nothing anew while the display's change count stands.
    bool drawnStill = true;
    if (const std::uint64_t changes = rt::displayChangeCount(); changes != lastChanges_) {
        lastChanges_ = changes;
        const std::uint64_t digest = drawnDigest(*object);
        drawnStill = digest == lastDigest_;
        lastDigest_ = digest;
    }
    // A loop that never ends inside it does not hold the picture for ever:
    // counted from the screen's first frame, while its drawing changes; a
    // rising floating text is waited for by the retake instead, and a moment
    // of motion (or a screen that is the floating text) is pictured as it
    // stands.
    const bool covered = floatingTextOver(*object);
    const auto& floats = ui::LayerController::instance().floatLayer();
    const bool moving = screen->moving || (floats && within(*object, *floats));
    const bool restless = !drawnStill && !covered && !moving && ++restless_ <= kMaxRestless;
    if (!(pose == lastPose_) || (still_ && !still_())) {
        lastPose_ = pose;
        if (awaited && !shot_) awaitedWhy_ = "never settled";
        return;
    }
    if (restless) {
        if (awaited && !shot_) awaitedWhy_ = "still drawing anew";
        return;
    }
    if (std::string cover = coverOf(*object); !cover.empty()) {
        if (awaited && !shot_) awaitedWhy_ = "under " + cover;
        return;
    }
    if (shot_) {
        // Taken under a text: once the text has gone, the screen as it stands.
        if (covered) return;
        write(written_.back());
        underText_ = false;
        return;
    }
    char number[32];
    std::snprintf(number, sizeof number, "%02zu-", written_.size() + 1);
    const std::string path = (std::filesystem::path(dir_) /
                              (number + (chapter_.empty() ? "" : chapter_ + "-") + screen->name + ".png"))
                                 .string();
    write(path);
    written_.push_back(path);
    entries_.push_back(
        {std::filesystem::path(path).filename().string(), screen->name, chapter_, topOf(*object)});
    writeIndex();
    shot_ = true;
    if (awaited) awaitedShot_ = true;
    underText_ = covered;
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
