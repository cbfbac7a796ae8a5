// One PNG per screen the client passes, once the screen has settled (its
// opening tweens and slides done): "01-splash.png", "02-loading.png", ...
// numbered in the order passed. A screen is a name and a way to find its
// display object; the first in the list that is on the stage is the one shown.
// Beside them "index.html" lists every picture taken so far in order, with its
// number, name and chapter, at phone size, to look through in a browser.
#pragma once

#include <functional>
#include <memory>
#include <string>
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
    };

    // A frame with the same place, scale and opacity as the one before counts
    // as settled, once `still` (when given) says the rest of the picture (the
    // bars' slide) has stopped too.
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
    // "NN-chapter-screen.png" (empty: "NN-screen.png").
    void setChapter(const std::string& chapter) { chapter_ = chapter; }

    // The files written, in order.
    const std::vector<std::string>& written() const { return written_; }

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
    };
    static Pose poseOf(const rt::DisplayObject& object);
    void write(const std::string& path);
    void writeIndex() const;

    std::string dir_;
    const rt::Renderer& renderer_;
    std::vector<Screen> screens_;
    std::function<bool()> still_;
    std::vector<std::string> written_;
    std::string chapter_;
    std::vector<Entry> entries_;
    // The screen shown in the last frame and how it stood then.
    std::weak_ptr<rt::DisplayObject> shown_;
    std::string shownName_;
    Pose lastPose_;
    bool shot_ = false;
    // The picture of the screen shown was taken under a floating text: it is
    // taken again once the text has gone, kRetakeFrames at most after it.
    bool underText_ = false;
    int sinceShot_ = 0;
};
