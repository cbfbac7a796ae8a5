// The item icon: a row's icon picture over the quality background
// "bg_zhuangbei_<star>", on the art clip "McItem".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/_McBase.h"

namespace ui {
class Position;
}

namespace view {

class ItemMc : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McItem";

    ItemMc();
    ~ItemMc() override;

    ItemMc& loadData(const std::string& icon, std::int32_t star);
    // Any row with `icon` and `star`: an item, mount, skill or equipment row.
    template <class Row>
    ItemMc& loadData(const Row& row) {
        return loadData(row.icon, row.star);
    }

    void destory() override;

    const std::shared_ptr<ui::Position>& iconPosition() const { return _pos_item; }
    const std::shared_ptr<ui::Position>& backgroundPosition() const { return _pos_item_bg; }

private:
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::Position> _pos_item_bg;
};

}  // namespace view
