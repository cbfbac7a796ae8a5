// The two windows of actions on one card, each taking the card whole:
// the card operation window ("WindowKapaiGenghuan") on a deployed card of the
// line-up tab (details, change, unload, level up, evolve) and the card view
// window ("WindowChakan") on any owned card of the view tab (details, sell,
// level up, evolve). Their mediators MDI_CardOpt and MDI_Chakan act on the
// taps; the close button only closes.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
}
namespace models {
class CardData;
}

namespace view {

class CardActionWindow : public ui::_WindowBase {
public:
    ~CardActionWindow() override;
    void destory() override;

    // The card handed in, or none for another parameter.
    std::shared_ptr<models::CardData> card() const;

    std::shared_ptr<ui::Button> _btn_xiangqing;
    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<ui::Button> _btn_jinhua;
    std::shared_ptr<ui::Button> _btn_close;

protected:
    CardActionWindow(ui::WindowParams params, const char* artClass);
    // A button over the art's child of that name, named as it.
    std::shared_ptr<ui::Button> button(const char* name);

private:
    void onClose(rt::Event& event);
};

class CardOptWindow : public CardActionWindow {
public:
    static constexpr const char* ART_CLASS = "WindowKapaiGenghuan";
    explicit CardOptWindow(ui::WindowParams params = {});
    void destory() override;

    std::shared_ptr<ui::Button> _btn_genghuan;
    std::shared_ptr<ui::Button> _btn_xiexia;
};

class ChakanWindow : public CardActionWindow {
public:
    static constexpr const char* ART_CLASS = "WindowChakan";
    explicit ChakanWindow(ui::WindowParams params = {});
    void destory() override;

    std::shared_ptr<ui::Button> _btn_chushou;
};

}  // namespace view
