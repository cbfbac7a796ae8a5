/*
 * Holds one dialog instance in a static slot and builds its art on the first show. showExitTip
 * stores the callbacks and puts the mask and dialog on the layer; a button click goes through
 * answer, which hides them and then runs one callback. Hiding keeps the built parts for the next
 * show, while reset destroys the instance. setLayer must come before a show, which otherwise
 * returns at once.
 */
#include "ui/TopTip.h"

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Graphics.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"

namespace ui {

namespace {

std::unique_ptr<TopTip>& slot() {
    static std::unique_ptr<TopTip> instance;
    return instance;
}

// Does nothing for a part that was never made or is on no parent, so hiding twice is harmless.
void takeOff(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object) return;
    if (rt::DisplayObjectContainer* parent = object->parent()) parent->removeChild(*object);
}

}  // namespace

TopTip& TopTip::getInstance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!slot()) slot().reset(new TopTip());
    return *slot();
}

void TopTip::reset() {
    slot().reset();
}

TopTip::TopTip() = default;

// The mask and dialog leave the layer first, because the layer shares ownership and would go on
// showing them. The parts are null if no dialog was ever shown.
TopTip::~TopTip() {
    takeOff(_mask);
    takeOff(_dialog);
    if (_btn_queding) _btn_queding->destory();
    if (_btn_quxiao) _btn_quxiao->destory();
    if (_fnt_desc) _fnt_desc->destory();
}

void TopTip::setLayer(const std::shared_ptr<rt::DisplayObjectContainer>& layer) {
    _layer = layer;
}

void TopTip::make() {
    _dialog = rt::ClipLibrary::create(ART_CLASS);
    _mask = std::make_shared<rt::Sprite>();
    _mask->graphics().beginFill(0x000000, MASK_ALPHA);
    _mask->graphics().drawRect(0, 0, MASK_WIDTH, MASK_HEIGHT);
    _mask->graphics().endFill();
    _btn_queding = Button::create(_dialog->getChildByName<rt::MovieClip>("btn_queding"));
    _btn_quxiao = Button::create(_dialog->getChildByName<rt::MovieClip>("btn_quxiao"));
    _fnt_desc = FontField::create(_dialog->getChildByName<rt::TextField>("fnt_desc"));
    _btn_queding->addEventListener(core::QorEvent::BUTTON_CLICK, this, &TopTip::onOk);
    _btn_quxiao->addEventListener(core::QorEvent::BUTTON_CLICK, this, &TopTip::onCancel);
    // A disabled cancel button reports its click as a separate event, so the tap still gives an
    // answer.
    _btn_quxiao->addEventListener(core::QorEvent::BUTTON_CLICK_DISABLE, this, &TopTip::onCancelDisabled);
}

void TopTip::showExitTip(const std::string& text, Callback okFn, Callback cancelFn, bool cancelEnabled) {
    const std::shared_ptr<rt::DisplayObjectContainer> layer = _layer.lock();
    // The layer is held weakly and may be gone; returning before any change keeps hasShow as it
    // was.
    if (!layer) return;
    if (!_dialog) make();
    _hasShow = true;
    _btn_quxiao->setIsEnabled(cancelEnabled);
    _okFn = std::move(okFn);
    _cancleFn = std::move(cancelFn);
    _fnt_desc->setText(text);
    // The mask is added first so that the dialog lies above it.
    layer->addChild(_mask);
    layer->addChild(_dialog);
}

void TopTip::hideExitTip() {
    takeOff(_mask);
    takeOff(_dialog);
    _okFn = nullptr;
    _cancleFn = nullptr;
    _hasShow = false;
}

// The callback arrives by value, moved out of its member, because hideExitTip clears both members
// before it runs.
void TopTip::answer(Callback taken) {
    hideExitTip();
    // Nothing of this object is touched after the callback: it may show the
    // dialog again, or reset the instance.
    if (taken) taken();
}

void TopTip::onOk(rt::Event&) {
    answer(std::move(_okFn));
}

void TopTip::onCancel(rt::Event&) {
    answer(std::move(_cancleFn));
}

// With cancelEnabled false, a tap on cancel lands here and runs okFn; cancelFn is dropped unused.
void TopTip::onCancelDisabled(rt::Event&) {
    answer(std::move(_okFn));
}

}  // namespace ui
