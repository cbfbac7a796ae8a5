#include "CountdownWatch.h"

#include <cmath>
#include <cstdio>

#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/TextField.h"
#include "ui/TextInterface.h"

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// The number of the digits at text[at, at + count).
std::int64_t number(std::string_view text, std::size_t at, std::size_t count) {
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Whether the object bears a name of its own: not none, nor the runtime's
// "instanceN" of an unnamed one.
bool named(const rt::DisplayObject& object) {
    const std::string& name = object.name();
    constexpr std::string_view kUnnamed = "instance";
    if (name.empty()) return false;
    if (name.size() <= kUnnamed.size() || name.compare(0, kUnnamed.size(), kUnnamed) != 0) return true;
    for (std::size_t i = kUnnamed.size(); i < name.size(); ++i)
        if (!digit(name[i])) return true;
    return false;
}

// The object's name with its named ancestors', outermost first.
std::string pathOf(const rt::DisplayObject& object) {
    std::string path = named(object) ? object.name() : std::string("a text");
    for (const rt::DisplayObject* at = object.parent(); at; at = at->parent())
        if (named(*at)) path = at->name() + "." + path;
    return path;
}

// Pruned of the texts gone from the stage once in so many frames.
constexpr std::uint64_t kPruneFrames = 600;
// A reply carries its request's time, so each one sets the clock back by the
// frames it took in flight (a few tenths of a second), as a reply's latency
// does with any server; a rise counts once the clock stands a second behind.
constexpr double kLatencyMs = 1000;

}  // namespace

std::optional<std::int64_t> CountdownWatch::secondsIn(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!digit(text[i]) || (i > 0 && digit(text[i - 1]))) continue;
        std::size_t end = i;
        while (end < text.size() && digit(text[end])) ++end;
        const std::size_t lead = end - i;
        // One to three digits, a colon, two digits: minutes and seconds, or
        // hours and minutes with a third field of seconds.
        if (lead > 3 || end + 2 >= text.size() || text[end] != ':' || !digit(text[end + 1]) ||
            !digit(text[end + 2]) || (end + 3 < text.size() && digit(text[end + 3])))
            continue;
        const std::int64_t first = number(text, i, lead);
        const std::int64_t second = number(text, end + 1, 2);
        const std::size_t third = end + 3;
        if (third + 2 < text.size() && text[third] == ':' && digit(text[third + 1]) &&
            digit(text[third + 2]) && (third + 3 == text.size() || !digit(text[third + 3])))
            return first * 3600 + second * 60 + number(text, third + 1, 2);
        return first * 60 + second;
    }
    return std::nullopt;
}

void CountdownWatch::afterFrame(const rt::DisplayObjectContainer& root, double clockMs) {
    if (std::isnan(clockMs)) return;
    for (const auto& child : root.children()) visit(child, clockMs);
    if (++frames_ % kPruneFrames == 0)
        std::erase_if(seen_, [](const auto& entry) { return entry.second.object.expired(); });
}

void CountdownWatch::visit(const std::shared_ptr<const rt::DisplayObject>& object, double clockMs) {
    if (!object || !object->visible()) return;
    if (const auto* field = dynamic_cast<const rt::TextField*>(object.get())) {
        read(object, field->text(), clockMs);
        return;
    }
    if (const auto* text = dynamic_cast<const ui::TextInterface*>(object.get()))
        read(object, text->text(), clockMs);
    if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(object.get()))
        for (const auto& child : container->children()) visit(child, clockMs);
}

void CountdownWatch::read(const std::shared_ptr<const rt::DisplayObject>& object, const std::string& text,
                          double clockMs) {
    Seen& seen = seen_[object.get()];
    // Another object at the same address is another text.
    const bool same = seen.object.lock() == object;
    if (same && seen.text == text) return;
    const std::optional<std::int64_t> seconds = secondsIn(text);
    if (same && seen.seconds && seconds && *seconds > *seen.seconds && clockMs <= seen.shownAt - kLatencyMs) {
        char behind[32];
        std::snprintf(behind, sizeof behind, "%.1f", (seen.shownAt - clockMs) / 1000);
        rises_.push_back(pathOf(*object) + " " + seen.text + " -> " + text + " (the clock " + behind +
                         " s behind)");
    }
    seen = Seen{object, text, seconds, clockMs};
}

std::vector<std::string> CountdownWatch::takeRises() {
    std::vector<std::string> rises;
    rises.swap(rises_);
    return rises;
}
