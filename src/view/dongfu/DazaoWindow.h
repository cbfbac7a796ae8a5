// The forge ("WindowDazao"): one tab page per equipment type (DazaoScene),
// each a horizontal pager of the bag model's recipes at hand (DazaoItem, one
// recipe a page, with its three material cells DazaoMc), the price, the page
// counter and the forge button. MDI_Dazao runs the tabs, the check, the
// request and the forge movie with the new piece's flight.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayFwd.h"
#include "ui/WidgetsFwd.h"
#include "ui/_McBase.h"
#include "ui/_WindowBase.h"

namespace util {
class ListenerAddProxy;
}
namespace xmldata {
struct Node_equip;
struct Node_equipDazao;
}  // namespace xmldata

namespace view {

using DazaoRecipe = std::shared_ptr<const xmldata::Node_equipDazao>;

// One material cell ("McDazao") of a recipe, index 1 to 3: the material's
// name, icon and held-over-needed count; a tap anywhere on it opens the
// material's sources.
class DazaoMc : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McDazao";
    static constexpr std::uint32_t ShortColor = 0xFF0000;

    DazaoMc(DazaoRecipe recipe, int index);
    ~DazaoMc() override;

    const DazaoRecipe& data() const { return data_; }
    int index() const { return index_; }
    // The material's item id (`cailiao`index of the recipe).
    std::int32_t itemId() const;
    // Writes the held-over-needed count from the bag as it is now.
    void showCount();
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::Position> _pos_image;

private:
    void onTap(rt::MouseEvent& event);

    DazaoRecipe data_;
    int index_;
    std::unique_ptr<util::ListenerAddProxy> proxy_;
};

// One recipe page ("ItemDazao"): the piece's name, description, main stat
// and icon over its three material cells.
class DazaoItem : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "ItemDazao";

    explicit DazaoItem(DazaoRecipe recipe);
    ~DazaoItem() override;

    // The main stat's text: the first of attack, hp, defence, speed above 0,
    // then crit and dodge as whole percentages; empty when none is.
    static std::string mainStatText(const xmldata::Node_equip& piece);

    const DazaoRecipe& data() const { return data_; }
    const std::shared_ptr<ui::Position>& pos_zhaungbei() const { return _pos_zhaungbei; }
    const std::array<std::shared_ptr<DazaoMc>, 3>& cells() const { return cells_; }
    // Rewrites the three cells' counts from the bag.
    void showCounts();
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_zhuangbei_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_shuxing;

private:
    DazaoRecipe data_;
    std::shared_ptr<ui::Position> _pos_zhaungbei;
    std::array<std::shared_ptr<ui::Position>, 3> _pos_cailiao;
    std::array<std::shared_ptr<DazaoMc>, 3> cells_;
};

// One type's tab page ("SceneDazao"): the pager over the type's recipes, the
// page counter, the price of the page on screen and the forge button.
class DazaoScene : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "SceneDazao";
    static constexpr std::uint32_t ExpensiveColor = 0xFF0000;

    explicit DazaoScene(std::string type);
    ~DazaoScene() override;

    // Takes the type's list from the bag model again and makes one page per
    // recipe (the earlier pages go), the first on screen.
    void show();
    // Rewrites every page's material counts from the bag, the pages kept.
    void showCounts();
    void destory() override;

    const std::vector<std::shared_ptr<DazaoItem>>& pages() const { return pages_; }
    const std::shared_ptr<ui::PageController>& pager() const { return _pager; }

    const std::string type;
    std::shared_ptr<ui::Button> _btn_dazao;
    std::shared_ptr<ui::FontField> _fnt_cost_money;
    std::shared_ptr<ui::FontField> _fnt_num;
    // The recipe and page on screen; none until the pager reports a page.
    DazaoRecipe currentData;
    std::shared_ptr<DazaoItem> currentItem;

private:
    void onPage(rt::Event& event);
    void dropPages();

    std::shared_ptr<ui::Position> _pos_scroll_h_dazao;
    std::shared_ptr<ui::PageController> _pager;
    std::shared_ptr<ui::ProgressManager> _counter;
    std::vector<std::shared_ptr<DazaoItem>> pages_;
    std::unique_ptr<util::ListenerAddProxy> proxy_;
};

class DazaoWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowDazao";

    explicit DazaoWindow(ui::WindowParams params = {});
    ~DazaoWindow() override;

    // Makes the three pages and the tab controller over `pos_tab_dazao`,
    // registers the tabs (accessory, weapon, clothing) and stops the forge
    // clip on its first frame. A second call does nothing.
    void init();
    // The page of the focused tab, or null.
    DazaoScene* currentScene() const;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_shoushi;
    std::shared_ptr<ui::Button> _btn_wuqi;
    std::shared_ptr<ui::Button> _btn_yishan;
    std::shared_ptr<rt::MovieClip> _mc_dazao;
    std::shared_ptr<ui::Position> _pos_tab_dazao;
    std::shared_ptr<ui::TabController> _tabController;
    std::shared_ptr<DazaoScene> _shoushiScene;
    std::shared_ptr<DazaoScene> _wuqiScene;
    std::shared_ptr<DazaoScene> _yishanScene;
};

// Adds the forge and the skill compose windows to the shared operations'
// window links.
void installDongfuGrowthWindows();

}  // namespace view
