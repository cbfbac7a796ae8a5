// The friend windows: the friend list ("WindowHaoyou": the count against the
// cap of the player's level, the rows, a hint while there are no friends and
// the add button) and the add-friend window ("WindowTianjiahaoyou": the name
// typed or a random one, confirm and cancel). Their mediators fill them and
// hear their buttons; the close buttons only close.
#pragma once

#include <memory>

#include "runtime/DisplayFwd.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace view {

// The friend list; the parameters are not read.
class HaoyouWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowHaoyou";
    explicit HaoyouWindow(ui::WindowParams params = {});
    ~HaoyouWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_tianjiahaoyou;
    std::shared_ptr<ui::FontField> _fnt_haoyou;
    std::shared_ptr<ui::ProgressManager> _prg_haoyou;
    std::shared_ptr<ui::Position> _pos_scroll_v_haoyou;
    std::shared_ptr<ui::ScrollController> _scroll;
    std::shared_ptr<rt::MovieClip> _mc_haoyou;

private:
    void onClose(rt::Event& event);
};

// The add-friend window; the parameters are not read. Each opening starts
// with the art's placeholder in the field.
class TianjiaHaoyouWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowTianjiahaoyou";
    explicit TianjiaHaoyouWindow(ui::WindowParams params = {});
    ~TianjiaHaoyouWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_suiji;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::Button> _btn_quxiao;
    std::shared_ptr<ui::InputField> _fnt_shuru_name;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
