// The travelling merchant's exchange window ("WindowXiyufushang"): his line
// (a new one per tap), the exchange rows, the fill-ups left and the time
// until he leaves; and its row ("ItemGoodsExchange"): the collection item
// and the reward with their counts, the fill-up price, fill-up and exchange.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "runtime/DisplayFwd.h"
#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace models {
class ShoujiItemData;
}

namespace view {

class ShoujiDuihuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowXiyufushang";

    explicit ShoujiDuihuanWindow(ui::WindowParams params = {});
    ~ShoujiDuihuanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_talk;
    std::shared_ptr<ui::Position> _pos_duihuan_item;
    std::shared_ptr<ui::FontField> _fnt_buqi_num;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::ScrollControllerMax> _scr_duihuan;
};

class Item_shoujiDuihuan : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemGoodsExchange";

    Item_shoujiDuihuan();
    ~Item_shoujiDuihuan() override;

    std::string itemClassName() const override { return ART_CLASS; }
    // A std::shared_ptr<models::ShoujiItemData>; builds the art on the first load.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

    // The two actions' checks, then their requests.
    void tapBuqi();
    void tapExchange();

    std::shared_ptr<ui::Button> _btn_buqi;
    std::shared_ptr<ui::Button> _btn_exchange;
    std::shared_ptr<ui::FontField> _fnt_cost_num;
    std::shared_ptr<ui::FontField> _fnt_exchange_name;
    std::shared_ptr<ui::FontField> _fnt_exchange_num;
    std::shared_ptr<ui::FontField> _fnt_inexchange_name;
    std::shared_ptr<ui::FontField> _fnt_inexchange_num;
    std::shared_ptr<ui::Position> _pos_1;
    std::shared_ptr<ui::Position> _pos_2;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onBuqi(rt::Event& e);
    void onExchange(rt::Event& e);

    std::shared_ptr<models::ShoujiItemData> row_;
    bool built_ = false;
};

}  // namespace view
