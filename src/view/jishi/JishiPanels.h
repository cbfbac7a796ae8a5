// The market's four tab panels and their rows. The item shop
// (Panel_Daoju_JishiScene, "SceneDaoju") and the gift-pack shop
// (Panel_Libao_JishiScene, "SceneLibao") list Item_Jishi_JishiScene rows
// ("ItemJishi") that check, confirm and send a purchase and fly the bought
// item home; the gift-pack shop uses a bought VIP pack at once and shows its
// rewards. The group buy (Panel_Tuangou_JishiScene, "SceneTuangou") shows the
// timed offer with its countdown and fetches the next one once it is past.
// The points shop (Panel_Jifenshangcheng_JishiScene, "SceneJifenshangcheng")
// lists every points good as Item_JifenshangchengPanel rows.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "gamevo/GameVOManager.h"
#include "models/ItemData.h"
#include "models/TuangouModel.h"
#include "ui/IGridItem.h"
#include "ui/Panel_Base.h"
#include "ui/_ItemBase.h"

namespace rt {
class DelayedCall;
class DisplayObject;
class Event;
}  // namespace rt
namespace msg {
struct VossaC2SProto;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollController;
}  // namespace ui
namespace xmldata {
struct Node_huodong_jifenshangcheng;
struct Node_tuangou;
}  // namespace xmldata

namespace view {

// One shop entry (a models::ItemData), named "item_jishi_<item id>".
class Item_Jishi_JishiScene : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemJishi";

    Item_Jishi_JishiScene();
    ~Item_Jishi_JishiScene() override;
    void loadData(const std::any& row) override;
    void destory() override;

    const models::ItemData* entry() const;
    // The buy button's work: the VIP level, the price check, the confirm.
    void buy();

    std::shared_ptr<ui::Button> _btn_goumai;
    std::shared_ptr<ui::FontField> _fnt_cost_cash;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::Position> _pos_price_type;

private:
    void onBuy(rt::Event& event);
    void onBought(const models::ItemData& bought);
    void stopListening();

    std::any data_;
    bool listening_ = false;
};

// A panel of one vertical list in its art's placeholder.
class JishiListPanel : public ui::Panel_Base {
public:
    ~JishiListPanel() override;
    void clear() override;

    const std::shared_ptr<ui::ScrollController>& list() const { return _scroll; }
    // The shown row named so, else null.
    std::shared_ptr<rt::DisplayObject> rowNamed(const std::string& name) const;

protected:
    void makeList(const std::string& placeholder, ui::GridItemClass rows);

    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class Panel_Daoju_JishiScene : public JishiListPanel {
public:
    std::string panelClassName() const override;

protected:
    void initModule() override;
    void setShow() override;
};

class Panel_Libao_JishiScene : public JishiListPanel {
public:
    ~Panel_Libao_JishiScene() override;
    std::string panelClassName() const override;
    void clear() override;

    void showList();
    // A VIP pack's use waits for its delay.
    bool usePending() const { return static_cast<bool>(useCall_); }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onMerged(std::type_index type, const gamevo::GameVOManager::TouchedList& touched);
    void onMessageMax(const std::string& handler, const msg::VossaC2SProto& request);
    void stopListening();

    std::shared_ptr<rt::DelayedCall> useCall_;
    bool listening_ = false;
};

class Panel_Tuangou_JishiScene : public ui::Panel_Base {
public:
    // The same past refresh time is asked for again only this much server time later.
    static constexpr double RetryMs = 60 * 1000;

    ~Panel_Tuangou_JishiScene() override;
    std::string panelClassName() const override;
    void clear() override;

    // One second's work: the countdown, the button, the fetch once past.
    void tick();
    bool isInRefresh() const { return isInRefresh_; }
    // max(ms, 0) as hh:mm:ss of whole seconds, each part at least two digits.
    static std::string timeText(double ms);

    std::shared_ptr<ui::Button> _btn_lijiqianggou;
    std::shared_ptr<ui::FontField> _fnt_cost_yuanjia;
    std::shared_ptr<ui::FontField> _fnt_cost_xianjia;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::Position> _pos_item_image;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void readRows();
    void draw();
    void onBuy(rt::Event& event);
    void onMessage(const std::string& handler);
    void stopListening();

    bool isInRefresh_ = false;
    bool listening_ = false;
    std::shared_ptr<const xmldata::Node_tuangou> goods_;
    models::TuangouModel::Original original_;
    double askedTime_ = 0;
    double askedAt_ = 0;
    bool asked_ = false;
};

// One points good (a Node_huodong_jifenshangcheng), named "item_jifen_<id>".
class Item_JifenshangchengPanel : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemJishi";

    Item_JifenshangchengPanel();
    ~Item_JifenshangchengPanel() override;
    void loadData(const std::any& row) override;
    void destory() override;

    void buy();
    // The image that flies after a purchase; null for goods without one.
    std::shared_ptr<rt::DisplayObject> flyingImage() const;

    std::shared_ptr<ui::Button> _btn_goumai;
    std::shared_ptr<ui::FontField> _fnt_cost_cash;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::Position> _pos_price_type;

private:
    void onBuy(rt::Event& event);
    void onPortrait(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
    void stopListening();

    std::shared_ptr<const xmldata::Node_huodong_jifenshangcheng> row_;
    std::shared_ptr<rt::DisplayObject> portrait_;
    bool listening_ = false;
};

class Panel_Jifenshangcheng_JishiScene : public JishiListPanel {
public:
    ~Panel_Jifenshangcheng_JishiScene() override;
    std::string panelClassName() const override;
    void clear() override;

    void showJifen();

    std::shared_ptr<ui::FontField> _fnt_jifen;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_price_type;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void stopListening();
    bool listening_ = false;
};

}  // namespace view
