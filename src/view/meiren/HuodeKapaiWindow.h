// The card-obtained window ("WindowHuodeKapai"), taking an owned card or a
// card table row whole: the card's picture, its description and its star
// glows, with the effect "getcard" on opening. A tap anywhere reports the
// button click "closeHuodeKapai" to the tutorial and closes it. The bars are
// hidden while it is open, so it plays no window sounds.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Position;
}
namespace view {

class KapaiMc;

class HuodeKapaiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowHuodeKapai";
    static constexpr const char* OpenSound = "getcard";
    static constexpr const char* CloseClick = "closeHuodeKapai";

    explicit HuodeKapaiWindow(ui::WindowParams params = {});
    ~HuodeKapaiWindow() override;
    void destory() override;

    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_kapai;
    std::shared_ptr<KapaiMc> _kapai;
    std::shared_ptr<rt::MovieClip> _mc_kapaitexiao1;
    std::shared_ptr<rt::MovieClip> _mc_kapaitexiao2;

protected:
    void beforeOpen() override;

private:
    void onTap(rt::Event& event);
};

}  // namespace view
