// The world bosses' windows: the boss list with one page per boss, the
// attack window, and the special heroines, rank reward and damage ranking
// windows with their card view and ranking row.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/_McBase.h"
#include "ui/_WindowBase.h"

namespace gamevo {
class BosstiaozhanVO;
}
namespace rt {
class DisplayObjectContainer;
class MovieClip;
class Event;
class MouseEvent;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class PageController;
class Position;
class ProgressManager;
class ScrollControllerMax;
}  // namespace ui
namespace util {
class ListenerAddProxy;
}
namespace xmldata {
struct Node_boss;
struct Node_kapai;
}  // namespace xmldata

namespace view {

// The `bossVo` parameter every boss window is opened with; null when absent.
std::shared_ptr<gamevo::BosstiaozhanVO> bossVoOf(const ui::WindowParams& params);
// {bossVo: record}.
ui::WindowParams bossParams(std::shared_ptr<gamevo::BosstiaozhanVO> record);

// The boss list: a pager of boss pages, its dots and arrows, the rank
// reward's claim clip. The bars are hidden while it is open.
class BossWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBossNew";
    explicit BossWindow(ui::WindowParams params = {});
    ~BossWindow() override;
    void destory() override;

    const ui::WindowParams& params() const { return _params; }
    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<rt::MovieClip>& claimClip() const { return _mc_lingqu; }
    const std::shared_ptr<rt::MovieClip>& badge() const { return _mc_huode; }
    const std::shared_ptr<ui::Position>& pagerPlace() const { return _pos_shijieboss; }
    const std::shared_ptr<ui::PageController>& pageScroll() const { return _pageScroll; }
    const std::shared_ptr<ui::Position>& dotsPlace() const { return _pos_doudou; }
    const std::shared_ptr<ui::Button>& leftButton() const { return _btn_left; }
    const std::shared_ptr<ui::Button>& rightButton() const { return _btn_right; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::MovieClip> _mc_lingqu;
    std::shared_ptr<rt::MovieClip> _mc_huode;
    std::shared_ptr<ui::Position> _pos_shijieboss;
    std::shared_ptr<ui::PageController> _pageScroll;
    std::shared_ptr<ui::Position> _pos_doudou;
    std::shared_ptr<ui::Button> _btn_left;
    std::shared_ptr<ui::Button> _btn_right;
};

// One boss's page: its art, opening time, top three, killer and the doors to
// the fight, the heroines and the ranking. A concrete page supplies its art.
class Base_BossPage : public rt::Sprite {
public:
    ~Base_BossPage() override;

    // Builds the art through getTargetDisplay, wraps the children and empties
    // the five texts. Called once by the maker after construction.
    void build();
    // Keeps the row's id and shows its opening time.
    void initNode(const xmldata::Node_boss& row);
    // Looks the record up and refreshes the page; the listeners are added
    // once, and only while a record is stored.
    void active();
    std::int32_t targetBossXid() const { return targetBossXid_; }
    const std::shared_ptr<gamevo::BosstiaozhanVO>& record() const { return record_; }
    // Removes every listener the page added.
    void destroy();

    const std::shared_ptr<rt::MovieClip>& enterClip() const { return _mc_enter; }
    const std::shared_ptr<ui::FontField>& openingTime() const { return _fnt_kaiqi_time; }
    const std::shared_ptr<ui::FontField>& topName(std::size_t i) const { return _fnt_name_shanghai.at(i); }
    const std::shared_ptr<ui::FontField>& killerName() const { return _fnt_name_jisha; }
    const std::shared_ptr<ui::Button>& heroinesButton() const { return _btn_meiren; }
    const std::shared_ptr<ui::Button>& rankingButton() const { return _btn_paiming; }

protected:
    Base_BossPage();
    virtual std::shared_ptr<rt::MovieClip> getTargetDisplay() = 0;

private:
    void onMeiren(rt::Event& event);
    void onPaiming(rt::Event& event);
    void onEnter(rt::MouseEvent& event);

