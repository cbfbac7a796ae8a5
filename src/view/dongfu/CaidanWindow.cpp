/*
 * Wraps the system menu's art and packs its visible service buttons into a grid without gaps. The
 * constructor measures the first cell and the steps from the untouched art; layoutGrid later
 * places buttons from those stored numbers. Changing a button's visibility does not move anything,
 * so layoutGrid has to be called afterwards.
 */
#include "view/dongfu/CaidanWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"

namespace view {

namespace {

// The button stands at the middle of its clip's place in the art.
double leftOf(const ui::Button& b) {
    return b.x() - b.container()->width() / 2;
}
double topOf(const ui::Button& b) {
    return b.y() - b.container()->height() / 2;
}

}  // namespace

CaidanWindow::CaidanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    const auto button = [&art](const char* name) {
        auto b = ui::Button::create(ui::artChild<rt::MovieClip>(*art, name));
        b->setName(name);
        return b;
    };
    for (std::size_t i = 0; i < GRID.size(); ++i) grid_[i] = button(GRID[i]);
    _btn_close = button("btn_close");
    _btn_yinyue = button("btn_yinyue");
    _btn_yinxiao = button("btn_yinxiao");
    _btn_tuisong = button("btn_tuisong");
    _fnt_account_id = ui::artChild<rt::TextField>(*art, "fnt_account_id");
    _fnt_server_id = ui::artChild<rt::TextField>(*art, "fnt_server_id");
    _fnt_fuliqun = ui::artChild<rt::TextField>(*art, "fnt_fuliqun");
    _mc_shezhi_fuli = ui::artChild<rt::MovieClip>(*art, "mc_shezhi_fuli");
    // The fixed indices here and below follow the order of GRID, so reordering that list means
    // changing them too.
    _mc_shanshuo = ui::artChild<rt::MovieClip>(*grid_[6]->view(), "mc_shanshuo");
    forumLabel_ = ui::artChild<rt::TextField>(*grid_[0]->view(), "fnt_label");
    switchLabel_ = ui::artChild<rt::TextField>(*grid_[1]->view(), "fnt_label");
    // Must be measured before layoutGrid moves a button. A first cell with its left at 10 and a
    // width of 100 gives right_ = 110.
    const ui::Button& first = *grid_[0];
    right_ = leftOf(first) + first.container()->width();
    bottom_ = topOf(first) + first.container()->height();
    columnStep_ = leftOf(*grid_[1]) - leftOf(first);
    rowStep_ = topOf(*grid_[2]) - topOf(first);
}

CaidanWindow::~CaidanWindow() = default;

void CaidanWindow::setForumLabel(const std::string& text) {
    forumLabel_->setText(text);
}

void CaidanWindow::setSwitchLabel(const std::string& text) {
    switchLabel_->setText(text);
}

std::string CaidanWindow::switchLabel() const {
    return switchLabel_->text();
}

// The index is not checked and must be below GRID.size().
void CaidanWindow::showGridButton(std::size_t index, bool shown) {
    grid_[index]->setVisible(shown);
}

bool CaidanWindow::gridButtonShown(std::size_t index) const {
    return grid_[index]->visible();
}

// Works from the stored measures, not from current places, so it can be repeated without drift.
void CaidanWindow::layoutGrid() {
    int k = 0;
    for (const auto& b : grid_) {
        // A hidden button does not advance k, so the next visible one takes its cell.
        if (!b->visible()) continue;
        const double w = b->container()->width();
        const double h = b->container()->height();
        // Buttons are placed by their middle but lined up on the right edge: with right_ = 110,
        // one 60 wide in the first column gets x = 80.
        b->setX(right_ + (k % GridColumns) * columnStep_ - w / 2);
        b->setY(bottom_ + (k / GridColumns) * rowStep_ - h / 2);
        ++k;
    }
}

void CaidanWindow::destory() {
    for (auto& b : grid_) {
        if (b) b->destory();
        b.reset();
    }
    for (auto* b : {&_btn_close, &_btn_yinyue, &_btn_yinxiao, &_btn_tuisong}) {
        if (*b) (*b)->destory();
        b->reset();
    }
    _WindowBase::destory();
}

}  // namespace view
