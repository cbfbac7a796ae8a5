// The skill list's mediator: the spare non-"exp" skills, drawn again on every
// change of the skill records; a row's sale asks first and keeps the kind's
// row for the reply's text; a row's upgrade opens the upgrade window below
// the top level.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class SkillData;
class SkillModel;
}  // namespace models

namespace view {

class SkillChakanWindow;

class MDI_SkillChakan : public lightmvc::Mediator {
public:
    static constexpr const char* SellAsk = "出售技能";
    static constexpr const char* SoldTip = "出售技能成功";
    static constexpr const char* TopLevelTip = "已经升至最高等级";

    static void declareInjections(lightmvc::InjectDecl<MDI_SkillChakan>& d);
    void initialize(const std::any& data) override;

    void onSell(const std::shared_ptr<models::SkillData>& skill);
    void onUpgrade(const std::shared_ptr<models::SkillData>& skill);

    SkillChakanWindow* skillChakanWindow = nullptr;
    models::SkillModel* skillModel = nullptr;

private:
    void refresh();
    void onMessage(const std::string& handler);
};

}  // namespace view
