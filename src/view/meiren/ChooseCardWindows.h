// The card-choice windows for level-up and evolution: one form (a close
// button over a vertical list of owned cards, filled by the mediator when the
// window opens) on three art clips. The main-card and evolve-card choices take
// the function that receives the chosen card whole; the fodder choice takes
// {cardData, callBack, AreadyChoose} and adds a confirm, a one-key choice and
// the two sums.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollController;
}  // namespace ui
namespace models {
class CardData;
}

namespace view {

// What the main-card and evolve-card choices hand the chosen card to.
using ChooseCardCallBack = std::function<void(const std::shared_ptr<models::CardData>&)>;
// What the fodder choice hands its confirmed set to, in the order of choice.
using TunshiCallBack = std::function<void(const std::vector<std::shared_ptr<models::CardData>>&)>;

class ChooseCardWindow : public ui::_WindowBase {
public:
    ChooseCardWindow(ui::WindowParams params, const char* artClass);
    ~ChooseCardWindow() override;

    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

protected:
    std::shared_ptr<rt::MovieClip> art_;

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class ChooseShengjiWindow : public ChooseCardWindow {
public:
    static constexpr const char* ART_CLASS = "WindowChooseShengji";
    explicit ChooseShengjiWindow(ui::WindowParams params = {});
    // Opens a new choice handing its card to the function.
    static void openFor(ChooseCardCallBack callBack);
};

class ChooseJinhuaWindow : public ChooseCardWindow {
public:
    static constexpr const char* ART_CLASS = "WindowChooseJinhua";
    explicit ChooseJinhuaWindow(ui::WindowParams params = {});
    static void openFor(ChooseCardCallBack callBack);
};

class ChooseTunshiWindow : public ChooseCardWindow {
public:
    static constexpr const char* ART_CLASS = "WindowChooseTunshi";
    static inline const std::string CARD_DATA = "cardData";
    static inline const std::string CALL_BACK = "callBack";
    static inline const std::string AREADY_CHOOSE = "AreadyChoose";

    explicit ChooseTunshiWindow(ui::WindowParams params = {});
    ~ChooseTunshiWindow() override;
    // Opens a new fodder choice for the main card with the set chosen so far.
    static void openFor(std::shared_ptr<models::CardData> main, TunshiCallBack callBack,
                        std::vector<std::shared_ptr<models::CardData>> chosen);

    void destory() override;

    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::Button> _btn_yijianxuanze;
    std::shared_ptr<ui::FontField> _fnt_tunshiexp;
    std::shared_ptr<ui::FontField> _fnt_tunshicost;
};

}  // namespace view
