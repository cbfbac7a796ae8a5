/*
 * Fills a middle stage row from the record held in the list's data. loadData stores the record
 * through the base class and lets setEnable choose the background frame, while stage() takes it
 * out again for callers.
 */
#include "view/maoxian/ZhongguanItem.h"

#include <string>

#include "models/MaoxianTree.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "xmldata/tables/CampaignTables.h"

namespace view {

ZhongguanItem::ZhongguanItem() : MaoxianListItem(ART_CLASS) {
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_name"));
    _fnt_num = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_num"));
}

ZhongguanItem::~ZhongguanItem() = default;

std::shared_ptr<models::MaoxianZhongguanData> ZhongguanItem::stage() const {
    // The pointer form of any_cast gives null instead of throwing, so a row not yet loaded or
    // already destroyed yields a null stage.
    const auto* stage = std::any_cast<std::shared_ptr<models::MaoxianZhongguanData>>(&data());
    return stage ? *stage : nullptr;
}

void ZhongguanItem::loadData(const std::any& row) {
    const auto* stage = std::any_cast<std::shared_ptr<models::MaoxianZhongguanData>>(&row);
    if (!stage || !*stage || !_fnt_name) return;
    setRow(row);
    _fnt_name->setText((*stage)->zhongguanXml ? (*stage)->zhongguanXml->name2 : std::string());
    _fnt_num->setText(std::to_string((*stage)->index + 1));
    // Comes after setRow, and for a closed stage also clears a selection left from earlier data.
    setEnable((*stage)->isActivate);
}

void ZhongguanItem::releaseTexts() {
    for (auto* text : {&_fnt_name, &_fnt_num}) {
        if (*text) (*text)->destory();
        text->reset();
    }
}

}  // namespace view
