/*
 * Gives both tabs one shared page and leaves just the title to each subclass, passed through the
 * language lookup.
 */
#include "view/meiren/GrowthPanels.h"

#include "global/Util.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace view {

std::string TitledCardPanel::panelClassName() const {
    return "MeirenPage";
}

void TitledCardPanel::initModule() {
    // A page without this field simply stays untitled.
    if (auto field = m_panelMaterial->getChildByName<rt::TextField>("fnt_title"))
        field->setText(global::Util::getLanguage(title()));
}

void TitledCardPanel::setMainCardData(std::shared_ptr<models::CardData> card) {
    mainCard_ = std::move(card);
}

void TitledCardPanel::clear() {
    // After this mainCardData() is null until a new card is set.
    mainCard_.reset();
    Panel_Base::clear();
}

std::string Panel_Jinhua_MeirenScene::title() const {
    return "进化";
}

std::string Panel_Shengji_MeirenScene::title() const {
    return "升级";
}

}  // namespace view
