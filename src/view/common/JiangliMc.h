// The reward icon: one reward row's icon with its caption (name and count),
// on the art clip "McJiangli". A cell of the virtual grid as well; a card's
// icon opens the card details when tapped.
#pragma once

#include <any>
#include <memory>

#include "models/RewardRow.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/_McBase.h"

namespace rt {
class MouseEvent;
}
namespace ui {
class FontField;
class Position;
}  // namespace ui
namespace util {
class ListenerAddProxy;
}

namespace view {

class JiangliMc : public ui::_McBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "McJiangli";

    JiangliMc();
    ~JiangliMc() override;

    // A RewardRow; fills caption and icon by its key. A key outside the
    // known kinds changes nothing; an id without a table row shows an empty
    // caption and no icon.
    void loadData(const std::any& row) override;
    JiangliMc& load(const models::RewardRow& row);
    const std::any& data() const override { return data_; }

    bool enable() const override { return true; }
    // A tap reports the row as row 0, whichever it shows.
    int index() const override { return 0; }
    void setIndex(int) override {}

    void destory() override;

    const std::shared_ptr<ui::FontField>& caption() const { return _fnt_jiangli; }
    const std::shared_ptr<ui::Position>& iconPosition() const { return _pos_jiangli; }

private:
    void onCardTap(rt::MouseEvent& e);

    std::shared_ptr<ui::FontField> _fnt_jiangli;
    std::shared_ptr<ui::Position> _pos_jiangli;
    std::unique_ptr<util::ListenerAddProxy> _proxy;
    std::any data_;
    std::int32_t tapCardId_ = 0;
};

}  // namespace view
