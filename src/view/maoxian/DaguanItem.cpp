/*
 * Turns a list row into a chapter entry: loadData checks and stores the type-erased row, then
 * writes its texts and enabled state, and enterMovie builds the tween that brings it in.
 */
#include "view/maoxian/DaguanItem.h"

#include "models/MaoxianTree.h"
#include "runtime/Ease.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"

namespace view {

DaguanItem::DaguanItem() : MaoxianListItem(ART_CLASS) {
    _fnt_num = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_num"));
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_name"));
}

DaguanItem::~DaguanItem() = default;

std::shared_ptr<models::MaoxianDaguanData> DaguanItem::chapter() const {
    const auto* chapter = std::any_cast<std::shared_ptr<models::MaoxianDaguanData>>(&data());
    return chapter ? *chapter : nullptr;
}

void DaguanItem::loadData(const std::any& row) {
    const auto* chapter = std::any_cast<std::shared_ptr<models::MaoxianDaguanData>>(&row);
    // The text test covers a call after releaseTexts. A rejected row returns before setRow, so the
    // stored row and the texts stay as they were.
    if (!chapter || !*chapter || !_fnt_num) return;
    setRow(row);
    _fnt_num->setText((*chapter)->num);
    _fnt_name->setText((*chapter)->name);
    setEnable((*chapter)->isActivite);
}

std::shared_ptr<rt::TweenCore> DaguanItem::enterMovie() {
    if (!holder_) return nullptr;
    rt::TweenVars vars;
    vars.ease = rt::Ease::bounceOut;
    // The tween runs from the offset back to the present x: a holder at 0 starts at 600.
    return rt::Tween::from(holder_.get(), ENTER_SECONDS, {{"x", holder_->x() + ENTER_DISTANCE}}, vars);
}

void DaguanItem::releaseTexts() {
    for (auto* text : {&_fnt_num, &_fnt_name}) {
        if (*text) (*text)->destory();
        text->reset();
    }
}

}  // namespace view
