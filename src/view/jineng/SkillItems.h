// The skill rows. One face ("ItemSkillTunshi": icon, name, level, effect,
// armed text, devour experience and a choose button named "btn_choose")
// serves the slot choice's rows (level text, armed text, no experience) and
// the fodder choice's rows (level number and devour experience, the button
// selected while chosen). The list's row ("ItemSkillShengji") has a sell and
// an upgrade button. Every row reaches its window's live mediator through the
// context and sends nothing itself.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
}  // namespace ui
namespace models {
class SkillData;
}

namespace view {

// The name of the card the skill sits on, empty for a spare skill.
std::string armedCardName(const models::SkillData& skill);

class ItemSkillTunshiFace : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ArmedText = "技能装备中";

    ~ItemSkillTunshiFace() override;
    std::string itemClassName() const override;
    // A std::shared_ptr<models::SkillData>.
    void loadData(const std::any& skill) override;
    void destory() override;
    std::shared_ptr<models::SkillData> skill() const;

    std::shared_ptr<ui::Button> _btn_choose;
    std::shared_ptr<ui::Position> _pos_image;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_zhuangbeizhong;
    std::shared_ptr<rt::TextField> _fnt_exp;
    std::shared_ptr<rt::TextField> _fnt_tigongjingyan;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;
    virtual void onChoose(rt::Event& event) = 0;
};

class Item_Genghuan_GenghuanChoose : public ItemSkillTunshiFace {
public:
    static ui::GridItemClass cellClass();

protected:
    void initModule() override;
    void setShow() override;
    void onChoose(rt::Event& event) override;
};

class Item_SkillTunshi : public ItemSkillTunshiFace {
public:
    static constexpr const char* ArmedText = "卡牌装备中";
    static ui::GridItemClass cellClass();

protected:
    void setShow() override;
    void onChoose(rt::Event& event) override;
};

class Item_Chakan_SkillChakan : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ArmedText = "卡牌装备中";
    static ui::GridItemClass cellClass();

    ~Item_Chakan_SkillChakan() override;
    std::string itemClassName() const override;
    void loadData(const std::any& skill) override;
    void destory() override;
    std::shared_ptr<models::SkillData> skill() const;

    std::shared_ptr<ui::Button> _btn_chushou;
    std::shared_ptr<ui::Button> _btn_qianghua;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_kapai;
    std::shared_ptr<ui::Position> _pos_zhuangbei;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onSell(rt::Event& event);
    void onUpgrade(rt::Event& event);
};

}  // namespace view
