// A row of the deploy choice ("ItemChooseChuzhen"): one card's name,
// portrait (which opens the card details), element icon, the stat formula's
// four stats, the deployed text, and the choose button, which asks first
// when the opener's check calls the card deployed.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
}  // namespace ui
namespace models {
class CardData;
}

namespace view {

class Item_ChooseChuzhen_MeirenScene : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* DeployedText = "美人正在出阵中";
    static constexpr const char* SwapAsk = "正在出阵中，确定调换嘛？";

    ~Item_ChooseChuzhen_MeirenScene() override;

    static ui::GridItemClass cellClass();

    std::string itemClassName() const override;
    // A std::shared_ptr<models::CardData>.
    void loadData(const std::any& card) override;
    void destory() override;

    std::shared_ptr<models::CardData> card() const;

    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_gongji;
    std::shared_ptr<rt::TextField> _fnt_fangyu;
    std::shared_ptr<rt::TextField> _fnt_sudu;
    std::shared_ptr<rt::TextField> _fnt_xueliang;
    std::shared_ptr<rt::TextField> _fnt_meili;
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::Position> _pos_wuxing;
    std::shared_ptr<ui::Button> _btn_choose;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onPortrait(rt::Event& event);
    void onChoose(rt::Event& event);
};

}  // namespace view
