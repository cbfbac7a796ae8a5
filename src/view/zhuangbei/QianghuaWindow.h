// The strengthen window ("WindowQianghua") of one piece, opened with the
// piece's id: its icon, name, level, level text, main stat with its value and
// per-level increment, the next step's copper, a bar of the level within its
// ten, the crit clip, and the strengthen and close buttons. MDI_Qianghua
// fills it.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
class ProgressManager;
}  // namespace ui

namespace view {

class QianghuaWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowQianghua";
    // The bar's steps: a level shows ((level - 1) mod 10) + 1 of them.
    static constexpr int BarSteps = 10;

    // Opens a new window for the piece of that id.
    static void openFor(std::int32_t eid);

    // The params hold the piece's id whole.
    explicit QianghuaWindow(ui::WindowParams params = {});
    ~QianghuaWindow() override;
    void destory() override;

    // The piece's id; 0 when the params hold none.
    std::int32_t eid() const { return _eid; }

    std::shared_ptr<ui::Position> _pos_zhuangbei;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_shuxing;
    std::shared_ptr<rt::TextField> _fnt_shuxing_num;
    std::shared_ptr<rt::TextField> _fnt_shuxing_numup;
    std::shared_ptr<rt::TextField> _fnt_cost;
    std::shared_ptr<ui::ProgressManager> _prg_qianghua;
    std::shared_ptr<rt::MovieClip> _mc_baoji;
    std::shared_ptr<ui::Button> _btn_qianghua;
    std::shared_ptr<ui::Button> _btn_close;

private:
    std::int32_t _eid = 0;
};

}  // namespace view
