// The holder of the clothes-burst art: its two picture places, its
// letter-by-letter line and its two clips, hidden and stopped until the
// clothes-burst animation plays them.
#pragma once

#include <memory>

namespace rt {
class MovieClip;
}
namespace ui {
class GradualText;
class Position;
}  // namespace ui

namespace battle {

class TuyiMovieControl {
public:
    TuyiMovieControl();
    ~TuyiMovieControl();

    // Stops the line and releases the two picture places.
    void destory();

    std::shared_ptr<rt::MovieClip> _mcTuyi;
    std::shared_ptr<ui::Position> _pos1;
    std::shared_ptr<ui::Position> _pos2;
    std::shared_ptr<ui::GradualText> _fnt_talk;
    std::shared_ptr<rt::MovieClip> _mc_tuo;
    std::shared_ptr<rt::MovieClip> _mc_taoxin;
};

}  // namespace battle
