// The windows of a player looking for a guild: the guild list with its
// search strip and rows (BanghuiShenqingWindow, Item_LiebiaoPanel), the
// founding window (BanghuiChuangjianWindow) and one guild's details
// (BanghuiChakanWindow). Their mediators (GuildJoinMediators.h) fill them.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/IGridItem.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace gamevo {
class BanghuiliebiaoVO;
}
namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class InputField;
class Position;
class ProgressManager;
class ScrollController;
}  // namespace ui

namespace view {

// Shows an emblem of the emblem table in the place: the picture of the first
// row of that type; empty without one.
void showGuildEmblem(ui::Position& place, std::int32_t type);
// The members of a guild over the member cap of its level; empty without a
// row for the level.
void showGuildMembers(ui::ProgressManager& text, std::int32_t members, std::int32_t level);

// A guild's row ("Banghui_item"), the form the guild list and the war's
// sign-up list share: name, level, leader, members against the cap of the
// level, emblem, and the view, apply and withdraw buttons, named as in the
// art. The subclass hears the buttons it uses.
class GuildListRow : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "Banghui_item";

    ~GuildListRow() override;
    // Releases the widgets, then the base's release.
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_bangzhu;
    std::shared_ptr<ui::FontField> _fnt_renshuText;
    std::shared_ptr<ui::ProgressManager> _fnt_renshu;
    std::shared_ptr<ui::Position> _pos_zhuangbei;
    std::shared_ptr<ui::Button> _btn_chakan;
    std::shared_ptr<ui::Button> _btn_shenqing;
    std::shared_ptr<ui::Button> _btn_quxiao;

protected:
    // Makes the art, adds it and wraps its widgets.
    GuildListRow();
    // Names the row "guild_<bid>" and shows the guild; the name and the
    // leader are other players' texts, shown plain as typed.
    void showGuild(std::int32_t bid, const std::string& name, std::int32_t level, const std::string& leader,
                   std::int32_t members, std::int32_t emblem);
};

// A guild of the list, named "guild_<id>": view, apply or withdraw.
class Item_LiebiaoPanel : public GuildListRow {
public:
    Item_LiebiaoPanel();
    ~Item_LiebiaoPanel() override;

    // A std::shared_ptr<gamevo::BanghuiliebiaoVO>.
    void loadData(const std::any& row) override;
    void destory() override;

    const std::shared_ptr<gamevo::BanghuiliebiaoVO>& guild() const { return data_; }

private:
    void onChakan(rt::Event& event);
    // Enabled or not, the same check: its refusal floats.
    void onShenqing(rt::Event& event);
    void onQuxiao(rt::Event& event);

    std::shared_ptr<gamevo::BanghuiliebiaoVO> data_;
};

class BanghuiShenqingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuiShenqingMain";

    // The parameter "dongfu_rukou" (from the home's cell: the list is in the
    // store already) or none.
    explicit BanghuiShenqingWindow(ui::WindowParams params = {});
    ~BanghuiShenqingWindow() override;

    // The entry mark the window was opened with, if any.
    std::optional<std::string> entry() const;
    // Shows the guilds in this order; a member sees no create button and the
    // search strip centred.
    void showList(const std::vector<std::shared_ptr<gamevo::BanghuiliebiaoVO>>& guilds, bool member);
    // The row of a guild while shown, else null.
    std::shared_ptr<Item_LiebiaoPanel> rowOf(std::int32_t bid) const;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_chuangjianbanghui;
    std::shared_ptr<ui::Button> _btn_fasong;
    std::shared_ptr<ui::InputField> _fnt_shuru;
    std::shared_ptr<rt::MovieClip> _mc_liaotian;
    std::shared_ptr<ui::Position> _pos_TabLiebiaoMask;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    double stripX_ = 0;
    double width_ = 0;
};

class BanghuiChuangjianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuiChuangjian";
    static constexpr int MaxIconNum = 4;
    static constexpr int MaxNameNum = 7;

    explicit BanghuiChuangjianWindow(ui::WindowParams params = {});
    ~BanghuiChuangjianWindow() override;
    void destory() override;

    // Marks the slot of the emblem type N (frame 2), the others frame 1.
    void markIcon(int type);

    std::shared_ptr<ui::FontField> _fnt_iconxuanze;
    std::shared_ptr<ui::FontField> _fnt_banghuiqiming;
    std::shared_ptr<ui::FontField> _fnt_tiaojianxuqiu;
    std::shared_ptr<ui::InputField> _fnt_shuru_banghuiming;
    std::array<std::shared_ptr<ui::FontField>, 3> _fnt_xuqiu;
    std::array<std::shared_ptr<rt::MovieClip>, 3> _mc_queren;
    std::array<std::shared_ptr<rt::MovieClip>, MaxIconNum> _mc_icon;
    std::array<std::shared_ptr<ui::Position>, MaxIconNum> _pos_banghui;
    std::shared_ptr<ui::Button> _btn_chuangjian;
    std::shared_ptr<ui::Button> _btn_close;
};

class BanghuiChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuiShenqing";

    // The guild id as the parameter (0 without one).
    explicit BanghuiChakanWindow(ui::WindowParams params = {});
    ~BanghuiChakanWindow() override;
    void destory() override;

    // Opens the details of the guild.
    static void openFor(std::int32_t bid);
    std::int32_t bid() const { return bid_; }

    std::shared_ptr<ui::FontField> _fnt_BanghuiName;
    std::shared_ptr<ui::FontField> _fnt_banghuidengji;
    std::shared_ptr<ui::FontField> _fnt_bangzhu;
    std::shared_ptr<ui::FontField> _fnt_bangpairenshuText;
    std::shared_ptr<ui::ProgressManager> _fnt_bangpairenshu;
    std::shared_ptr<ui::Position> _pos_banghui_icon;
    std::shared_ptr<ui::FontField> _fnt_banghuixuanyan_value;
    std::shared_ptr<ui::FontField> _fnt_chuangjiantime;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::Button> _btn_close;

private:
    std::int32_t bid_ = 0;
};

// Adds the guild windows to the shared operations' window links.
void installGuildJoinWindows();

}  // namespace view
