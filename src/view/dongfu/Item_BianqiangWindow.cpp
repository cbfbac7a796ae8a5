/*
 * Wraps the children named in BUTTONS into buttons kept at the same index, so button() finds one
 * by walking both arrays in step.
 */
#include "view/dongfu/Item_BianqiangWindow.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"

namespace view {

std::string Item_BianqiangWindow::itemClassName() const {
    return "ItemBianqiang";
}

void Item_BianqiangWindow::initModule() {
    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        buttons_[i] = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, BUTTONS[i]));
        // The std::string makes this compare text, not pointers. The lookup is unaffected by the
        // new name: button("btn_shengji") finds this button, button("btn_upgrade") gives null.
        buttons_[i]->setName(std::string(BUTTONS[i]) == "btn_shengji" ? UPGRADE : BUTTONS[i]);
    }
}

std::shared_ptr<ui::Button> Item_BianqiangWindow::button(const std::string& name) const {
    for (std::size_t i = 0; i < BUTTONS.size(); ++i)
        if (name == BUTTONS[i]) return buttons_[i];
    return nullptr;
}

void Item_BianqiangWindow::destory() {
    for (auto& b : buttons_) {
        if (b) b->destory();
        b.reset();
    }
    Base_Item::destory();
}

}  // namespace view
