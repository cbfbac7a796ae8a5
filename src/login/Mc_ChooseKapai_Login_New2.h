// The first-card scene of a new player: the four starting heroines of the
// init table on a carousel of four slots. A drag of 10 points on the front
// card turns the carousel by one; start asks for the front heroine.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "runtime/Geometry.h"
#include "ui/Base_Mc.h"

namespace core {
class QorEvent;
}
namespace rt {
class DisplayObject;
class MouseEvent;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
}  // namespace ui
namespace view {
class KapaiMc;
}

namespace login {

class Mc_ChooseKapai_Login_New2 : public ui::Base_Mc {
public:
    static constexpr int MaxShowCardNum = 4;
    static constexpr double TweenStartDerX = 10;
    static constexpr double TweenSeconds = 1;
    // Slot of card k (index k - 1) for each front index c.
    static constexpr std::array<std::array<int, 4>, 4> Pos_Tables = {
        {{1, 2, 3, 4}, {4, 1, 2, 3}, {3, 4, 1, 2}, {2, 3, 4, 1}}};
    // Card numbers from the bottom to the top, for each front index c.
    static constexpr std::array<std::array<int, 4>, 4> Left_Ranges = {
        {{3, 4, 2, 1}, {4, 1, 3, 2}, {1, 2, 4, 3}, {2, 3, 1, 4}}};
    static constexpr std::array<std::array<int, 4>, 4> Right_Ranges = {
        {{3, 2, 4, 1}, {4, 3, 1, 2}, {1, 4, 2, 3}, {2, 1, 3, 4}}};

    Mc_ChooseKapai_Login_New2();
    ~Mc_ChooseKapai_Login_New2() override;

    std::string mcClassName() const override { return "SceneYindao2_new"; }
    void destory() override;

    // The front index c: card c + 1, init row c, stands in front.
    int currentIndex() const { return _curIndex; }
    // Card k (1 to 4), none when the init table lacks its row.
    std::shared_ptr<view::KapaiMc> card(int k) const;
    const rt::Rectangle& slot(int s) const { return _slots[static_cast<std::size_t>(s - 1)]; }
    // The cards' numbers from the bottom to the top of the scene.
    std::vector<int> stacking() const;
    const std::shared_ptr<ui::Button>& startButton() const { return _btn_kaishi; }
    const std::shared_ptr<ui::FontField>& descField() const { return _fnt_desc; }
    const std::shared_ptr<ui::FontField>& nameField() const { return _fnt_role_name; }
    const std::shared_ptr<rt::MovieClip>& effect() const { return _mc_kapaitexiao1; }

protected:
    void initModule() override;
    void registerEvent() override;

private:
    void adjustSizeAndPos(bool animate);
    void tweenCard(double d);
    void reRange(const std::array<int, 4>& order);
    void setDescShow();
    void listenFrontCard();
    void stopStageListening();
    void onTouchBegin(rt::MouseEvent& e);
    void onTouchMove(rt::MouseEvent& e);
    void onTouchEnd(rt::MouseEvent& e);
    void onKaishiClicked(core::QorEvent& e);
    double sceneX(const rt::MouseEvent& e) const;

    std::shared_ptr<ui::Button> _btn_kaishi;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_role_name;
    std::shared_ptr<rt::MovieClip> _mc_kapaitexiao1;
    std::array<rt::Rectangle, 4> _slots{};
    std::array<std::shared_ptr<view::KapaiMc>, 4> _cards{};
    std::array<int, 4> _initIds{};
    // The card face's width and height at scale 1.
    rt::Point _faceSize{0, 0};
    int _curIndex = 0;
    int _finishedTweens = 0;
    double _startX = 0;
    std::shared_ptr<view::KapaiMc> _listened;
    std::weak_ptr<rt::DisplayObject> _listenedStage;
    // What the refusal callback of the first-card request holds.
    std::shared_ptr<Mc_ChooseKapai_Login_New2*> alive_;
};

}  // namespace login
