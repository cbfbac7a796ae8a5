// The guild's members window (BanghuiChengyuanWindow) with its two tabs over
// one panel area: the members (Panel_Chengyuan_ChengyuanWindow, rows
// Item_ChengyuanPanel), where the leader expels, and the applicants
// (Panel_Shenhe_ChengyuanWindow, rows Item_ShenhePanel), where the leader
// accepts or rejects. Each panel asks for its list when made and listens to
// the replies while it lives; MDI_BanghuiChengyuan switches the tabs.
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

namespace gamevo {
class BanghuipersionVO;
class ShengqingpersionVO;
}  // namespace gamevo
namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
class ProgressManager;
class ScrollController;
}  // namespace ui

namespace view {

// The arena rank as the rows write it: "排名" with the rank, or "没有擂台排名".
std::string guildRankText(std::int32_t rank);

// A member ("Item_BanghuiChengyuan"), named "member_<uid>".
class Item_ChengyuanPanel : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "Item_BanghuiChengyuan";

    Item_ChengyuanPanel();
    ~Item_ChengyuanPanel() override;
    // A std::shared_ptr<gamevo::BanghuipersionVO>.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_zhiwei;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::FontField> _fnt_zonggongxian;
    std::shared_ptr<ui::FontField> _fnt_shengyugongxian;
    std::shared_ptr<ui::FontField> _fnt_banghuizhan;
    std::shared_ptr<ui::Position> _pos_vip;
    std::shared_ptr<ui::Button> _btn_tichu;

private:
    void onTichu(rt::Event& event);
    std::int32_t uid_ = 0;
};

// An applicant ("Item_Chengyuanshenhe"), named "applicant_<uid>".
class Item_ShenhePanel : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "Item_Chengyuanshenhe";

    Item_ShenhePanel();
    ~Item_ShenhePanel() override;
    // A std::shared_ptr<gamevo::ShengqingpersionVO>.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::Position> _pos_vip;
    std::shared_ptr<ui::Button> _btn_tongguoqingqiu;
    std::shared_ptr<ui::Button> _btn_jujueqingqiu;

private:
    void onAnswer(bool accept);
    void onTongguo(rt::Event& event);
    void onJujue(rt::Event& event);
    std::int32_t uid_ = 0;
};

// The two tabs' common part: the panel art, its list and its reply listener.
class GuildPeoplePanel : public ui::Panel_Base {
public:
    ~GuildPeoplePanel() override;
    std::string panelClassName() const override;
    void clear() override;

    const std::shared_ptr<ui::ScrollController>& list() const { return _scroll; }
    // The shown row of that uid, else null.
    std::shared_ptr<rt::DisplayObject> rowOf(std::int32_t uid) const;

protected:
    void registerEvent() override;
    void makeList(ui::GridItemClass rows);
    virtual void onReply(const std::string& handler, std::int32_t code) = 0;
    virtual std::string rowName(std::int32_t uid) const = 0;

    std::shared_ptr<ui::Position> _pos_chengyuan;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void stopListening();
    bool listening_ = false;
};

class Panel_Chengyuan_ChengyuanWindow : public GuildPeoplePanel {
public:
    ~Panel_Chengyuan_ChengyuanWindow() override;
    void clear() override;
    // The stored members in reply order, and their count over the hall's cap.
    void showList();

    std::shared_ptr<rt::MovieClip> _mc_chengyuanshu_tishi;
    std::shared_ptr<ui::FontField> _fnt_chengyuan_numText;
    std::shared_ptr<ui::ProgressManager> _fnt_chengyuan_num;

protected:
    void initModule() override;
    void setShow() override;
    void onReply(const std::string& handler, std::int32_t code) override;
    std::string rowName(std::int32_t uid) const override;
};

class Panel_Shenhe_ChengyuanWindow : public GuildPeoplePanel {
public:
    ~Panel_Shenhe_ChengyuanWindow() override;
    // The stored applicants in reply order.
    void showList();

protected:
    void initModule() override;
    void setShow() override;
    void onReply(const std::string& handler, std::int32_t code) override;
    std::string rowName(std::int32_t uid) const override;
};

class BanghuiChengyuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuiChengyuan";

    // The tab to show first as the parameter (an integer); none: the members.
    explicit BanghuiChengyuanWindow(ui::WindowParams params = {});
    ~BanghuiChengyuanWindow() override;
    void destory() override;

    int firstTab() const;
    // Destroys the shown panel and shows this one.
    void showPanel(std::shared_ptr<GuildPeoplePanel> panel);
    const std::shared_ptr<GuildPeoplePanel>& panel() const { return panel_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_liebiao;
    std::shared_ptr<ui::Button> _btn_chuangjian;
    std::shared_ptr<ui::Position> _pos_gonghuichengyuan;

private:
    void dropPanel();
    std::shared_ptr<GuildPeoplePanel> panel_;
};

class MDI_BanghuiChengyuan : public lightmvc::Mediator {
public:
    static constexpr int Label_Chengyuan = 0;
    static constexpr int Label_Shenhe = 1;

    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiChengyuan>& d);
    void initialize(const std::any& data) override;

    // Shows the tab; the one already shown stays as it is.
    void showTab(int tab);
    int tab() const { return tab_; }

    BanghuiChengyuanWindow* view = nullptr;

private:
    void onMembers(rt::Event& event);
    void onReview(rt::Event& event);
    void onClose(rt::Event& event);

    int tab_ = -1;
};

}  // namespace view
