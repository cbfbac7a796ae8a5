// The get-stronger window's page over the art ItemBianqiang: its text and
// pictures are art; it wraps twelve buttons and holds no data. Each button
// reports its child name with its click, the card level-up button the name
// "btn_upgrade", which the card-upgrade guide waits for.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/Base_Item.h"

namespace ui {
class Button;
}

namespace view {

class Item_BianqiangWindow : public ui::Base_Item {
public:
    static constexpr std::array<const char*, 12> BUTTONS = {
        "btn_xuanxiu", "btn_chuzhen",  "btn_shengji",       "btn_jinhua",
        "btn_dazao",   "btn_qianghua", "btn_hecheng",       "btn_shengji_skill",
        "btn_goumai",  "btn_tuangou",  "btn_lingqujiangli", "btn_zuoqishengji"};
    // The name the card level-up button reports.
    static inline const std::string UPGRADE = "btn_upgrade";

    std::string itemClassName() const override;
    // Destroys the buttons, then the base's release.
    void destory() override;

    // The button of that child name (in the art), or null.
    std::shared_ptr<ui::Button> button(const std::string& name) const;

protected:
    void initModule() override;

private:
    std::array<std::shared_ptr<ui::Button>, BUTTONS.size()> buttons_;
};

}  // namespace view
