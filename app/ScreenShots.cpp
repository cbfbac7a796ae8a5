#include "ScreenShots.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Renderer.h"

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
        return;
    }
    if (shot_ || !(pose == lastPose_) || (still_ && !still_())) {
        lastPose_ = pose;
        return;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%02zu-", written_.size() + 1);
    const std::string path = (std::filesystem::path(dir_) /
                              (number + (chapter_.empty() ? "" : chapter_ + "-") + screen->name + ".png"))
                                 .string();
    if (!renderer_.renderToPng(path)) throw std::runtime_error("--screenshot: cannot write " + path);
    written_.push_back(path);
    shot_ = true;
}
