#include "battle/SkillBagProxyNew.h"

#include "runtime/MovieClip.h"
#include "ui/Position.h"

namespace battle {

SkillBagProxyNew::SkillBagProxyNew(rt::MovieClip& sceneFight) {
    container = sceneFight.getChildByName<rt::MovieClip>("mc_bg_skill");
    if (auto* parent = container->parent()) parent->removeChild(*container);
    container->stop();
    _pos_left_fnt = ui::Position::wrap(*container->getChildByName("pos_left_fnt"));
    _pos_right_fnt = ui::Position::wrap(*container->getChildByName("pos_right_fnt"));
    _pos_zhuan1 = ui::Position::wrap(*container->getChildByName("pos_zhuan1"));
    _pos_zhuan2 = ui::Position::wrap(*container->getChildByName("pos_zhuan2"));
    _pos_kapai_down = ui::Position::wrap(*container->getChildByName("pos_kapai_down"));
    _pos_kapai_up = ui::Position::wrap(*container->getChildByName("pos_kapai_up"));
    _mc_lantiao = container->getChildByName<rt::MovieClip>("mc_lantiao");
    _mc_zhuanguang = container->getChildByName<rt::MovieClip>("mc_xuanzhuan");
    _mc_lantiao->gotoAndStop(1);
    _mc_zhuanguang->gotoAndStop(1);
}

SkillBagProxyNew::~SkillBagProxyNew() = default;

}  // namespace battle
