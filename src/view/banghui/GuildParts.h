// Small pieces the guild's member windows share: named widgets made from
// the art, the guild model from the injector, and the destroy-and-drop of a
// widget pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace models {
class GonghuiModel;
class UserModel;
}  // namespace models
namespace rt {
class DisplayObjectContainer;
}
namespace ui {
class Button;
class FontField;
class InputField;
class Position;
}  // namespace ui

namespace view::guild {

std::shared_ptr<ui::Button> button(const rt::DisplayObjectContainer& art, const std::string& name);
std::shared_ptr<ui::FontField> font(const rt::DisplayObjectContainer& art, const std::string& name);
std::shared_ptr<ui::Position> place(const rt::DisplayObjectContainer& art, const std::string& name);
// An input on the art's text child: the placeholder the art holds, the
// limit (0: none), masked when `password`.
std::shared_ptr<ui::InputField> input(const rt::DisplayObjectContainer& art, const std::string& name,
                                      int limit, bool password = false);

models::GonghuiModel* model();
models::UserModel* user();
// The player leads the guild (false without the model).
bool leader();
// The own membership's guild id, and the guild record's (0 without them).
std::int32_t ownBid();
std::int32_t recordBid();

// A level, a count or an amount as the windows write them.
std::string number(std::int64_t value);

template <class T>
void drop(std::shared_ptr<T>& part) {
    if (part) part->destory();
    part.reset();
}

}  // namespace view::guild
