// The re-roll window ("WindowXilian") of one piece, so far the least of it:
// the piece's name, a refine button that closes it and opens the refining
// window, and a close button.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
}
namespace models {
class EquipData;
}

namespace view {

class EquipXilianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowXilian";

    // Opens a new window for the piece.
    static void openFor(std::shared_ptr<models::EquipData> piece);

    // The params hold the piece's std::shared_ptr<models::EquipData> whole.
    explicit EquipXilianWindow(ui::WindowParams params = {});
    ~EquipXilianWindow() override;
    void destory() override;

    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }

    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<ui::Button> _btn_lianhua;
    std::shared_ptr<ui::Button> _btn_close;

private:
    void onLianhua(rt::Event& event);
    void onClose(rt::Event& event);

    std::shared_ptr<models::EquipData> data_;
};

}  // namespace view
