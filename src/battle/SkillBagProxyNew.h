// The holder of the skill banner: the screen art's banner clip, taken out of
// the art, and its placeholders for the two sides' texts, swirls and cards.
#pragma once

#include <memory>

namespace rt {
class MovieClip;
}
namespace ui {
class Position;
}

namespace battle {

class SkillBagProxyNew {
public:
    // Takes `mc_bg_skill` out of the screen art.
    explicit SkillBagProxyNew(rt::MovieClip& sceneFight);
    ~SkillBagProxyNew();

    void showStart() {}
    void showComplete() {}
    void destory() {}

    std::shared_ptr<rt::MovieClip> container;
    std::shared_ptr<ui::Position> _pos_left_fnt;
    std::shared_ptr<ui::Position> _pos_right_fnt;
    std::shared_ptr<ui::Position> _pos_zhuan1;
    std::shared_ptr<ui::Position> _pos_zhuan2;
    std::shared_ptr<ui::Position> _pos_kapai_down;
    std::shared_ptr<ui::Position> _pos_kapai_up;
    std::shared_ptr<rt::MovieClip> _mc_lantiao;
    std::shared_ptr<rt::MovieClip> _mc_zhuanguang;
};

}  // namespace battle
