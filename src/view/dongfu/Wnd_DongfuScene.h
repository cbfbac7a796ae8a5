// The home scene, the first of the five main scenes: the money tree with its
// countdown and harvest, the reward, mail and chat signs, the three drawers,
// the activity carousel with its page marks, the notice ticker and the bird
// and cloud. It keeps no game state: it reads the models at opening, on the
// server clock's second and on a few model signals, and opens the windows of
// its entrances.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/Wnd_Base.h"

namespace rt {
class DisplayObject;
class Event;
class MouseEvent;
class MovieClip;
}  // namespace rt

namespace gamevo {
class UserVO;
}

namespace models {
class BossModel;
class ChatModel;
class DailyquestModel;
class EquipModel;
class ItemModel;
class RewardModel;
class UserModel;
class UserTreeModel;
}  // namespace models

namespace net {
class TimerModel;
}

namespace ui {
class Base_Item;
class Button;
class Mark_PageScroll;
class PageController;
class SliderMC;
}  // namespace ui

namespace view {

class BroadCastView;
class Material_DongfuScene;

class Wnd_DongfuScene : public ui::Wnd_Base {
public:
    // The carousel's cells in their order.
    static constexpr std::array<int, 5> HuodongOrderArray = {1, 2, 3, 5, 4};
    // How long a drop clip stays after a harvest.
    static constexpr double DropSeconds = 1.5;

    Wnd_DongfuScene();
    ~Wnd_DongfuScene() override;

    ui::ViewClass<ui::Material_Base> windowClassName() const override;

    // The art wrapper, also the end point of the forge's and the skill
    // synthesis's fly-to animations.
    std::shared_ptr<Material_DongfuScene> windowMaterial() const;

    // What the guides point at.
    std::shared_ptr<ui::Button> zhuanbeiLabel() const;
    std::shared_ptr<ui::Button> skillLabel() const;
    std::shared_ptr<ui::Button> zhuanbeiDazaoButton() const;
    std::shared_ptr<ui::Button> skillHecheng() const;
    std::shared_ptr<rt::MovieClip> jinkuangMc() const;

    // For the tests and the walk: the carousel, its cells and marks, the
    // ticker, the drawers and the drop clips while shown.
    const std::shared_ptr<ui::PageController>& pageController() const { return _pageController; }
    const std::vector<std::shared_ptr<ui::Base_Item>>& huodongItems() const { return huodongItems_; }
    const std::shared_ptr<ui::Mark_PageScroll>& pageMarks() const { return _pageMarks; }
    BroadCastView* broadCast() const { return _broadCast.get(); }
    const std::array<std::shared_ptr<ui::SliderMC>, 3>& drawers() const { return sliders_; }
    const std::shared_ptr<rt::MovieClip>& yuanbaoDrop() const { return _yuanbaoDiaoluo; }
    const std::shared_ptr<rt::MovieClip>& tongqianDrop() const { return _tongqianDiaoluo; }
    int huadongTime() const { return huadongTime_; }
    int secondsCount() const { return currentCount_; }

protected:
    void excuteBeforeOpen() override;
    void excuteBeforeClose() override;

private:
    Material_DongfuScene& art() const;
    void buildHuodong();
    void buildDrawers();
    void registerEntrances();
    void registerSignals();

    // The one-second refresh: a to d at opening, a to h on every tick.
    void refreshBase();
    void onSecond();
    void refreshChongzhi();
    void refreshMail();
    void onRewardUpdate();
    void onWindowOp();
    void onReply(const std::string& handler);
    void onPageSelect(rt::Event& event);

    void showDrop(bool cash);
    void removeDrop(bool cash);
    void removeYuanbaoDrop();
    void removeTongqianDrop();

    // The entrances.
    void onBaoguo(rt::MouseEvent& e);
    void onShezhi(rt::MouseEvent& e);
    void onHaoyou(rt::Event& e);
    void onHelp(rt::Event& e);
    void onBianqiang(rt::Event& e);
    void onChongzhi(rt::Event& e);
    void onTujian(rt::Event& e);
    void onLiaotian(rt::Event& e);
    void onJiangli(rt::MouseEvent& e);
    void onNvpu(rt::MouseEvent& e);
    void onYaoqianshu(rt::MouseEvent& e);
    void onBaibaoxiang(rt::MouseEvent& e);
    void onLianhua(rt::MouseEvent& e);
    void onXuanshang(rt::MouseEvent& e);
    void onJinkuang(rt::MouseEvent& e);
    void onMeirirenwu(rt::MouseEvent& e);
    void onYoujian(rt::MouseEvent& e);
    void onShoulan(rt::MouseEvent& e);
    void onZuoqiChakan(rt::MouseEvent& e);
    void onSkillHecheng(rt::MouseEvent& e);
    void onSkillChakan(rt::MouseEvent& e);
    void onZhuangbeiDazao(rt::Event& e);
    void onZhuangbei(rt::MouseEvent& e);
    bool zuoqiGuard() const;
    bool skillGuard() const;

    models::UserModel* userModel = nullptr;
    models::UserTreeModel* userTreeModel = nullptr;
    net::TimerModel* timerModel = nullptr;
    models::RewardModel* rewardModel = nullptr;
    models::ItemModel* itemModel = nullptr;
    models::EquipModel* equipModel = nullptr;
    models::BossModel* bossModel = nullptr;
    models::ChatModel* chatModel = nullptr;
    models::DailyquestModel* dailyquestModel = nullptr;

    std::vector<std::shared_ptr<ui::Base_Item>> huodongItems_;
    std::shared_ptr<ui::PageController> _pageController;
    std::shared_ptr<ui::Mark_PageScroll> _pageMarks;
    std::unique_ptr<BroadCastView> _broadCast;
    std::array<std::shared_ptr<ui::SliderMC>, 3> sliders_;
    std::shared_ptr<rt::MovieClip> _yuanbaoDiaoluo, _tongqianDiaoluo;
    std::shared_ptr<gamevo::UserVO> userVo_;
    int huadongTime_ = 0;
    int currentCount_ = 0;
    bool open_ = false;
};

}  // namespace view
