/*
 * Builds font markup and works on the display tree: it converts points between the coordinates of
 * two objects, empties containers, and starts or stops clips. The functions keep no state between
 * calls. Clips are recognised by dynamic_cast, so a container may mix them with plain objects.
 */
#include <cstdio>

#include "global/Util.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DeviceInfo.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Geometry.h"
#include "runtime/HtmlText.h"
#include "runtime/MovieClip.h"
#include "runtime/TextFormat.h"

namespace global {

std::string Util::createHtml(std::uint32_t color, std::string_view text) {
    // 32 bits give at most eight hex digits, so they fit with the closing zero; colour 0 gives the
    // single digit "0".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(color));
    std::string html = "<font color=\"#";
    html += digits;
    html += "\">";
    html += rt::escapeHtmlText(std::string(text));
    html += "</font>";
    return html;
}

bool Util::isAndroid() {
    return rt::DeviceInfo::instance().os().find("hone") == std::string::npos;
}

rt::Point Util::getRelativePostion(const rt::DisplayObject& from, const rt::DisplayObject& to) {
    return getRelativePostion(from, to, rt::Point{0, 0});
}

rt::Point Util::getRelativePostion(const rt::DisplayObject& from, const rt::DisplayObject& to,
                                   const rt::Point& point) {
    // Goes through the global coordinates, so neither object has to contain the other.
    return to.globalToLocal(from.localToGlobal(point));
}

void Util::removeAllChildren(rt::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) {
        // The local pointer keeps the child alive until it is stopped, even when the container was
        // its last owner.
        std::shared_ptr<rt::DisplayObject> child = container.removeChildAt(0);
        if (auto* clip = dynamic_cast<rt::MovieClip*>(child.get())) clip->stop();
    }
}

void Util::stopAllMovie(rt::DisplayObjectContainer& container) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(&container)) clip->stop();
    // An inner container stops itself at the start of its own call, so the descent also passes
    // through containers that are not clips.
    for (int i = 0; i < container.numChildren(); ++i)
        if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(container.getChildAt(i).get()))
            stopAllMovie(*inner);
}

rt::TextFormat Util::cloneTextformat(const rt::TextFormat& format) {
    return format;
}

std::shared_ptr<rt::MovieClip> Util::getInstanceWithClassName(const std::string& className) {
    return rt::ClipLibrary::create(className);
}

void Util::adjustKapaiEffect(int star, rt::MovieClip* first, rt::MovieClip* second) {
    const auto show = [](rt::MovieClip* clip, bool on) {
        if (!clip) return;
        clip->setVisible(on);
        if (on)
            clip->play();
        else
            clip->stop();
    };
    // With 4 stars the first glow plays and the second is hidden and stopped.
    show(first, star >= 3);
    show(second, star >= 5);
}

}  // namespace global