    std::int32_t targetBossXid_ = 0;
    std::string startTime_;
    std::shared_ptr<gamevo::BosstiaozhanVO> record_;
    std::unique_ptr<util::ListenerAddProxy> listeners_;
    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<rt::MovieClip> _mc_enter;
    std::shared_ptr<ui::FontField> _fnt_kaiqi_time;
    std::array<std::shared_ptr<ui::FontField>, 3> _fnt_name_shanghai;
    std::shared_ptr<ui::FontField> _fnt_name_jisha;
    std::shared_ptr<ui::Button> _btn_meiren;
    std::shared_ptr<ui::Button> _btn_paiming;
};

class BossPage_1 : public Base_BossPage {
protected:
    std::shared_ptr<rt::MovieClip> getTargetDisplay() override;
};
class BossPage_2 : public Base_BossPage {
protected:
    std::shared_ptr<rt::MovieClip> getTargetDisplay() override;
};
class BossPage_3 : public Base_BossPage {
protected:
    std::shared_ptr<rt::MovieClip> getTargetDisplay() override;
};

// The page of a boss id from the fixed registry of page classes; null for
// an id without one.
std::shared_ptr<Base_BossPage> makeBossPage(std::int32_t bossXid);

// The attack window: hit points, countdowns, damage, bonus, boosts and the
// challenge.
class BossAtkWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowAtkBoss";
    explicit BossAtkWindow(ui::WindowParams params = {});
    ~BossAtkWindow() override;
    void destory() override;

    const ui::WindowParams& params() const { return _params; }
    std::shared_ptr<ui::FontField> _fnt_time, _fnt_name, _fnt_lv, _fnt_prg_blood;
    std::shared_ptr<ui::ProgressManager> _prg_blood;
    std::shared_ptr<ui::Button> _btn_close, _btn_paiming, _btn_meiren, _btn_guwu1, _btn_guwu2, _btn_tiaozhan;
    std::shared_ptr<ui::Position> _pos_kapai;
    std::shared_ptr<rt::MovieClip> _mc_lengque_guwu, _mc_fuhuo;
    std::shared_ptr<ui::FontField> _fnt_guwu_lengque, _fnt_shouhuo_money, _fnt_cost_cash,
        _fnt_shanghaijiacheng, _fnt_cishu, _fnt_shanghai, _fnt_baifenbi, _fnt_paiming, _fnt_fuhuo_lengque;
};

// A special heroine's card: a card row at level 1 with the first element's icon.
class BossTeshuKapai : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McKapai_BT";
    BossTeshuKapai();
    ~BossTeshuKapai() override;
    BossTeshuKapai& loadData(const std::shared_ptr<const xmldata::Node_kapai>& row);
    void destory() override;

    std::shared_ptr<ui::Position> _pos_kapai_image, _pos_fight_dikuang, _pos_shuxing;
    std::shared_ptr<ui::FontField> _fnt_name, _fnt_lv;
};

// The special heroines of a boss: six places, their marks and the bonus texts.
class BossMeirenWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBossMeiren";
    explicit BossMeirenWindow(ui::WindowParams params = {});
    ~BossMeirenWindow() override;
    void destory() override;

    const ui::WindowParams& params() const { return _params; }
    std::shared_ptr<ui::Button> _btn_close;
    std::array<std::shared_ptr<ui::FontField>, 3> _fnt_desc;
    std::array<std::shared_ptr<ui::Position>, 6> _pos_card;
    std::array<std::shared_ptr<rt::MovieClip>, 6> _mc_yichuzhen;
};

// The rank reward of a boss's last fight.
class BossRewardWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBossReward";
    explicit BossRewardWindow(ui::WindowParams params = {});
    ~BossRewardWindow() override;
    void destory() override;

    const ui::WindowParams& params() const { return _params; }
    std::shared_ptr<ui::Button> _btn_close, _btn_queding;
    std::shared_ptr<ui::FontField> _fnt_shanghai, _fnt_baifenbi, _fnt_paiming, _fnt_money_num,
        _fnt_shengwang_num, _fnt_shengwang_num_extra;
    std::shared_ptr<rt::MovieClip> _mc_baoxiang;
};

// A boss's damage ranking.
class BossShanghaiPaiming : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShanghaipaiming";
    explicit BossShanghaiPaiming(ui::WindowParams params = {});
    ~BossShanghaiPaiming() override;
    void destory() override;

    const ui::WindowParams& params() const { return _params; }
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollControllerMax> _scroller;
};

// A ranking row (a shared pointer to its models::BossRankPersionData): rank,
// name as plain text, up to five card heads (the surplus emptied), damage.
class Item_BossShanghaiPaiming : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    std::string itemClassName() const override { return "ItemShanghaipaiming"; }
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_paiming, _fnt_name, _fnt_shanghaizhi;
    std::array<std::shared_ptr<ui::Position>, 5> _pos_touxiang;

protected:
    void initModule() override;
    void setShow() override;

private:
    bool built_ = false;
};

// Adds the boss list to the shared operations' window links.
void installBossWindows();

}  // namespace view
