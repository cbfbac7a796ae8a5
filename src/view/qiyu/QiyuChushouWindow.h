// The won item's window after a chest purchase (its parameter is the item's
// row): the item's icon, name and text, and sell now (other items), use now
// (experience items), keep and close. The bars stay as they are; its
// mediator (MDI_QiyuChushou) fills it and answers it.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace xmldata {
struct Node_item;
}

namespace view {

class QiyuChushouWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowQiyuChushou";

    explicit QiyuChushouWindow(ui::WindowParams params = {});
    ~QiyuChushouWindow() override;

    void destory() override;

    // The item row the window was opened with, or null.
    std::shared_ptr<const xmldata::Node_item> itemXml() const;
    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    // Public: the tutorial points at it.
    std::shared_ptr<ui::Button> _btn_lijichushou;
    std::shared_ptr<ui::Button> _btn_lijishiyong;
    std::shared_ptr<ui::Button> _btn_shoujinbaoguo;
    std::shared_ptr<ui::Button> _btn_close;

private:
    std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace view
