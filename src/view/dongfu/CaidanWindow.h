// The system menu, opened from the home's settings button with no
// parameters: the player's ids, the music, sound and push toggles, and a grid
// of up to seven service buttons packed three a row from the art's first
// cell. Its mediator decides which buttons show and what they do.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace ui {
class Button;
}

namespace view {

class CaidanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowCaidan";
    static constexpr int GridColumns = 3;
    // The grid's buttons in their order: forum, switch account or log out,
    // announcement, guide, game centre, gift code, comrade recruitment.
    static constexpr std::array<const char*, 7> GRID = {
        "btn_bangdingzhanghao", "btn_qiehuanzhanghao", "btn_gonggao",      "btn_help",
        "btn_zhanghaozhongxin", "btn_libaoduihuan",    "btn_zhanyouzhaomu"};

    // Throws rt::ClipNotFoundError without art, ui::ArtError without a child.
    explicit CaidanWindow(ui::WindowParams params = {});
    ~CaidanWindow() override;

    // Destroys the buttons, then the base's release.
    void destory() override;

    // A grid button by its index in GRID.
    const std::shared_ptr<ui::Button>& gridButton(std::size_t index) const { return grid_[index]; }
    // The settable labels of the first two grid buttons.
    void setForumLabel(const std::string& text);
    void setSwitchLabel(const std::string& text);
    std::string switchLabel() const;
    // Shows or hides a grid button's clip.
    void showGridButton(std::size_t index, bool shown);
    bool gridButtonShown(std::size_t index) const;
    // Places the visible grid buttons in order, three a row: the k-th one's
    // right and bottom edges where the first cell's lie in the art, moved by
    // k mod 3 column steps and k div 3 row steps.
    void layoutGrid();

    std::shared_ptr<ui::Button> _btn_close, _btn_yinyue, _btn_yinxiao, _btn_tuisong;
    std::shared_ptr<rt::TextField> _fnt_account_id, _fnt_server_id, _fnt_fuliqun;
    std::shared_ptr<rt::MovieClip> _mc_shezhi_fuli, _mc_shanshuo;

private:
    std::array<std::shared_ptr<ui::Button>, GRID.size()> grid_;
    std::shared_ptr<rt::TextField> forumLabel_, switchLabel_;
    // The first cell's right and bottom edges and the steps, from the art.
    double right_ = 0, bottom_ = 0, columnStep_ = 0, rowStep_ = 0;
};

}  // namespace view
