// A row of the deploy choice ("ItemChooseChuzhen"): one card's name,
// portrait (which opens the card details), element icon, the stat formula's
// four stats, the deployed text, and the choose button, which asks first
// when the opener's check calls the card deployed.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "runtime/DisplayFwd.h"
#include "ui/IGridItem.h"
#include "view/meiren/ChooseCardItems.h"

namespace view {

class Item_ChooseChuzhen_MeirenScene : public Item_ChooseCard {
public:
    static constexpr const char* DeployedText = "美人正在出阵中";
    static constexpr const char* SwapAsk = "正在出阵中，确定调换嘛？";

    ~Item_ChooseChuzhen_MeirenScene() override;
    static ui::GridItemClass cellClass();
    std::string itemClassName() const override;
    void destory() override;

    std::shared_ptr<rt::TextField> _fnt_meili;

protected:
    void initModule() override;
    void setShow() override;
    void onChoose(rt::Event& event) override;
};

}  // namespace view
