/*
 * Binds a card-choice row to its art and reads the card back out of the row's untyped data. The
 * fields are filled from m_mc by initModule and stay null until it has run; destory gives them up
 * before the base releases the row.
 */
#include "view/common/CardChoiceRow.h"

#include <any>

#include "models/CardData.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"

namespace view {

CardChoiceRow::~CardChoiceRow() = default;

void CardChoiceRow::initModule() {
    const auto& art = *m_mc;
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_gongji = ui::artChild<rt::TextField>(art, "fnt_gongji");
    _fnt_fangyu = ui::artChild<rt::TextField>(art, "fnt_fangyu");
    _fnt_sudu = ui::artChild<rt::TextField>(art, "fnt_sudu");
    _fnt_xueliang = ui::artChild<rt::TextField>(art, "fnt_xueliang");
    _pos_touxiang = ui::Position::wrap(*ui::artChild(art, "pos_touxiang"));
    _pos_wuxing = ui::Position::wrap(*ui::artChild(art, "pos_wuxing"));
    _btn_choose = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_choose"));
    _btn_choose->setName("btn_choose");
}

std::shared_ptr<models::CardData> CardChoiceRow::card() const {
    // The pointer form of any_cast gives null instead of throwing, so empty data and data of
    // another type both answer nullptr. The stored type must match exactly.
    const auto* held = std::any_cast<std::shared_ptr<models::CardData>>(&m_data);
    return held ? *held : nullptr;
}

void CardChoiceRow::destory() {
    if (_btn_choose) _btn_choose->destory();
    _btn_choose.reset();
    for (auto* pos : {&_pos_touxiang, &_pos_wuxing}) {
        if (*pos) (*pos)->destory();
        pos->reset();
    }
    for (auto* text : {&_fnt_name, &_fnt_gongji, &_fnt_fangyu, &_fnt_sudu, &_fnt_xueliang}) text->reset();
    ui::Base_Item::destory();
}

}  // namespace view
