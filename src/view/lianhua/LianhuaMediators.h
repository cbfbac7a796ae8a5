// The furnace's mediators: MDI_Lianhua shows the tab of the params and
// builds a fresh panel on each switch; MDI_ChooseLianhua lists, once, the
// owned cards that may be melted (souls above 0, not in the line-up, fewer
// stars and then lower levels first) and hands the chosen one back. Its rows
// are Item_ChooseLianhua_Meiren ("ItemChooseLianhua").
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/_ItemBase.h"
#include "view/lianhua/LianhuaWindows.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
class ToggleController;
}  // namespace ui
namespace models {
class CardData;
class CardModel;
class ChuzhenModel;
}  // namespace models

namespace view {

class Panel_Card_LianhuaWindow;
class Panel_Suipian_LianhuaWindow;
class TouxiangButton;

class MDI_Lianhua : public lightmvc::Mediator {
public:
    static constexpr int Label_Card = 0;
    static constexpr int Label_Suipian = 1;

    static void declareInjections(lightmvc::InjectDecl<MDI_Lianhua>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Shows the tab with a new panel; the tab on show already does nothing.
    void showTab(int tab);
    int currentTab() const { return tab_; }
    const std::shared_ptr<Panel_Card_LianhuaWindow>& cardPanel() const { return card_; }
    const std::shared_ptr<Panel_Suipian_LianhuaWindow>& suipianPanel() const { return suipian_; }

    LianhuaWindow* lianhuaWindow = nullptr;

private:
    void dropPanels();

    int tab_ = -1;
    std::shared_ptr<ui::ToggleController> tabs_;
    std::shared_ptr<Panel_Card_LianhuaWindow> card_;
    std::shared_ptr<Panel_Suipian_LianhuaWindow> suipian_;
};

class MDI_ChooseLianhua : public lightmvc::Mediator {
public:
    using CardList = std::vector<std::shared_ptr<models::CardData>>;

    static void declareInjections(lightmvc::InjectDecl<MDI_ChooseLianhua>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The cards offered: souls above 0, not in the line-up, by star x 100 +
    // level ascending; equal keys keep the given order.
    static CardList chooserCards(const CardList& owned, models::ChuzhenModel& lineUp);
    // Hands the card to the opener's callback and closes the chooser.
    void chooseCallBack(const std::shared_ptr<models::CardData>& card);
    const CardList& cards() const { return cards_; }

    ChooseLianhuaWindow* chooseLianhuaWindow = nullptr;
    models::CardModel* cardModel = nullptr;
    models::ChuzhenModel* chuzhenModel = nullptr;

private:
    ChooseLianhuaWindow::ChooseCallback callback_;
    CardList cards_;
};

class Item_ChooseLianhua_Meiren : public ui::_ItemBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemChooseLianhua";

    Item_ChooseLianhua_Meiren();
    ~Item_ChooseLianhua_Meiren() override;

    // A std::shared_ptr<models::CardData>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return data_; }
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::FontField> _fnt_hun;
    std::shared_ptr<ui::FontField> _fnt_gongji;
    std::shared_ptr<ui::FontField> _fnt_fangyu;
    std::shared_ptr<ui::FontField> _fnt_sudu;
    std::shared_ptr<ui::FontField> _fnt_xueliang;
    std::shared_ptr<ui::Position> _pos_wuxing;
    std::shared_ptr<ui::Button> _btn_choose;

private:
    std::shared_ptr<models::CardData> card() const;
    void onChoose(rt::Event& event);
    void onPortrait(rt::Event& event);

    std::shared_ptr<TouxiangButton> portrait_;
    std::any data_;
};

}  // namespace view
