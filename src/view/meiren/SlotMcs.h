// The line-up tab's slot widgets: Mc_Equip ("McEquip") shows a piece of
// equipment's icon or an empty slot with its can-add mark; Mc_Skill_PanelChuzhen
// ("McSkillZhuangpei") shows a skill's icon or an empty slot, with the lock,
// its text and background while the card's level keeps the slot closed.
#pragma once

#include <memory>
#include <string>

#include "ui/Base_Mc.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Position;
}
namespace xmldata {
struct Node_equip;
struct Node_skill;
}  // namespace xmldata

namespace view {

class Mc_Equip : public ui::Base_Mc {
public:
    std::string mcClassName() const override;
    // The piece's icon (an icon clip of its row's icon and star); without a
    // row the icon place is emptied.
    void loadData(const std::shared_ptr<const xmldata::Node_equip>& row);
    void setCanAdd(bool shown);
    bool hasIcon() const;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_wuqi;
    std::shared_ptr<rt::MovieClip> _btnbiaoshi_ketianjia;

protected:
    void initModule() override;
};

class Mc_Skill_PanelChuzhen : public ui::Base_Mc {
public:
    std::string mcClassName() const override;
    void loadData(const std::shared_ptr<const xmldata::Node_skill>& row);
    void setCanAdd(bool shown);
    // Shows or hides the lock icon, its text and the text's background.
    void setLocked(bool locked);
    void setLockText(const std::string& text);
    bool hasIcon() const;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_wuqi;
    std::shared_ptr<rt::MovieClip> _mc_suozi;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::MovieClip> _mc_wenzidi;
    std::shared_ptr<rt::MovieClip> _btnbiaoshi_ketianjia;

protected:
    void initModule() override;
};

}  // namespace view
