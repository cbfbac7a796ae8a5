// The mediators of a card slot's two skill windows. MDI_SkillGenghuan fills
// the slot window once from its skill id and opens the choice or the upgrade.
// MDI_SkillGenghuanChoose lists the skills to arm (all non-"exp" skills with
// the toggle selected, the spare ones without), asks before it takes a skill
// from a card, refuses a second skill of a kind on the card, and sends the
// card's whole placement or the slot's removal; a success closes the window.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
}
namespace models {
class CardModel;
class SkillData;
class SkillModel;
}  // namespace models

namespace view {

class ItemSkillTunshiFace;
class SkillGenghuanChooseWindow;
class SkillGenghuanWindow;

class MDI_SkillGenghuan : public lightmvc::Mediator {
public:
    static constexpr const char* TopLevelTip = "已经升至最高等级";

    static void declareInjections(lightmvc::InjectDecl<MDI_SkillGenghuan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    SkillGenghuanWindow* skillGenghuanWindow = nullptr;
    models::SkillModel* skillModel = nullptr;

private:
    void onGenghuan(rt::Event& event);
    void onShengji(rt::Event& event);

    std::shared_ptr<models::SkillData> skill_;
};

class MDI_SkillGenghuanChoose : public lightmvc::Mediator {
public:
    static constexpr const char* ChangeAsk = "正在装备中，是否更换";
    static constexpr const char* SameKindTip = "同种技能只能装备一个";
    static constexpr const char* ArmedTip = "装配成功";
    static constexpr const char* RemovedTip = "卸下成功";

    static void declareInjections(lightmvc::InjectDecl<MDI_SkillGenghuanChoose>& d);
    void initialize(const std::any& data) override;

    // A row's choose button: the confirm for an armed skill, then the arm.
    void onChoose(const std::shared_ptr<models::SkillData>& skill);
    // The row at list index 0, for the unlock guide; null with an empty list.
    std::shared_ptr<ItemSkillTunshiFace> firstSkillGenghuanItem() const;

    SkillGenghuanChooseWindow* skillGenghuanChooseWindow = nullptr;
    models::SkillModel* skillModel = nullptr;
    models::CardModel* cardModel = nullptr;

private:
    void refresh();
    void arm(std::int32_t skillId);
    void onXianshi(rt::Event& event);
    void onXiexia(rt::Event& event);
    void onMessage(const std::string& handler);
};

}  // namespace view
