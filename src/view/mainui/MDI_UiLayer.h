// The main shell's mediator, bound to the main UI layer once the game's
// initialisation has completed (and again after each battle): it fills the
// user and status bars from the player's record, switches the five main
// scenes on tab taps and "jumpScene" events, starts the tutorial and, the
// first time, opens the home scene.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/BarStatus.h"

namespace core {
class CoreViewEvent;
}
namespace models {
class UserModel;
}
namespace ui {
class Button;
class ToggleController;
class UiLayer;
}  // namespace ui

namespace view {

class MDI_UiLayer : public lightmvc::Mediator {
public:
    static inline const std::string Label_DongfuScene = "Label_DongfuScene";
    static inline const std::string Label_MeirenScene = "Label_MeirenScene";
    static inline const std::string Label_QiyuScene = "Label_QiyuScene";
    static inline const std::string Label_LeitaifuScene = "Label_LeitaifuScene";
    static inline const std::string Label_JishiScene = "Label_JishiScene";
    // The five labels in the order other open scenes are closed at a switch.
    static const std::array<std::string, 5>& LabelArray();

    // The level below which the encounter pointer may show.
    static constexpr int QiyuPointerLevel = 10;

    // When set, the next initialize opens the home scene and clears it. Set
    // at start and again when the top layer is cleared (refresh, re-entry,
    // account switch); a return from a battle finds it clear.
    static inline bool isInit = true;

    static void declareInjections(lightmvc::InjectDecl<MDI_UiLayer>& d);

    MDI_UiLayer();
    ~MDI_UiLayer() override;

    void initialize(const std::any& data) override;
    // Destroys the toggle controller (its tab listeners go), then the base's
    // release: the bar refreshes, "jumpScene" and the VIP tap.
    void destroy() override;

    // Switches to the scene of the label; an unknown label shows the home
    // scene. The page goes to the heroines and market scenes only; none is
    // what a tab tap passes (the scene opens its own default page).
    void gotoScene(const std::string& label, std::optional<int> page = 0);

    const std::shared_ptr<ui::ToggleController>& toggleController() const { return _toggleController; }

    ui::UiLayer* uilayer = nullptr;
    models::UserModel* userModel = nullptr;

private:
    struct SceneEntry;
    static const SceneEntry& entryOf(const std::string& label);

    void refreshUserBar();
    void refreshStatusBar();
    void onJumpScene(core::CoreViewEvent& event);
    void onVipTap(rt::Event& event);
    std::shared_ptr<ui::Button> tabOf(const SceneEntry& entry) const;
    // The arena's level gate, then the switch.
    void gotoLeitai();
    void switchTo(const SceneEntry& entry, std::optional<int> page);

    std::shared_ptr<ui::ToggleController> _toggleController;
};

}  // namespace view
