/*
 * Builds the guide dialogue from its library clip and sets its height and visibility for a given
 * target and step. The constructor wraps three named children of the art and then switches off the
 * mouse for the rest. pointTo takes the height from the static placeY and hides the art by a
 * separate rule, so the two vary by step independently. After destory the wrappers are null:
 * setting the text does nothing and reading it gives an empty string.
 */
#include "tutorial/GuideMc.h"

#include "runtime/ClipLibrary.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"

namespace tutorial {

namespace {

// Extra vertical offsets of the dialogue for the steps whose targets would
// otherwise lie under it.
struct Offset {
    int step;
    double dy;
};
constexpr Offset kOffsets[] = {
    {1007, -235},   {1014, 500},     {1025, 320},     {1026, 460},     {1027, 330},     {1028, 370},
    {1036, 340},    {5004, -200},    {6004, 350},     {6006, 300},     {20003, 330},    {20004, 330},
    {5000001, 350}, {1000005, -250}, {1000006, -300}, {1000007, -250}, {1000010, -220},
};
// The step whose dialogue stands at a fixed height.
constexpr int kFixedStep = 15202;
constexpr double kFixedY = 500;

bool artHiddenAt(int step) {
    return step == 1026 || step == 1028;
}

}  // namespace

GuideMc::GuideMc() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _btn_jixu = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "mc_jixu"));
    _btn_jixu->setName("btn_jixu");
    _btn_jixu->setVisible(false);
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "mc_queding"));
    _btn_queding->setName("btn_queding");
    _btn_queding->setVisible(false);
    _fnt_talk = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_talk"));
    // The panel and its text let a press through to a target that lies under
    // them; only the two buttons take one.
    setMouseEnabled(false);
    art->setMouseEnabled(false);
    for (const auto& child : art->children()) {
        // The buttons must exist before this loop, since it tells them apart by type.
        if (!child || dynamic_cast<const ui::Button*>(child.get())) continue;
        child->setMouseEnabled(false);
        if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
            container->setMouseChildren(false);
    }
}

GuideMc::~GuideMc() = default;

// Without an offset, a target at y 100 gives 300, below 480, so the dialogue goes to 500. One at y
// 300 gives 500, so it goes to -100, which the last check replaces by the target's middle: with a
// height of 80 that is 340.
double GuideMc::placeY(const rt::Rectangle& r, int step) {
    double y = r.y + HeightConst / 2.0 < HalfCanvas ? r.y + HeightConst : r.y - HeightConst;
    if (step == kFixedStep) {
        // Neither the target nor the offset table counts at this step.
        y = kFixedY;
    } else {
        for (const Offset& o : kOffsets)
            if (o.step == step) y += o.dy;
    }
    if (y <= 0) y = r.y + r.height / 2;
    return y;
}

void GuideMc::pointTo(const rt::DisplayObject& target, const rt::DisplayObject* space, int step) {
    setY(placeY(target.getBounds(space), step));
    setSceneVisible(!artHiddenAt(step));
}

void GuideMc::setDesc(const std::string& text) {
    if (_fnt_talk) _fnt_talk->setText(text);
}

std::string GuideMc::desc() const {
    return _fnt_talk ? _fnt_talk->text() : std::string();
}

void GuideMc::setSceneVisible(bool visible) {
    if (_scene) _scene->setVisible(visible);
}

bool GuideMc::sceneVisible() const {
    return _scene && _scene->visible();
}

void GuideMc::destory() {
    if (_btn_jixu) _btn_jixu->destory();
    if (_btn_queding) _btn_queding->destory();
    if (_fnt_talk) _fnt_talk->destory();
    _btn_jixu.reset();
    _btn_queding.reset();
    _fnt_talk.reset();
    ui::_McBase::destory();
}

}  // namespace tutorial
