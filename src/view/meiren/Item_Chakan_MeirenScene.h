// A row of the view tab ("ItemChakan"): one owned card's name, level over its
// cap, portrait button, the stat formula's four stats, its element icon and
// the deployed mark. The portrait opens the card details, the view button
// the card view window, each with the row's card.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class Event;
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
class ProgressManager;
}  // namespace ui

namespace view {

class TouxiangButton;

class Item_Chakan_MeirenScene : public ui::Base_Item, public ui::IGridItem {
public:
    ~Item_Chakan_MeirenScene() override;

    // The row class the list is given: built rows.
    static ui::GridItemClass cellClass();

    std::string itemClassName() const override;
    // A std::shared_ptr<models::CardData>.
    void loadData(const std::any& card) override;
    void destory() override;

    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_gongji;
    std::shared_ptr<rt::TextField> _fnt_fangyu;
    std::shared_ptr<rt::TextField> _fnt_sudu;
    std::shared_ptr<rt::TextField> _fnt_xueliang;
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::Position> _pos_wuxing;
    std::shared_ptr<rt::MovieClip> _mc_yichuzhen;
    std::shared_ptr<ui::Button> _btn_chakan;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onPortrait(rt::Event& event);
    void onChakan(rt::Event& event);

    std::shared_ptr<ui::ProgressManager> _prg_lv;
};

}  // namespace view
