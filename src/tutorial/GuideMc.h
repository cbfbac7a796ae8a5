// The guides' dialogue: a panel with the step's text and two buttons
// (continue, OK), placed 400 points below or above the guide's target with a
// fixed extra offset for some steps. It keeps no guide state: the step comes
// with each aim. Its art draws the panel at the clip's foot, below a clear
// band: the offsets that lift the clip to just above a target leave the
// panel under the target and under the arrow aimed at it.
#pragma once

#include <memory>
#include <string>

#include "runtime/Geometry.h"
#include "ui/_McBase.h"

namespace ui {
class Button;
class FontField;
}  // namespace ui

namespace tutorial {

class GuideMc : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McXinshouYindao";
    // The distance between the target's top and the dialogue.
    static constexpr int HeightConst = 400;
    // Half the design canvas' height.
    static constexpr double HalfCanvas = 480;

    GuideMc();
    ~GuideMc() override;

    // Moves the dialogue next to the target (bounds in `space`, the guide
    // layer's design coordinates) and shows or hides its art by the step.
    void pointTo(const rt::DisplayObject& target, const rt::DisplayObject* space, int step = 0);
    // The y the dialogue takes for a target whose bounds are `r` at the step.
    static double placeY(const rt::Rectangle& r, int step);

    // The step's text, shown as plain text.
    void setDesc(const std::string& text);
    std::string desc() const;

    const std::shared_ptr<ui::Button>& btn_jixu() const { return _btn_jixu; }
    const std::shared_ptr<ui::Button>& btn_queding() const { return _btn_queding; }
    // Shows or hides the art alone; the view's own visibility stays.
    void setSceneVisible(bool visible);
    bool sceneVisible() const;

    void destory() override;

private:
    std::shared_ptr<ui::Button> _btn_jixu;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::FontField> _fnt_talk;
};

}  // namespace tutorial
