// The card on the field: its front face (picture, frame, element icon, name
// and level) and its back, both turning and scaling about the card's
// centre, and a container the hit shake moves. Made by a card's entry
// animation beside its field slot.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/Sprite.h"
#include "runtime/Tweenable.h"

namespace rt {
class MovieClip;
}
namespace ui {
class FontField;
class Position;
}  // namespace ui

namespace battle {

class BattleEnity;

class BTKapai : public rt::Sprite, public rt::Tweenable {
public:
    // How far beside its slot a card stands before it slides in, per step.
    static constexpr double kEnterOffset = 320;

    // Builds both faces and shows the card; stands 320 points beside the slot
    // (left of it for the attacking side, right for the defending side).
    static std::shared_ptr<BTKapai> create(std::shared_ptr<ui::Position> slot,
                                           std::shared_ptr<BattleEnity> card);
    ~BTKapai() override;

    // On top of the slot's layer, 640 points beside the slot, at its y.
    void addToWorld();
    void loadData(const std::shared_ptr<BattleEnity>& card);

    double scale() const { return _scale; }
    void setScale(double value);
    double angle() const { return _angle; }
    // Turns the card: the fraction of a turn picks the face and its width
    // (the back mirrored); a repeated or negative angle changes nothing.
    void setAngle(double value);

    // The hit shake of the faces: 7 frames, 40 points.
    void shake2();

    const std::shared_ptr<ui::Position>& position() const { return _pos; }
    const std::shared_ptr<BattleEnity>& enityData() const { return _data; }
    const std::shared_ptr<rt::Sprite>& font() const { return font_; }
    const std::shared_ptr<rt::Sprite>& back() const { return back_; }
    const std::shared_ptr<rt::Sprite>& shakeContainer() const { return shakeContainer_; }
    const std::shared_ptr<rt::MovieClip>& clip() const { return _mc; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& levelText() const { return _fnt_lv; }

    // "scale" and "angle" besides the display properties.
    rt::TweenProperty tweenProperty(std::string_view name) override;

    // Releases the placeholders and texts and drops the card and the clip;
    // the view stays on its layer.
    void destory();

private:
    BTKapai(std::shared_ptr<ui::Position> slot, std::shared_ptr<BattleEnity> card);
    void build();
    double side() const;

    std::shared_ptr<BattleEnity> _data;
    std::shared_ptr<rt::MovieClip> _mc;
    std::shared_ptr<ui::Position> _pos_kapai_image;
    std::shared_ptr<ui::Position> _pos_fight_dikuang;
    std::shared_ptr<ui::Position> _pos_shuxing;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::Position> _pos;
    std::shared_ptr<rt::Sprite> font_;
    std::shared_ptr<rt::Sprite> back_;
    std::shared_ptr<rt::Sprite> shakeContainer_;
    double _scale = 1;
    double _angle = 0;
};

}  // namespace battle
