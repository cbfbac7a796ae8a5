// The help window's one page over the art ItemHelp: its text and pictures are
// art; it wraps the thirteen buttons that lead into the features and holds no
// data. Each button reports its own child name with its click.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/Base_Item.h"

namespace ui {
class Button;
}

namespace view {

class Item_HelpWindow : public ui::Base_Item {
public:
    static constexpr std::array<const char*, 13> BUTTONS = {
        "btn_chongzhi", "btn_nvpu1",   "btn_nvpu2",  "btn_qiyu1",    "btn_qiyu2",
        "btn_qiyu3",    "btn_xuanxiu", "btn_yaoji2", "btn_shilian1", "btn_shilian2",
        "btn_shilian3", "btn_leitai1", "btn_goumai1"};

    std::string itemClassName() const override;
    // Destroys the buttons, then the base's release.
    void destory() override;

    // The button of that child name, or null.
    std::shared_ptr<ui::Button> button(const std::string& name) const;

protected:
    void initModule() override;

private:
    std::array<std::shared_ptr<ui::Button>, BUTTONS.size()> buttons_;
};

}  // namespace view
