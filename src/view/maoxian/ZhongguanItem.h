// A middle stage row of the adventure's stage window ("ItemMaoxian2"): the
// middle stage's name and its place in the chapter counted from 1, enabled
// while the middle stage is open.
#pragma once

#include <any>
#include <memory>

#include "view/maoxian/MaoxianListItem.h"

namespace ui {
class FontField;
}
namespace models {
class MaoxianZhongguanData;
}

namespace view {

class ZhongguanItem : public MaoxianListItem {
public:
    static constexpr const char* ART_CLASS = "ItemMaoxian2";

    ZhongguanItem();
    ~ZhongguanItem() override;

    // A shared_ptr<models::MaoxianZhongguanData>; anything else is ignored.
    void loadData(const std::any& row) override;

    std::shared_ptr<models::MaoxianZhongguanData> stage() const;
    const std::shared_ptr<ui::FontField>& numText() const { return _fnt_num; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }

protected:
    void releaseTexts() override;

private:
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_num;
};

}  // namespace view
