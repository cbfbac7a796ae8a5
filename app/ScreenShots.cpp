#include "ScreenShots.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Renderer.h"
#include "ui/LayerController.h"
#include "ui/_LayerBase.h"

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

void ScreenShots::afterFrame() {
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
        shown_.reset();
        shownName_.clear();
        return;
    }
    const Pose pose = poseOf(*object);
    if (object != shown_.lock() || screen->name != shownName_) {
        // A new screen: it has settled once a frame leaves it where it was.
        shown_ = object;
        shownName_ = screen->name;
        lastPose_ = pose;
        shot_ = false;
        underText_ = false;
        return;
    }
    if (shot_ && (!underText_ || ++sinceShot_ > kRetakeFrames)) return;
    if (!(pose == lastPose_) || (still_ && !still_())) {
        lastPose_ = pose;
        return;
    }
    const bool covered = floatingTextOver(*object);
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
    entries_.push_back({std::filesystem::path(path).filename().string(), screen->name, chapter_});
    writeIndex();
    shot_ = true;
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
               ".shots { display: flex; flex-wrap: wrap; gap: 16px; }\n"
               "figure { margin: 0; width: 360px; }\n"
               "figure img { width: 360px; height: auto; display: block; border: 1px solid #505058; }\n"
               "figcaption { font-size: 14px; padding: 4px 0; }\n"
               "figcaption .chapter { color: #90a0b0; margin-left: 8px; }\n"
               "</style>\n</head>\n<body>\n<h1>"
            << entries_.size() << " pictures</h1>\n";
        const std::string* open = nullptr;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (!open || *open != e.chapter) {
                if (open) out << "</div>\n";
                out << "<h2>" << (e.chapter.empty() ? std::string("(no chapter)") : escaped(e.chapter))
                    << "</h2>\n<div class=\"shots\">\n";
                open = &e.chapter;
            }
            char number[32];
            std::snprintf(number, sizeof number, "%02zu", i + 1);
            out << "<figure id=\"" << number << "\"><a href=\"" << escaped(e.file) << "\"><img src=\""
                << escaped(e.file) << "\" alt=\"" << number << " " << escaped(e.name)
                << "\" loading=\"lazy\"></a><figcaption>" << number << " " << escaped(e.name)
                << "<span class=\"chapter\">" << escaped(e.chapter) << "</span></figcaption></figure>\n";
        }
        if (open) out << "</div>\n";
        out << "</body>\n</html>\n";
        if (!out.flush()) throw std::runtime_error("--screenshot: cannot write " + partial.string());
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) throw std::runtime_error("--screenshot: cannot write " + path.string() + ": " + ec.message());
}
