/*
 * Turns a table row into a clickable portrait. Both create overloads take the picture names from
 * their row, build the button on fresh art and place it; the constructor fills the two
 * placeholders and sets the enabled state.
 */
#include "view/common/TouxiangButton.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/CommonControlFun.h"
#include "ui/Position.h"
#include "xmldata/XMLDataManager.h"

namespace view {

std::shared_ptr<TouxiangButton> TouxiangButton::create(const xmldata::Node_kapai& row, bool enabled) {
    auto button = std::make_shared<TouxiangButton>(rt::ClipLibrary::create(ART_CLASS), row.kapai_touxiang,
                                                   row.kapai_touxiangkuang, enabled);
    // Placing is a separate step after construction, which the constructor does not do; code that
    // builds the button directly has to call it too.
    button->place();
    return button;
}

std::shared_ptr<TouxiangButton> TouxiangButton::create(const xmldata::Node_monster& row, bool enabled) {
    // The portrait column differs from the card's, while the frame column has the same name in
    // both tables.
    auto button = std::make_shared<TouxiangButton>(rt::ClipLibrary::create(ART_CLASS), row.monster_touxiang,
                                                   row.kapai_touxiangkuang, enabled);
    button->place();
    return button;
}

TouxiangButton::TouxiangButton(std::shared_ptr<rt::MovieClip> clip, const std::string& portrait,
                               const std::string& frame, bool enabled)
    : ui::MCButton(clip) {
    _pos_touxiang = ui::Position::wrap(*ui::artChild(*clip, "pos_touxiang"));
    _pos_touxiangkuang = ui::Position::wrap(*ui::artChild(*clip, "pos_touxiangkuang"));
    _pos_touxiang->fillWithBitmapByClassName(portrait);
    _pos_touxiangkuang->fillWithBitmapByClassName(frame);
    setIsEnabled(enabled);
}

TouxiangButton::~TouxiangButton() = default;

void TouxiangButton::destory() {
    if (_pos_touxiang) _pos_touxiang->destory();
    if (_pos_touxiangkuang) _pos_touxiangkuang->destory();
    _pos_touxiang.reset();
    _pos_touxiangkuang.reset();
    // Runs while the view is still held, before the base's release.
    if (_view) ui::CommonControlFun::clearMaterial(*_view);
    ui::MCButton::destory();
}

}  // namespace view
