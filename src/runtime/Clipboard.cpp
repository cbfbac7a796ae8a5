/*
 * Holds one shared clipboard text and logs each set and clear in order. After reset() the next
 * generalClipboard() makes a new instance, so references taken earlier must not be kept.
 */
#include "runtime/Clipboard.h"

#include <memory>

namespace rt {

namespace {
std::unique_ptr<Clipboard>& holder() {
    static std::unique_ptr<Clipboard> clipboard;
    return clipboard;
}
}  // namespace

Clipboard& Clipboard::generalClipboard() {
    auto& clipboard = holder();
    if (!clipboard) clipboard.reset(new Clipboard());
    return *clipboard;
}

void Clipboard::reset() {
    holder().reset();
}

void Clipboard::setText(std::string text) {
    // The log entry copies the text first, because the next line moves it away.
    log_.push_back("set " + text);
    text_ = std::move(text);
}

void Clipboard::clear() {
    log_.push_back("clear");
    text_.reset();
}

}  // namespace rt
