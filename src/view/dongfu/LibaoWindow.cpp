/*
 * Looks up the clip's parts in the constructor and puts reward icons into its cells whenever fill
 * is called. Both buttons share onClose, and destory lets go of the parts before the base class
 * tears the window down.
 */
#include "view/dongfu/LibaoWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "view/common/JiangliMc.h"

namespace view {

using ui::art::release;

LibaoWindow::LibaoWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _btn_queding = ui::art::button(*art, "btn_queding");
    // Cell 0 is "pos_jiangli1" in the art and cell 4 is "pos_jiangli5".
    for (int i = 0; i < Cells; ++i)
        _pos_jiangli[i] = ui::art::position(*art, "pos_jiangli" + std::to_string(i + 1));
    _pos_scroll_jiangli = ui::art::position(*art, "pos_scroll_jiangli");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &LibaoWindow::onClose);
    _btn_queding->addEventListener(core::QorEvent::BUTTON_CLICK, this, &LibaoWindow::onClose);
}

void LibaoWindow::fill(const models::RewardRows& rows) {
    shown_ = rows;
    // Cut here so that shown() agrees with the cells: seven rewards leave five in shown_.
    if (shown_.size() > static_cast<std::size_t>(Cells)) shown_.resize(Cells);
    for (std::size_t i = 0; i < _pos_jiangli.size(); ++i) {
        // A cell may be null, as the members are public and destory releases them.
        if (!_pos_jiangli[i]) continue;
        if (i >= shown_.size()) {
            // Clears an icon left by an earlier, longer fill; with three rewards cells 3 and 4 are
            // emptied.
            _pos_jiangli[i]->destory();
            continue;
        }
        auto cell = std::make_shared<JiangliMc>();
        cell->load(shown_[i]);
        _pos_jiangli[i]->fillWithObject(cell, false);
    }
}

LibaoWindow::~LibaoWindow() = default;

void LibaoWindow::onClose(rt::Event&) {
    close();
}

void LibaoWindow::destory() {
    release(_btn_close);
    release(_btn_queding);
    for (auto& cell : _pos_jiangli) release(cell);
    release(_pos_scroll_jiangli);
    _WindowBase::destory();
}

}  // namespace view
