// A chapter row of the adventure's chapter window ("ItemMaoxian1"): the
// chapter's number text and name, enabled while the chapter is open; it
// slides in from the right with a bounce when the list enters.
#pragma once

#include <any>
#include <memory>

#include "view/maoxian/MaoxianListItem.h"

namespace ui {
class FontField;
}
namespace models {
class MaoxianDaguanData;
}

namespace view {

class DaguanItem : public MaoxianListItem {
public:
    static constexpr const char* ART_CLASS = "ItemMaoxian1";
    static constexpr double ENTER_DISTANCE = 600;
    static constexpr double ENTER_SECONDS = 1;

    DaguanItem();
    ~DaguanItem() override;

    // A shared_ptr<models::MaoxianDaguanData>; anything else is ignored.
    void loadData(const std::any& row) override;
    std::shared_ptr<rt::TweenCore> enterMovie() override;

    std::shared_ptr<models::MaoxianDaguanData> chapter() const;
    const std::shared_ptr<ui::FontField>& numText() const { return _fnt_num; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }

protected:
    void releaseTexts() override;

private:
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::FontField> _fnt_name;
};

}  // namespace view
