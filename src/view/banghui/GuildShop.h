// The guild shop (BanghuiShangchengWindow) with its two tabs over one panel
// area: the treasures (Panel_Zhenpin_Banghuishangcheng, rows
// Item_ZhenpinPanel), the guild-wide offer the server draws and renews, and
// the everyday goods (Panel_Daoju_Banghuishangcheng, rows Item_DaojuPanel)
// of the goods table. The header shows the member's contribution, the shop's
// level, the points its next level needs and the guild's points; the
// mediator (MDI_BanghuiShangcheng) switches the tabs and ticks the offer's
// countdown.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/IGridItem.h"
#include "ui/Panel_Base.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace net {
class TimerModel;
}
namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollController;
class ToggleController;
}  // namespace ui
namespace xmldata {
struct Node_banghui_shangcheng;
struct Node_banghui_shangchengzhenpin;
}  // namespace xmldata

namespace view {

// One good ("Banghui_shengchengItem"), named "good_<id>": the everyday
// goods' and the treasures' rows differ in the level text, the count left
// and the check a tap runs.
class GuildGoodRow : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "Banghui_shengchengItem";

    GuildGoodRow();
    ~GuildGoodRow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_duihuan;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_cost_type;
    std::shared_ptr<ui::FontField> _fnt_cost_value;
    std::shared_ptr<ui::FontField> _fnt_limit;
    std::shared_ptr<ui::FontField> _fnt_need_shangdianlv;
    std::shared_ptr<ui::Position> _pos_item;

protected:
    // The shared fields of a goods row; `left` the purchases left.
    template <class Row>
    void showGood(const Row& row, const std::string& limitKey, std::int32_t left, bool levelShown);
    virtual void buy() = 0;

private:
    void onDuihuan(rt::Event& event);
    void onIcon(rt::Event& event);
    std::int32_t cardId_ = 0;
};

class Item_DaojuPanel : public GuildGoodRow {
public:
    // A std::shared_ptr<const xmldata::Node_banghui_shangcheng>.
    void loadData(const std::any& row) override;

protected:
    void buy() override;

private:
    std::shared_ptr<const xmldata::Node_banghui_shangcheng> row_;
};

class Item_ZhenpinPanel : public GuildGoodRow {
public:
    // A std::shared_ptr<const xmldata::Node_banghui_shangchengzhenpin>.
    void loadData(const std::any& row) override;

protected:
    void buy() override;

private:
    std::shared_ptr<const xmldata::Node_banghui_shangchengzhenpin> row_;
};

// The two tabs' common part: the panel art, its list and its reply listener.
class GuildShopPanel : public ui::Panel_Base {
public:
    ~GuildShopPanel() override;
    void clear() override;

    const std::shared_ptr<ui::ScrollController>& list() const { return _scroll; }
    // The shown row of that goods id, else null.
    std::shared_ptr<rt::DisplayObject> rowOf(std::int32_t id) const;

protected:
    void registerEvent() override;
    void makeList(ui::GridItemClass rows);
    virtual void onReply(const std::string& handler, std::int32_t code) = 0;
    virtual void onSecond() {}

    std::shared_ptr<ui::Position> _pos_scroll_suipian;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void stopListening();
    bool listening_ = false;
};

class Panel_Zhenpin_Banghuishangcheng : public GuildShopPanel {
public:
    ~Panel_Zhenpin_Banghuishangcheng() override;
    std::string panelClassName() const override;
    void showList();

    // A fetch of the offer is pending.
    bool freshFlag = false;

protected:
    void initModule() override;
    void setShow() override;
    void onReply(const std::string& handler, std::int32_t code) override;
    void onSecond() override;

private:
    void fetch();
    // The refresh time last asked for again while it stayed past, and the
    // server time of that ask: the same past time is asked once a minute.
    double pastAsked_ = -1;
    double pastAskedAt_ = 0;
};

class Panel_Daoju_Banghuishangcheng : public GuildShopPanel {
public:
    ~Panel_Daoju_Banghuishangcheng() override;
    std::string panelClassName() const override;
    void showList();

protected:
    void initModule() override;
    void setShow() override;
    void onReply(const std::string& handler, std::int32_t code) override;
};

class BanghuiShangchengWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "banghuishangcheng";

    // The tab to show first as the parameter (an integer); none: the treasures.
    explicit BanghuiShangchengWindow(ui::WindowParams params = {});
    ~BanghuiShangchengWindow() override;
    void destory() override;

    int firstTab() const;
    // Destroys the shown panel and shows this one.
    void showPanel(std::shared_ptr<GuildShopPanel> panel);
    const std::shared_ptr<GuildShopPanel>& panel() const { return panel_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_zhenpin;
    std::shared_ptr<ui::Button> _btn_daoju;
    std::shared_ptr<ui::FontField> _fnt_shangchenglv;
    std::shared_ptr<ui::FontField> _fnt_daojishi;
    std::shared_ptr<ui::FontField> _fnt_zonggongxian;
    std::shared_ptr<ui::FontField> _fnt_shengjisuoxu;
    std::shared_ptr<ui::FontField> _fnt_dangqiangongxian;
    std::shared_ptr<ui::Position> _pos_tab_liebiao;
    std::shared_ptr<ui::FontField> _fnt_shuaxin_daojishi;

private:
    void dropPanel();
    std::shared_ptr<GuildShopPanel> panel_;
};

class MDI_BanghuiShangcheng : public lightmvc::Mediator {
public:
    static constexpr int Label_Zhenpin = 0;
    static constexpr int Label_Daoju = 1;

    ~MDI_BanghuiShangcheng() override;
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiShangcheng>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Shows the tab; the one already shown stays as it is.
    void showTab(int tab);
    int tab() const { return tab_; }
    void showHeader();
    void tick();

    BanghuiShangchengWindow* view = nullptr;
    net::TimerModel* timerModel = nullptr;

private:
    void onClose(rt::Event& event);

    int tab_ = -1;
    std::shared_ptr<ui::ToggleController> toggle_;
};

}  // namespace view
