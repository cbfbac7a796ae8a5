/*
 * Looks up a named child, checks its type where the widget needs one, and wraps it, so a faulty
 * clip throws before any widget is made.
 */
#include "ui/ArtParts.h"

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"

namespace ui::art {

std::shared_ptr<Button> button(const rt::MovieClip& art, const std::string& name) {
    return Button::create(artChild<rt::MovieClip>(art, name));
}

std::shared_ptr<Button> namedButton(const rt::DisplayObjectContainer& art, const std::string& name) {
    auto made = Button::create(artChild<rt::MovieClip>(art, name));
    // Button::onUp() reads the name at the moment of the tap, so setting it after create() is
    // early enough.
    made->setName(name);
    return made;
}

std::shared_ptr<FontField> field(const rt::MovieClip& art, const std::string& name) {
    return FontField::create(artChild<rt::TextField>(art, name));
}

std::shared_ptr<Position> position(const rt::MovieClip& art, const std::string& name) {
    // The untyped lookup accepts any kind of display object as a position; only a missing child
    // throws.
    return Position::wrap(*artChild(art, name));
}

}  // namespace ui::art
