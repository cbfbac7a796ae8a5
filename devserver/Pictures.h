// The CDN's pictures below /cdn/img/: a plain picture name ("item_1001.png") that the CDN root holds
// no file for is answered with a PNG drawn for that name at serve time, so that each picture the data
// tables name can be downloaded. Every icon of the dev data (items, equipment, skills, mounts, gift
// packs, chests, currencies) has its own drawing, told apart by shape and colour; a name without one
// gets a framed cross, the mark of a missing picture. Tests script bodies that are no picture, besides
// the CDN route's faults.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class Pictures {
public:
    // Side of every drawn picture, in pixels.
    static constexpr int kSide = 128;
    // A scripted body that no decoder takes for a picture.
    static constexpr std::string_view kNotAPicture = "<html>not a picture</html>";

    // Letters, digits, "_" and "-", then ".png": the form of every picture name of the tables.
    static bool isPictureName(std::string_view name);

    // Whether a name ("item_1001", with or without ".png") has a drawing of its own.
    static bool hasDrawing(std::string_view name);

    // A square RGBA PNG of kSide pixels: the name's drawing on a clear ground, or, for a name
    // without one, a frame and a cross over a ground whose colour follows the name. One name looks
    // the same every time.
    static std::string draw(std::string_view name);

    // The next `times` picture requests are answered 200 with these bytes, whatever they name.
    void scriptBody(std::string body, int times = 1);
    void clear();
    // The body scripted for the next picture request, taken off the script.
    std::optional<std::string> takeScripted();

private:
    mutable std::mutex mutex_;
    std::deque<std::string> scripted_;
};

}  // namespace devserver
