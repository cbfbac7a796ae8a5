/*
 * Builds the banner holder in its constructor: the clip is taken out of its parent first, then its
 * named children are looked up and either wrapped as positions or stopped on frame 1.
 */
#include "battle/SkillBagProxyNew.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Position.h"

namespace battle {

SkillBagProxyNew::SkillBagProxyNew(rt::MovieClip& sceneFight) {
    container = ui::artChild<rt::MovieClip>(sceneFight, "mc_bg_skill");
    // The shared pointer taken just above keeps the clip alive once its parent lets go; a clip
    // without a parent skips the removal.
    if (auto* parent = container->parent()) parent->removeChild(*container);
    container->stop();
    _pos_left_fnt = ui::Position::wrap(*ui::artChild(*container, "pos_left_fnt"));
    _pos_right_fnt = ui::Position::wrap(*ui::artChild(*container, "pos_right_fnt"));
    _pos_zhuan1 = ui::Position::wrap(*ui::artChild(*container, "pos_zhuan1"));
    _pos_zhuan2 = ui::Position::wrap(*ui::artChild(*container, "pos_zhuan2"));
    _pos_kapai_down = ui::Position::wrap(*ui::artChild(*container, "pos_kapai_down"));
    _pos_kapai_up = ui::Position::wrap(*ui::artChild(*container, "pos_kapai_up"));
    _mc_lantiao = ui::artChild<rt::MovieClip>(*container, "mc_lantiao");
    _mc_zhuanguang = ui::artChild<rt::MovieClip>(*container, "mc_xuanzhuan");
    _mc_lantiao->gotoAndStop(1);
    _mc_zhuanguang->gotoAndStop(1);
}

SkillBagProxyNew::~SkillBagProxyNew() = default;

}  // namespace battle
