// The CDN's pictures below /cdn/img/: a plain picture name ("item_1001.png") that the CDN root holds
// no file for is answered with a small PNG drawn for that name at serve time, so that each picture
// the data tables name can be downloaded. Tests script bodies that are no picture, besides the
// CDN route's faults.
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
    static constexpr int kSide = 64;
    // A scripted body that no decoder takes for a picture.
    static constexpr std::string_view kNotAPicture = "<html>not a picture</html>";

    // Letters, digits, "_" and "-", then ".png": the form of every picture name of the tables.
    static bool isPictureName(std::string_view name);

    // A square RGBA PNG of kSide pixels: a frame and a cross over a ground whose colour follows
    // the name, so that two names look different and one name looks the same every time.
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
