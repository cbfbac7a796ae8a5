// The gift-code window, opened with no parameters from the system menu: an
// input for the code (digits, Latin letters and "-" as typed; a paste goes in
// unfiltered), a paste button and a confirm button. Its mediator redeems.
#pragma once

#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class FocusEvent;
}

namespace ui {
class Button;
class InputField;
}  // namespace ui

namespace view {

class CdKeyWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowCdKey";
    // What typing lets into the field.
    static inline const std::string RESTRICT = "0-9a-zA-Z\\-";

    // Throws rt::ClipNotFoundError without art, ui::ArtError without a child.
    explicit CdKeyWindow(ui::WindowParams params = {});
    ~CdKeyWindow() override;

    // Destroys the buttons and the input, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& okButton() const { return _btn_queding; }
    const std::shared_ptr<ui::Button>& pasteButton() const { return _btn_zhantie; }
    const std::shared_ptr<ui::InputField>& input() const { return _fnt_shuru_cdkey; }
    // Whether the player has touched the field: focused it (also when the
    // focus left it empty since, as a tap on confirm takes the focus) or
    // pasted into it.
    bool touched() const;
    // The player's text, empty while the field shows its hint.
    std::string code() const;

private:
    void onFocusIn(rt::FocusEvent& e);

    bool focused_ = false;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::Button> _btn_zhantie;
    std::shared_ptr<ui::InputField> _fnt_shuru_cdkey;
};

}  // namespace view
