// The mediators of the skill upgrade. MDI_SkillQianghua shows the main
// skill, the fodder set in its five frames with the set's experience and
// copper, and the level and bar of the shown total; it checks and sends the
// upgrade, and on the reply's change of the skill records plays it (the
// shown total tweened to the new one, the frames' flashes and flying icons,
// the redraw 2.1 s later) without input. A failed upgrade (1002) cancels
// that play and redraws at once. MDI_ChooseSkillTunshi edits a copy of the
// set (five at most) and hands it back on confirm; closing drops the edits.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/SkillData.h"
#include "view/jineng/SkillWindows.h"

namespace rt {
class DelayedCall;
class Event;
class Tween;
}  // namespace rt
namespace core {
class _AnimateInterface;
}
namespace models {
class SkillModel;
class UserModel;
}  // namespace models

namespace view {

class MDI_SkillQianghua : public lightmvc::Mediator {
public:
    static constexpr const char* TopLevelTip = "已经升至最高等级";
    static constexpr const char* NoFodderTip = "请选择技能升级吞噬";
    static constexpr const char* MoneyShortTip = "铜币不足";
    static constexpr const char* LevelUpTip = "技能升级成功";
    static constexpr const char* ExpAddedTip = "成功添加技能经验";
    static constexpr const char* FailedTip = "技能升级失败";
    static constexpr int FlashMs = 1000;
    static constexpr double RedrawSeconds = 2.1;

    // The tween of the shown total: 10 points a second, 1 to 2 seconds.
    static double tweenSeconds(double from, double to);

    static void declareInjections(lightmvc::InjectDecl<MDI_SkillQianghua>& d);
    void initialize(const std::any& data) override;
    // Stops the window's own flashes, pending redraw and tween, without their ends.
    void destroy() override;

    // The total the level number and the bar show; a set shows its whole part.
    double skillExp() const { return skillExp_; }
    void setSkillExp(double value);
    const models::SkillData::Set& fodder() const { return fodder_; }
    bool takesInput() const { return input_; }
    // The fodder choice's confirm: the frames and totals show the set.
    void onTunshiChosen(const models::SkillData::Set& chosen);

    SkillQianghuaWindow* skillQianghuaWindow = nullptr;
    models::SkillModel* skillModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void redraw();
    // The main skill's name, level text, effects now and next, and icon.
    void showMainSkill();
    void showFodder();
    void openChoice();
    void stopPlaying();
    void flash(int frame);
    void onShengji(rt::Event& event);
    void onClose(rt::Event& event);
    void onFrame(rt::Event& event);
    void onSkillsChanged();
    void onOptMessage(const std::string& handler, std::int32_t code);
    void onRedrawDue();

    std::int32_t mainId_ = 0;
    std::shared_ptr<models::SkillData> main_;
    models::SkillData::Set fodder_;
    double skillExp_ = 0;
    bool input_ = true;
    // An upgrade was sent and its reply has not come.
    bool sent_ = false;
    std::int32_t rememberedLevel_ = 0;
    std::int32_t rememberedExp_ = 0;
    std::shared_ptr<rt::Tween> tween_;
    std::vector<std::shared_ptr<core::_AnimateInterface>> flashes_;
    std::shared_ptr<rt::DelayedCall> redrawCall_;
};

class MDI_ChooseSkillTunshi : public lightmvc::Mediator {
public:
    static constexpr std::size_t MaxChoose = 5;
    static constexpr const char* FullTip = "已经达到最大升级数量";

    static void declareInjections(lightmvc::InjectDecl<MDI_ChooseSkillTunshi>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // A row's tap: out of the set when in it, else in while fewer than five
    // are chosen (else the floating text); then the totals and rows follow.
    void onChooseFunc(const std::shared_ptr<models::SkillData>& skill);
    bool isChooseFun(const models::SkillData& skill) const;
    bool couldSelect() const;

    const models::SkillData::Set& chosen() const { return chosen_; }
    const models::SkillData::Set& offered() const { return offered_; }

    ChooseSkillTunshiWindow* chooseSkillTunshiWindow = nullptr;
    models::SkillModel* skillModel = nullptr;

private:
    void refresh();
    void onQueding(rt::Event& event);

    models::SkillData::Set chosen_;
    models::SkillData::Set offered_;
    SkillTunshiCallBack callBack_;
};

}  // namespace view
