/*
 * Builds the windows of actions on one card out of art clips and hands out the card they were
 * opened with. The base constructor creates the clip and the four buttons that both windows have,
 * then each derived constructor adds its own. Teardown runs in the opposite order: a derived
 * destory releases its extra buttons before passing on to the base. The close button is the one
 * that gets a listener here; the others are public members, so their clicks have to be listened
 * for from outside.
 */
#include "view/meiren/CardActionWindows.h"

#include <utility>

#include "core/QorEvent.h"
#include "models/CardData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"

namespace view {

CardActionWindow::CardActionWindow(ui::WindowParams params, const char* artClass)
    : _WindowBase(std::move(params)) {
    // The clip must be in _scene before the first call of button(), which looks up its children
    // there.
    _scene = rt::ClipLibrary::create(artClass);
    _btn_xiangqing = button("btn_xiangqing");
    _btn_shengji = button("btn_shengji");
    _btn_jinhua = button("btn_jinhua");
    _btn_close = button("btn_close");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &CardActionWindow::onClose);
}

CardActionWindow::~CardActionWindow() = default;

std::shared_ptr<ui::Button> CardActionWindow::button(const char* name) {
    auto made = ui::Button::create(ui::artChild<rt::MovieClip>(*_scene, name));
    made->setName(name);
    return made;
}

std::shared_ptr<models::CardData> CardActionWindow::card() const {
    // A parameter of another type gives a null pointer here, so callers must test the returned
    // card before using it.
    const auto* held = _params.as<std::shared_ptr<models::CardData>>();
    return held ? *held : nullptr;
}

void CardActionWindow::onClose(rt::Event&) {
    close();
}

void CardActionWindow::destory() {
    // The loop goes over the members' addresses, so reset() empties the members themselves, and a
    // button that is already empty is skipped.
    for (auto* b : {&_btn_xiangqing, &_btn_shengji, &_btn_jinhua, &_btn_close}) {
        if (*b) (*b)->destory();
        b->reset();
    }
    _WindowBase::destory();
}

CardOptWindow::CardOptWindow(ui::WindowParams params) : CardActionWindow(std::move(params), ART_CLASS) {
    // The level guide names the details button "xiangqing".
    _btn_xiangqing->setName("xiangqing");
    _btn_genghuan = button("btn_genghuan");
    _btn_xiexia = button("btn_xiexia");
}

void CardOptWindow::destory() {
    for (auto* b : {&_btn_genghuan, &_btn_xiexia}) {
        if (*b) (*b)->destory();
        b->reset();
    }
    CardActionWindow::destory();
}

ChakanWindow::ChakanWindow(ui::WindowParams params) : CardActionWindow(std::move(params), ART_CLASS) {
    _btn_chushou = button("btn_chushou");
}

void ChakanWindow::destory() {
    if (_btn_chushou) _btn_chushou->destory();
    _btn_chushou.reset();
    CardActionWindow::destory();
}

}  // namespace view
