// Two guild buildings' windows. The hall (GonghuidatingWindow, rows
// Item_Gonghuidating, one per donation kind) shows the hall's figures, the
// purse and the donation log, and donates once a day. The temple
// (GuangongdianWindow) worships once a day inside the daily window; a
// worship opens its reward (GuangongRewardHuodeWindow), and the preview
// (GuangongRewardChakanWindow, rows Item_GuangongRewardChakan) lists every
// level's reward.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/DisplayFwd.h"
#include "ui/Base_Item.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace xmldata {
struct Node_banghui_guangong_reward;
struct Node_banghui_juanxian;
}  // namespace xmldata

namespace view {

// A donation kind ("banghui_jianshe_item"), named "juanxian_<id>".
class Item_Gonghuidating : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "banghui_jianshe_item";

    Item_Gonghuidating();
    ~Item_Gonghuidating() override;
    // A std::shared_ptr<const xmldata::Node_banghui_juanxian>; the button
    // follows the day's donation.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_jianshe_title;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::Position> _pos_cost_icon;
    std::shared_ptr<ui::FontField> _fnt_jianshe_desc1;
    std::shared_ptr<ui::FontField> _fnt_jianshe_desc2;
    std::shared_ptr<ui::Button> _btn_jianshe;

private:
    // Enabled or not, the same checks.
    void onJianshe(rt::Event& event);
    std::shared_ptr<const xmldata::Node_banghui_juanxian> kind_;
};

class GonghuidatingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuidating";

    explicit GonghuidatingWindow(ui::WindowParams params = {});
    ~GonghuidatingWindow() override;
    void destory() override;

    // The shown row of a donation kind, else null.
    std::shared_ptr<Item_Gonghuidating> rowOf(std::int32_t id) const;

    std::shared_ptr<rt::MovieClip> _banghui_juntuandating;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_jianshedu;
    std::shared_ptr<ui::FontField> _fnt_shengjiexp;
    std::shared_ptr<ui::FontField> _fnt_zongganxian;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_cash;
    std::shared_ptr<ui::Position> _pos_jianshe_item;
    std::shared_ptr<ui::ScrollController> _scroll;
    std::shared_ptr<ui::FontField> _fnt_juanxianjilu;
    std::shared_ptr<ui::Button> _btn_close;
};

class MDI_Gonghuidating : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Gonghuidating>& d);
    void initialize(const std::any& data) override;

    // The six texts, every row again, and the log.
    void refresh();
    // The six texts alone.
    void fillTexts();

    GonghuidatingWindow* view = nullptr;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onUser();
    void onClose(rt::Event& event);
};

class GuangongdianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "window_guangongdian";

    explicit GuangongdianWindow(ui::WindowParams params = {});
    ~GuangongdianWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_jiangliyulan;
    std::shared_ptr<ui::Button> _btn_canbai;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_jianshedu;
    std::shared_ptr<ui::FontField> _fnt_shengjiexp;
    std::shared_ptr<ui::FontField> _fnt_fenshu;
    std::shared_ptr<ui::FontField> _fnt_costgongxian;
    std::shared_ptr<ui::FontField> _fnt_zongganxian;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_cash;
    std::shared_ptr<ui::FontField> _fnt_canbai_time;
};

class MDI_Guangongdian : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Guangongdian>& d);
    void initialize(const std::any& data) override;

    // The temple's texts and the worship button; the purse.
    void fillTemple();
    void fillPurse();

    GuangongdianWindow* view = nullptr;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onCanbai(rt::Event& event);
    void onPreview(rt::Event& event);
    void onClose(rt::Event& event);
};

// The reward tiles of a temple level: coins into the first place, prestige
// into the second.
void showTempleReward(ui::Position& coins, ui::Position& prestige,
                      const xmldata::Node_banghui_guangong_reward& row);

class GuangongRewardHuodeWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "window_guangongreward_huode";

    explicit GuangongRewardHuodeWindow(ui::WindowParams params = {});
    ~GuangongRewardHuodeWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_sure;
    std::shared_ptr<ui::FontField> _fnt_tili;
    std::shared_ptr<ui::Position> _pos_item1;
    std::shared_ptr<ui::Position> _pos_item2;
};

class MDI_GuangongRewardHuode : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_GuangongRewardHuode>& d);
    void initialize(const std::any& data) override;

    GuangongRewardHuodeWindow* view = nullptr;

private:
    void onClose(rt::Event& event);
};

// A level's reward in the preview ("item_guangong_reward").
class Item_GuangongRewardChakan : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "item_guangong_reward";

    Item_GuangongRewardChakan();
    ~Item_GuangongRewardChakan() override;
    static ui::GridItemClass cellClass();
    std::string itemClassName() const override;
    // A std::shared_ptr<const xmldata::Node_banghui_guangong_reward>.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_lv_jiangli;
    std::shared_ptr<ui::FontField> _fnt_tili;
    std::shared_ptr<ui::Position> _pos_item1;
    std::shared_ptr<ui::Position> _pos_item2;

protected:
    void initModule() override;
    void setShow() override;
};

class GuangongRewardChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "window_guangongreward_chakan";

    explicit GuangongRewardChakanWindow(ui::WindowParams params = {});
    ~GuangongRewardChakanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_itemreward;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class MDI_GuangongRewardChakan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_GuangongRewardChakan>& d);
    void initialize(const std::any& data) override;

    GuangongRewardChakanWindow* view = nullptr;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
