// The growth plan's window ("WindowJihua"): the price, the total pay-back,
// buy, recharge, close and the plan rows; and its row ("ItemJihua"): the
// picture, name and description and the claim button, which runs the claim
// checks and opens the reward window with the row's cash when its claim is
// answered.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/DisplayFwd.h"
#include "ui/Base_Item.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace models {
class GrowthPlanData;
}

namespace view {

class GrowthPlanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowJihua";

    explicit GrowthPlanWindow(ui::WindowParams params = {});
    ~GrowthPlanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_chongzhi;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_goumai;
    std::shared_ptr<ui::FontField> _fnt_cash;
    std::shared_ptr<ui::FontField> _fnt_fanhuan_cash;
    std::shared_ptr<ui::Position> _pos_scroll_jihua;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class Item_GrowthPlanWindow : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemJihua";

    Item_GrowthPlanWindow();
    ~Item_GrowthPlanWindow() override;

    std::string itemClassName() const override { return ART_CLASS; }
    // A std::shared_ptr<models::GrowthPlanData>; builds the art on the first load.
    void loadData(const std::any& row) override;
    void destory() override;

    // The claim checks, then the request.
    void tapLingqu();

    const std::shared_ptr<models::GrowthPlanData>& plan() const { return data_; }
    std::shared_ptr<ui::Position> _pos_image;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Button> _btn_lingqu;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onLingqu(rt::Event& e);
    void onReply(const std::string& handler, std::int32_t code);
    void stopListening();

    std::shared_ptr<models::GrowthPlanData> data_;
    bool built_ = false;
    bool listening_ = false;
};

}  // namespace view
