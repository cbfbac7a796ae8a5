// The arena scene, one of the five main scenes ("SceneLeitai"): the player's
// rank, the opponents with their challenge buttons, the next chest's
// countdown with its claim or view button, the challenge cooldown, the flags
// a challenge costs, and the rankings and prestige buttons. Each opening
// reads the arena anew; from the first full redraw the tick runs each server
// second and asks at most once per opening for the chest that has come due.
#pragma once

#include <memory>
#include <string>

#include "ui/Wnd_Base.h"

namespace models {
class LeitaiModel;
}
namespace net {
class TimerModel;
}
namespace rt {
class Event;
}
namespace ui {
class Button;
class ScrollController;
}  // namespace ui

namespace view {

class Material_LeitaiScene;

class Wnd_LeitaiScene : public ui::Wnd_Base {
public:
    Wnd_LeitaiScene();
    ~Wnd_LeitaiScene() override;

    ui::ViewClass<ui::Material_Base> windowClassName() const override;

    // Whether an arena scene is open (between its opening and its closing).
    static bool isOpen();

    // For the level guide: the view-chests button.
    std::shared_ptr<ui::Button> getLeitaiBoxBtn() const;

    std::shared_ptr<Material_LeitaiScene> art() const;
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }
    bool refreshRequested() const { return _refreshFlag; }

    // The one-second tick: the chest's countdown (and its one refresh), the cooldown.
    void onSecond();

protected:
    void excuteBeforeOpen() override;
    void excuteBeforeClose() override;

private:
    void onReply(const std::string& handler);
    void fullRedraw();
    void showChestButtons();
    void onChakan(rt::Event& event);
    void onLingqu(rt::Event& event);
    void onPaihangbang(rt::Event& event);
    void onShengwang(rt::Event& event);

    std::shared_ptr<ui::ScrollController> _scroll;
    models::LeitaiModel* leitaiModel = nullptr;
    net::TimerModel* timerModel = nullptr;
    bool _refreshFlag = false;
    bool _listening = false;
};

}  // namespace view
