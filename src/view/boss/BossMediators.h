// The mediators of the world bosses' windows, each bound while its window
// is open.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace gamevo {
class BosstiaozhanVO;
}
namespace models {
class BossModel;
class BossRankPersionData;
class UserModel;
}  // namespace models
namespace net {
class TimerModel;
}
namespace rt {
class Event;
class MouseEvent;
class Timer;
}  // namespace rt
namespace ui {
class Mark_PageScroll;
}
namespace xmldata {
struct Node_boss;
struct Node_monster;
}  // namespace xmldata

namespace view {

class BossWindow;
class BossAtkWindow;
class BossMeirenWindow;
class BossRewardWindow;
class BossShanghaiPaiming;
class Base_BossPage;

// The boss list: pages in table order, the boss chosen at opening, the data
// asked for all bosses, the claim and its badge, the refresh after the
// attack window.
class MDI_Boss : public lightmvc::Mediator {
public:
    MDI_Boss();
    ~MDI_Boss() override;
    static void declareInjections(lightmvc::InjectDecl<MDI_Boss>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    BossWindow* view = nullptr;
    models::BossModel* bossModel = nullptr;

    const std::vector<std::shared_ptr<Base_BossPage>>& pages() const { return pages_; }
    int MaxItemNum = 0;
    std::shared_ptr<gamevo::BosstiaozhanVO> targetVo;
    const std::shared_ptr<ui::Mark_PageScroll>& dots() const { return dots_; }
    int selectedPage() const { return selected_; }

private:
    void createBossQueue();
    void select(int index);
    void takeTargetVo();
    void setArrows();
    void refreshBadge();
    void requestAll();
    void onTabSelect(rt::Event& event);
    void onLeft(rt::Event& event);
    void onRight(rt::Event& event);
    void onClose(rt::Event& event);
    void onClaim(rt::MouseEvent& event);
    void onFirstData(const std::string& handler);
    void onReply(const std::string& handler, std::int32_t code);
    void onRefreshWindow(rt::Event& event);
    void onDelayed(rt::Event& event);

    std::vector<std::shared_ptr<Base_BossPage>> pages_;
    std::shared_ptr<ui::Mark_PageScroll> dots_;
    std::unique_ptr<rt::Timer> delayed_;
    int selected_ = 0;
    bool openAtk_ = false;
    bool hasData_ = false;
};

// The attack window: the texts once, the per-second update, the 10 s
// refresh while the boss can be fought, the challenge, clearing and boosts.
class MDI_BossAtk : public lightmvc::Mediator {
public:
    static constexpr double FreshTime = 10000;
    MDI_BossAtk();
    ~MDI_BossAtk() override;
    static void declareInjections(lightmvc::InjectDecl<MDI_BossAtk>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    BossAtkWindow* view = nullptr;
    models::BossModel* bossModel = nullptr;
    net::TimerModel* timerModel = nullptr;
    std::shared_ptr<gamevo::BosstiaozhanVO> bossVo;

private:
    void setBonusText();
    void onSecond();
    void refresh();
    void challenge();
    void onTimer(rt::Event& event);
    void onClose(rt::Event& event);
    void onPaiming(rt::Event& event);
    void onMeiren(rt::Event& event);
    void onTiaozhan(rt::Event& event);
    void onGuwuMoney(rt::Event& event);
    void onGuwuCash(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);

    std::shared_ptr<const xmldata::Node_boss> boss_;
    std::shared_ptr<const xmldata::Node_monster> monster_;
    std::unique_ptr<rt::Timer> timer_;
    bool closed_ = false;
};

// The special heroines: the three bonus texts and six places with marks.
class MDI_BossMeiren : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BossMeiren>& d);
    void initialize(const std::any& data) override;

    BossMeirenWindow* view = nullptr;
    models::BossModel* bossModel = nullptr;

private:
    void onClose(rt::Event& event);
};

// The rank reward: the damage, its share, the rank and the rank's reward.
class MDI_BossReward : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BossReward>& d);
    void initialize(const std::any& data) override;

    BossRewardWindow* view = nullptr;
    models::BossModel* bossModel = nullptr;

private:
    void onClose(rt::Event& event);
};

// The damage ranking: asked on opening; rows as the reply gives them.
class MDI_BossShanghaiPaiming : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BossShanghaiPaiming>& d);
    void initialize(const std::any& data) override;

    BossShanghaiPaiming* view = nullptr;
    models::BossModel* bossModel = nullptr;

private:
    void onClose(rt::Event& event);
    void onRows(const std::vector<std::shared_ptr<models::BossRankPersionData>>& rows);
    void onError();
};

}  // namespace view
