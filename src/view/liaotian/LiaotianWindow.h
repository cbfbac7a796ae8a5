// The chat window ("WindowLiaotian"): the world and guild tabs over one
// placeholder that holds the shown channel panel, the help link and the chat
// item's count; and its mediator, which builds the tab switch and keeps the
// count with the bag.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/_WindowBase.h"

namespace models {
class ChatModel;
class ItemModel;
}  // namespace models
namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class LabelSwitch;
class Panel_Base;
class Position;
}  // namespace ui

namespace view {

class LiaotianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowLiaotian";

    // Params: the class name of the panel to show first, whole, as a
    // std::string ("Panel_Shijie_LiaotianWindow" or
    // "Panel_Gonghui_LiaotianWindow"); any other value or none: the world's.
    explicit LiaotianWindow(ui::WindowParams params = {});
    ~LiaotianWindow() override;
    void destory() override;

    // Whether the params name the guild panel.
    bool opensGuild() const { return opensGuild_; }
    // The panel the mediator's tab switch shows, or null.
    std::shared_ptr<ui::Panel_Base> shownPanel() const;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::MovieClip> _mc_gonglve;
    std::shared_ptr<ui::Button> _btn_shijie;
    std::shared_ptr<ui::Button> _btn_banghui;
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::FontField> _fnt_num;
    // Set by the mediator while it is bound.
    std::weak_ptr<ui::LabelSwitch> _labelSwitch;

private:
    bool opensGuild_ = false;
};

class MDI_Liaotian : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Liaotian>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    const std::shared_ptr<ui::LabelSwitch>& labelSwitch() const { return switch_; }

    LiaotianWindow* view = nullptr;

private:
    void showCount();
    void onClose(rt::Event& e);
    void onHelp(rt::Event& e);

    models::ChatModel* chatModel = nullptr;
    models::ItemModel* itemModel = nullptr;
    std::shared_ptr<ui::LabelSwitch> switch_;
};

// Adds the chat window to the shared operations' window links under
// "LiaotianWindow".
void installLiaotianWindows();

}  // namespace view
