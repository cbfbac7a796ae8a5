// The slot detail window ("WindowGenghuan") of a piece a card wears, opened
// with the piece's id: its icon, name, description, level text and main stat,
// and the change, strengthen and re-roll buttons, each of which hands over to
// the next window and closes this one. MDI_Genhuan fills it.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class TextField;
}
namespace ui {
class Button;
class Position;
}  // namespace ui

namespace view {

class GenghuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowGenghuan";

    // The params hold the piece's id whole.
    explicit GenghuanWindow(ui::WindowParams params = {});
    ~GenghuanWindow() override;
    void destory() override;

    // The piece's id; 0 when the params hold none.
    std::int32_t eid() const { return eid_; }

    std::shared_ptr<ui::Position> _pos_zhuangbei;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_lv_desc;
    std::shared_ptr<rt::TextField> _fnt_shuxing;
    std::shared_ptr<rt::TextField> _fnt_num;
    std::shared_ptr<ui::Button> _btn_genghuan;
    std::shared_ptr<ui::Button> _btn_qianghua;
    std::shared_ptr<ui::Button> _btn_xilian;
    std::shared_ptr<ui::Button> _btn_close;

private:
    std::int32_t eid_ = 0;
};

}  // namespace view
