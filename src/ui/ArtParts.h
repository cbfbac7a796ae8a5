// The widgets a window or row wraps around the named children of its art
// clip, and their release: one form for the windows that build their parts
// by name.
#pragma once

#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace ui {

class Button;
class FontField;
class Position;

namespace art {

// Each throws ArtError naming the child when the art lacks it or it has the wrong kind.
std::shared_ptr<Button> button(const rt::MovieClip& art, const std::string& name);
std::shared_ptr<FontField> field(const rt::MovieClip& art, const std::string& name);
std::shared_ptr<Position> position(const rt::MovieClip& art, const std::string& name);
// The button over the named child, named as the child, so taps report that name.
std::shared_ptr<Button> namedButton(const rt::DisplayObjectContainer& art, const std::string& name);

// Destroys the widget, if any, and lets it go.
template <class W>
void release(std::shared_ptr<W>& widget) {
    if (widget) widget->destory();
    widget.reset();
}

}  // namespace art

}  // namespace ui
