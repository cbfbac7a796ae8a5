// The login-day and level-up reward window ("WindowReward"): one tab page
// per kind (DengluRewardScene, ShengjiRewardScene), each a list of bundle
// rows (RewardItem_New) with their claim buttons over the one-key button.
// MDI_RewardWindow makes the pages and the tabs, rebuilds a page each time
// its tab is chosen and answers the claims' replies.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "models/RewardsPackData.h"
#include "runtime/DisplayFwd.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "ui/_McBase.h"
#include "ui/_WindowBase.h"

namespace view {

class JiangliMc;

// One bundle ("ItemReward"): its name, up to five reward cells (skill and
// equipment included) and the claim button, enabled while it can be claimed.
// Data: a models::RewardsPackData.
class RewardItem_New : public ui::_McBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemReward";
    static constexpr int Cells = 5;

    RewardItem_New();
    ~RewardItem_New() override;

    void loadData(const std::any& row) override;
    void destory() override;

    const models::RewardsPackData* bundle() const;
    // The rewards the cells show, in order.
    const models::RewardRows& shown() const { return shown_; }

    std::shared_ptr<ui::FontField> _fnt_name;
    std::array<std::shared_ptr<ui::Position>, Cells> _pos;
    std::shared_ptr<ui::Button> _btn_lingqu;

private:
    void onLingqu(rt::Event& e);

    std::any data_;
    models::RewardsPackData bundle_;
    bool loaded_ = false;
    models::RewardRows shown_;
};

// What both list pages share: the list over `pos_scroll_v_jiangli` and the
// one-key button `BtnYijian`, enabled while a bundle of the list can be
// claimed.
class RewardListScene : public ui::_McBase {
public:
    ~RewardListScene() override;

    // Shows the list and sets the one-key button by it.
    void loadData(const std::vector<models::RewardsPackData>& list);
    void destory() override;

    const std::vector<models::RewardsPackData>& list() const { return list_; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

    std::shared_ptr<ui::Button> _btn_yijian;

protected:
    explicit RewardListScene(const char* artClass);
    // Wraps the one-key button and the list area.
    void wrap();
    // Puts the row list into the list area (shortened beforehand, if at all).
    void makeList();

    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<ui::Position> _pos_scroll_v_jiangli;
    std::shared_ptr<ui::ScrollController> _scroll;
    std::vector<models::RewardsPackData> list_;
};

// The login-day page ("SceneDengluReward") with the seven-day banner.
class DengluRewardScene : public RewardListScene {
public:
    static constexpr const char* ART_CLASS = "SceneDengluReward";

    DengluRewardScene();
    ~DengluRewardScene() override;

    // Once per page, later calls do nothing: wraps the parts; with the flag
    // the banner stays and the list area starts under it (moved down and
    // shortened by the overlap), without it the banner leaves the page.
    void initMoudle(bool qitian);
    bool initialized() const { return initialized_; }
    // The banner while the page shows it; null once removed.
    const std::shared_ptr<rt::MovieClip>& banner() const { return _mc_qitiandenglu; }
    void destory() override;

private:
    std::shared_ptr<rt::MovieClip> _mc_qitiandenglu;
    bool initialized_ = false;
};

// The level-up page ("SceneShengjiReward").
class ShengjiRewardScene : public RewardListScene {
public:
    static constexpr const char* ART_CLASS = "SceneShengjiReward";

    ShengjiRewardScene();
    ~ShengjiRewardScene() override;
};

class RewardWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowReward";

    explicit RewardWindow(ui::WindowParams params = {});
    ~RewardWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_denglu;
    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<ui::Position> _pos_tab_jiangli;
    // Made by the mediator when it starts.
    std::shared_ptr<DengluRewardScene> dengluScene;
    std::shared_ptr<ShengjiRewardScene> shengjiScene;
    std::shared_ptr<ui::TabController> tabController;
};

}  // namespace view
