// The heroine scene's evolve and level-up tabs, shown as a titled page that
// keeps its main card until the card features fill them.
#pragma once

#include <memory>
#include <string>

#include "ui/Panel_Base.h"

namespace models {
class CardData;
}

namespace view {

class TitledCardPanel : public ui::Panel_Base {
public:
    std::string panelClassName() const override;
    // Keeps the card as the tab's main card.
    virtual void setMainCardData(std::shared_ptr<models::CardData> card);
    const std::shared_ptr<models::CardData>& mainCardData() const { return mainCard_; }
    void clear() override;

protected:
    virtual std::string title() const = 0;
    void initModule() override;

private:
    std::shared_ptr<models::CardData> mainCard_;
};

class Panel_Jinhua_MeirenScene : public TitledCardPanel {
protected:
    std::string title() const override;
};

class Panel_Shengji_MeirenScene : public TitledCardPanel {
protected:
    std::string title() const override;
};

}  // namespace view
