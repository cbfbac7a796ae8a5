// The daily task window ("WindowDailyTask"): the quest list (Item_DailyTask
// rows), the day's score on its bar, and the three score chests with their
// threshold markers along the bar. MDI_DailyTask places and refreshes them.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/_WindowBase.h"

namespace models {
struct DailyQuestData;
}
namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class ScrollControllerMax;
}  // namespace ui

namespace view {

// One quest ("itemDailyTask"): points, title, description, progress
// (green target over target when done, else red count over target), the
// done mark when complete, else the go button. Data: a
// shared_ptr<models::DailyQuestData>.
class Item_DailyTask : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    static constexpr std::uint32_t DoneColor = 0x33FF00;
    static constexpr std::uint32_t OpenColor = 0xFF0000;

    Item_DailyTask();
    ~Item_DailyTask() override;

    std::string itemClassName() const override { return "itemDailyTask"; }
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

    // The progress text as it is written into the field (a font tag).
    static std::string progressHtml(const models::DailyQuestData& quest);

    std::shared_ptr<ui::FontField> _fnt_score;
    std::shared_ptr<ui::FontField> _fnt_task_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_jindu;
    std::shared_ptr<rt::MovieClip> _mc_wancheng;
    std::shared_ptr<ui::Button> _btn_qianwang;

protected:
    void initModule() override;
    void setShow() override;

private:
    void onQianwang(rt::Event& e);
};

class DailyTaskWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowDailyTask";
    static constexpr int RewardNum = 3;

    explicit DailyTaskWindow(ui::WindowParams params = {});
    ~DailyTaskWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_total_score;
    std::shared_ptr<rt::MovieClip> _prg_chenggonglv;
    std::shared_ptr<ui::ScrollControllerMax> _scroll_task;
    std::array<std::shared_ptr<rt::MovieClip>, RewardNum> _mc_baoxiang;
    std::array<std::shared_ptr<rt::MovieClip>, RewardNum> _mc_percent;
    std::shared_ptr<rt::MovieClip> _mc_percent_bar;
};

}  // namespace view
