// The two event pages always in the hub. The stamina page
// ("ItemHuodongTili") shows the claim's stamina and the two windows, enables
// each claim button exactly while its window allows a claim, and explains a
// refusal on a tap. The worship page ("ItemHuodongCanbai") shows the current
// worship row's prize and text, the days counted and whether today's worship
// is still open; it answers the worship reply with the reward window or a
// text. Both refresh on every server second and stop listening when destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "view/huodong/IHuodongItem.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui

namespace view {

class Item_HuodongTili_HuodongWindow : public ui::Base_Item {
public:
    Item_HuodongTili_HuodongWindow();
    ~Item_HuodongTili_HuodongWindow() override;

    std::string itemClassName() const override { return "ItemHuodongTili"; }
    void destory() override;

    // Texts and buttons from the model and the clock.
    void refresh();
    // A tap on the claim button of window 1 or 2, enabled or not.
    void tapLingqu(int window);

    const std::shared_ptr<ui::Button>& lingqu1() const { return _btn_lingqu1; }
    const std::shared_ptr<ui::Button>& lingqu2() const { return _btn_lingqu2; }
    const std::shared_ptr<ui::FontField>& tiliText() const { return _fnt_tili; }
    const std::shared_ptr<ui::FontField>& time1Text() const { return _fnt_time1; }
    const std::shared_ptr<ui::FontField>& time2Text() const { return _fnt_time2; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onSecond();
    void onMessage(const std::string& handler);
    void onLingqu1(rt::Event& e);
    void onLingqu2(rt::Event& e);
    void stopListening();

    std::shared_ptr<ui::Button> _btn_lingqu1;
    std::shared_ptr<ui::Button> _btn_lingqu2;
    std::shared_ptr<ui::FontField> _fnt_tili;
    std::shared_ptr<ui::FontField> _fnt_time1;
    std::shared_ptr<ui::FontField> _fnt_time2;
    bool listening_ = false;
};

class Item_Huodong_CanbaiWindow : public ui::Base_Item {
public:
    Item_Huodong_CanbaiWindow();
    ~Item_Huodong_CanbaiWindow() override;

    std::string itemClassName() const override { return "ItemHuodongCanbai"; }
    void destory() override;

    // The prize icon and the row's text, then refresh.
    void fullShow();
    // The days counted and whether the worship button is enabled.
    void refresh();

    const std::shared_ptr<ui::FontField>& descText() const { return _fnt_desc; }
    const std::shared_ptr<ui::FontField>& timeText() const { return _btn_time; }
    const std::shared_ptr<ui::Position>& itemPlace() const { return _pos_item_image; }
    const std::shared_ptr<ui::Button>& chongxing() const { return _btn_chongxing; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onSecond();
    void onReply(const std::string& handler, std::int32_t code);
    void onChongxing(rt::Event& e);
    void onChongxingDisabled(rt::Event& e);
    void stopListening();

    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _btn_time;
    std::shared_ptr<ui::Position> _pos_item_image;
    std::shared_ptr<ui::Button> _btn_chongxing;
    std::int32_t loggedMissingRow_ = -1;
    bool listening_ = false;
};

// The hub's pages of the two types.
using Item_New_Tili = HuodongItemType<Item_HuodongTili_HuodongWindow>;
using Item_New_Canbai = HuodongItemType<Item_Huodong_CanbaiWindow>;

}  // namespace view
