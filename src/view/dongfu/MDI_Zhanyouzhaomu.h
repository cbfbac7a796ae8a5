// The recruitment windows' mediators. The recruitment window's fills the two
// panels (the code entry while no recruiter is bound, else the bound
// recruiter), the own code and the share button, sends the typed code and
// answers its reply codes (refilling the panels after each), copies the own
// code and opens the reward window on the reward list's code 1. The reward
// window's holds the two lists, shows the level tab unless only the recharge
// list has rewards, writes the milestone overview of the tab shown, and
// answers a claim with its rewards.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamevo/AttrValue.h"
#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/ZhanyouReward.h"
#include "ui/LabelSwitch.h"

namespace rt {
class Event;
}
namespace gamevo {
class BaseVo;
}
namespace msg {
struct VossaC2SProto;
}
namespace models {
class ZhanyouModel;
}

namespace view {

class ZhanyouzhaomuWindow;
class ZhaomuRewardWindow;

class MDI_Zhanyouzhaomu : public lightmvc::Mediator {
public:
    static constexpr const char* BoundKey = "与好友绑定的招募信息";
    static constexpr const char* DescKey = "招募描述";
    static constexpr const char* EmptyKey = "输入招募cdKey";
    static constexpr const char* CopiedKey = "战友招募cdKey赋值提示";

    static void declareInjections(lightmvc::InjectDecl<MDI_Zhanyouzhaomu>& d);
    void initialize(const std::any& data) override;

    // The two panels, the own code and the bound text.
    void updatePanels();
    // The toast of a code reply; empty for the codes not answered here.
    static std::string replyText(std::int32_t code);

    ZhanyouzhaomuWindow* zhanyouzhaomuWindow = nullptr;
    models::ZhanyouModel* zhanyouModel = nullptr;

private:
    void onConfirm(rt::Event& event);
    void onCopy(rt::Event& event);
    void onShare(rt::Event& event);
    void onRewards(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
};

class MDI_ZhanyouReward : public lightmvc::Mediator {
public:
    static constexpr const char* ClaimedKey = "小伙伴奖励领取成功";
    static constexpr const char* LevelHeadingKey = "招募等级奖励名称";
    static constexpr const char* ChongzhiHeadingKey = "招募充值奖励名称";

    static void declareInjections(lightmvc::InjectDecl<MDI_ZhanyouReward>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    const std::vector<std::shared_ptr<models::ZhanyouReward_Level>>& getLevelArray() const { return level_; }
    const std::vector<std::shared_ptr<models::ZhanyouReward_Chongzhi>>& getChongzhiArray() const {
        return chongzhi_;
    }
    const std::shared_ptr<ui::LabelSwitch>& tabs() const { return switch_; }
    // The overview of every row of the level or the recharge table.
    static std::string levelOverview();
    static std::string chongzhiOverview();

    ZhaomuRewardWindow* zhaomuRewardWindow = nullptr;
    models::ZhanyouModel* zhanyouModel = nullptr;

private:
    void onSwitch(ui::LabelSwitch::PanelClass shown);
    void onRecordChange(std::string_view name, const gamevo::AttrValue& newValue,
                        const gamevo::AttrValue& oldValue, gamevo::BaseVo& record);
    void onClaim(const std::string& handler, const msg::VossaC2SProto& request);

    std::vector<std::shared_ptr<models::ZhanyouReward_Level>> level_;
    std::vector<std::shared_ptr<models::ZhanyouReward_Chongzhi>> chongzhi_;
    std::shared_ptr<ui::LabelSwitch> switch_;
    ui::LabelSwitch::PanelClass levelTab_;
    ui::LabelSwitch::PanelClass chongzhiTab_;
};

// Adds "ZhanyouzhaomuWindow" and "ZhaomuRewardWindow" to view::WindowLinks.
void installZhanyouWindows();

}  // namespace view
