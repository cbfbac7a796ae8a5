/*
 * Draws one row of the card list and opens a window for its card. The card arrives through
 * loadData() and is read back from m_data both when the row is painted and when a button is
 * clicked. Names and the level cap come from the card's table row, stats and element from its own
 * record, and the deployed mark from the line-up model. The portrait leads to the details window
 * and the view button to ChakanWindow.
 */
#include "view/meiren/Item_Chakan_MeirenScene.h"

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "global/HeldNumber.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

Item_Chakan_MeirenScene::~Item_Chakan_MeirenScene() = default;

// Pairs a class name taken from the type with a factory, so that a grid can create rows without
// knowing this class.
ui::GridItemClass Item_Chakan_MeirenScene::cellClass() {
    return {ui::gridClassName(typeid(Item_Chakan_MeirenScene)), [] {
                return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_Chakan_MeirenScene>());
            }};
}

std::string Item_Chakan_MeirenScene::itemClassName() const {
    return "ItemChakan";
}

void Item_Chakan_MeirenScene::initModule() {
    const auto& art = *m_mc;
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(art, "fnt_lv");
    // No clip is given as the first argument, so the level progress shows through the text field
    // alone.
    _prg_lv = std::make_shared<ui::ProgressManager>(nullptr, ui::FontField::create(_fnt_lv));
    _fnt_gongji = ui::artChild<rt::TextField>(art, "fnt_gongji");
    _fnt_fangyu = ui::artChild<rt::TextField>(art, "fnt_fangyu");
    _fnt_sudu = ui::artChild<rt::TextField>(art, "fnt_sudu");
    _fnt_xueliang = ui::artChild<rt::TextField>(art, "fnt_xueliang");
    _pos_touxiang = ui::Position::wrap(*ui::artChild(art, "pos_touxiang"));
    _pos_wuxing = ui::Position::wrap(*ui::artChild(art, "pos_wuxing"));
    _mc_yichuzhen = ui::artChild<rt::MovieClip>(art, "mc_yichuzhen");
    _btn_chakan = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_chakan"));
}

void Item_Chakan_MeirenScene::registerEvent() {
    // The portrait is a button: its click bubbles to the place.
    addTargetEvent(*_pos_touxiang, core::QorEvent::BUTTON_CLICK, &Item_Chakan_MeirenScene::onPortrait);
    addTargetEvent(*_btn_chakan->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Chakan_MeirenScene::onChakan);
}

void Item_Chakan_MeirenScene::loadData(const std::any& card) {
    setData(card);
}

void Item_Chakan_MeirenScene::setShow() {
    // Data of another type, an empty card pointer or a row already destroyed ends the painting
    // here. The handlers below repeat the first two tests because a click can come while the row
    // holds no card.
    const auto* held = std::any_cast<std::shared_ptr<models::CardData>>(&m_data);
    if (!held || !*held || !_fnt_name) return;
    const models::CardData& card = **held;
    // Named by its card, so a player's road can find the row.
    setName("item_chakan_" + std::to_string(global::heldInt64(card.cid)));
    // The table row and the card's record can each be missing, so they are tested separately
    // below.
    const auto row = card.cardXml();
    const auto& rec = card.cardVo;
    _fnt_name->setText(row ? row->name : std::string());
    // The cap goes in before the level, so a reused row does not set the new level against the
    // former card's cap. Level 12 of a card with lv_max 40 is given as 40, then 12.
    _prg_lv->setDevider(row ? row->lv_max : 0);
    _prg_lv->setProgress(card.level());
    // Each painting puts a new portrait button into the same position. The listener sits on the
    // position, so it need not be attached again.
    if (row) _pos_touxiang->fillWithObject(TouxiangButton::create(*row));
    if (rec) {
        // The stats are worked out from level, the three worn pieces and the element, so a change
        // in any of these shows at the next painting.
        const models::CardProperty stats = models::CardModel::ComputeCardProperty(
            card.xid, rec->level(), rec->wuqiId(), rec->yishanId(), rec->shoushiId(), rec->wuxing());
        // The cast cuts any fraction instead of rounding: 120.9 would read 120.
        _fnt_gongji->setText(std::to_string(static_cast<std::int32_t>(stats.attack)));
        _fnt_fangyu->setText(std::to_string(static_cast<std::int32_t>(stats.defense)));
        _fnt_sudu->setText(std::to_string(static_cast<std::int32_t>(stats.speed)));
        _fnt_xueliang->setText(std::to_string(static_cast<std::int32_t>(stats.blood)));
        // An element without a table entry empties the icon, or a reused row would keep the former
        // card's.
        if (const auto element = xmldata::XMLDataManager::getWuxingById(rec->wuxing()))
            _pos_wuxing->fillWithBitmapByClassName(element->image);
        else
            _pos_wuxing->fillWithObject(nullptr);
    }
    auto* lineUp = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    // Without a line-up model the mark is hidden, as for a card that is not deployed.
    _mc_yichuzhen->setVisible(lineUp && lineUp->checkCardChuzhenStatus(card));
}

void Item_Chakan_MeirenScene::onPortrait(rt::Event&) {
    // The card is looked up at the click and not bound when the listener is added, so a reused row
    // opens the card it shows now.
    const auto* held = std::any_cast<std::shared_ptr<models::CardData>>(&m_data);
    if (!held || !*held) return;
    ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(*held))->open();
}

void Item_Chakan_MeirenScene::onChakan(rt::Event&) {
    const auto* held = std::any_cast<std::shared_ptr<models::CardData>>(&m_data);
    if (!held || !*held) return;
    // The card pointer itself is the window's whole param, not an entry under a key.
    ui::WindowManager::getWindowByClass<ChakanWindow>(ui::WindowParams::whole(*held))->open();
}

void Item_Chakan_MeirenScene::destory() {
    if (_btn_chakan) _btn_chakan->destory();
    _btn_chakan.reset();
    // The progress writes into the level field, so it is destroyed before that field's reference
    // is dropped.
    if (_prg_lv) _prg_lv->destory();
    _prg_lv.reset();
    // Positions are destroyed and then dropped, while the text fields and the mark below are
    // references into the art and are just released.
    for (auto* pos : {&_pos_touxiang, &_pos_wuxing}) {
        if (*pos) (*pos)->destory();
        pos->reset();
    }
    _fnt_name.reset();
    _fnt_lv.reset();
    _fnt_gongji.reset();
    _fnt_fangyu.reset();
    _fnt_sudu.reset();
    _fnt_xueliang.reset();
    _mc_yichuzhen.reset();
    ui::Base_Item::destory();
}

}  // namespace view
