// The heroine scene's line-up tab ("SceneChuzhen"): the deployed cards one
// per page, the strip of heads (the open slots and the next, locked one),
// and for the shown card its three equipment slots, its three skill slots
// and the names of its first two bonds. Every fill returns to the first card
// and the equipment view; a line-up change refills it all, the card's record
// and the equipment and skill models refresh their slots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Panel_Base.h"

namespace rt {
class DisplayObject;
class Event;
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class PageController;
class Position;
class ScrollController;
}  // namespace ui
namespace gamevo {
class CardVO;
}
namespace models {
class CardData;
}

namespace view {

class ChuzhenMc;
class KapaiMc;
class Mc_Equip;
class Mc_Skill_PanelChuzhen;

class Panel_Chuzhen_MeirenScene : public ui::Panel_Base {
public:
    static constexpr const char* NoEquipTip = "没有装备";
    static constexpr const char* NoSkillTip = "没有技能";
    static constexpr const char* SkillLockTip = "需要卡牌等级解锁技能槽位";
    static constexpr const char* SkillLockText = "卡牌等级解锁技能栏位";

    ~Panel_Chuzhen_MeirenScene() override;

    std::string panelClassName() const override;
    void update() override;
    void clear() override;

    // Pages to the card's place in the line-up; a card that is not deployed
    // leaves the page as it is.
    void changePos(const std::shared_ptr<models::CardData>& card);
    // The head of the first entry from slot 2 on whose card's base card is
    // in the list; none when no entry matches or its row is not built.
    std::shared_ptr<ChuzhenMc> getChuzhenMcForLevelGuide(const std::vector<std::int32_t>& baseIds) const;

    // Whether the equipment view (not the skill view) is shown.
    bool equipmentViewShown() const;
    const std::shared_ptr<models::CardData>& currentCardData() const { return currentCardData_; }
    const std::shared_ptr<KapaiMc>& currentItem() const { return currentItem_; }
    const std::shared_ptr<ui::PageController>& pageController() const { return _pageController; }
    const std::shared_ptr<ui::ScrollController>& touxiangController() const { return _touxiangController; }
    const std::shared_ptr<Mc_Equip>& slotOfType(const std::string& type) const;
    const std::shared_ptr<Mc_Skill_PanelChuzhen>& skillSlot(int n) const;
    // The shown bond texts, and their clips.
    const std::shared_ptr<rt::TextField>& bondText(int i) const { return i == 1 ? _fnt_1 : _fnt_2; }
    const std::shared_ptr<rt::MovieClip>& bondClip(int i) const { return i == 1 ? _mc_fnt1 : _mc_fnt2; }

    std::shared_ptr<rt::MovieClip> _zhuangbeiMC;
    std::shared_ptr<Mc_Equip> _mc_wuqi;
    std::shared_ptr<Mc_Equip> _mc_yishan;
    std::shared_ptr<Mc_Equip> _mc_shoushi;
    std::shared_ptr<ui::Button> _btn_skill;
    std::shared_ptr<rt::MovieClip> _skillMC;
    std::shared_ptr<Mc_Skill_PanelChuzhen> _mc_skill1;
    std::shared_ptr<Mc_Skill_PanelChuzhen> _mc_skill2;
    std::shared_ptr<Mc_Skill_PanelChuzhen> _mc_skill3;
    std::shared_ptr<ui::Button> _btn_zhuangbei;
    std::shared_ptr<ui::Button> _btn_buzhen;
    std::shared_ptr<rt::MovieClip> _mc_jiban;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void fill();
    void onPageSelect(rt::Event& event);
    void follow(const std::shared_ptr<gamevo::CardVO>& record);
    void onCardRecordUpdate();
    void refreshEquip();
    void refreshSkill();
    void refreshBonds();
    void showEquipmentView(bool equipment);
    void stopListening();

    void onKapaiTap(rt::Event& event);
    void onJibanTap(rt::Event& event);
    void onSkillButton(rt::Event& event);
    void onZhuangbeiButton(rt::Event& event);
    void onBuzhenButton(rt::Event& event);
    void equipTap(const std::string& type);
    void skillTap(int n);

    std::shared_ptr<ui::Position> _pos_kapai;
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::PageController> _pageController;
    std::shared_ptr<ui::ScrollController> _touxiangController;
    std::shared_ptr<ui::Position> _pos_wuqi, _pos_yishan, _pos_shoushi;
    std::shared_ptr<ui::Position> _pos_skill1, _pos_skill2, _pos_skill3;
    std::shared_ptr<rt::MovieClip> _mc_fnt1, _mc_fnt2;
    std::shared_ptr<rt::TextField> _fnt_1, _fnt_2;
    double fnt1X_ = 0;
    double fnt2X_ = 0;

    std::shared_ptr<models::CardData> currentCardData_;
    std::shared_ptr<KapaiMc> currentItem_;
    std::shared_ptr<gamevo::CardVO> followed_;
    bool listening_ = false;
};

}  // namespace view
