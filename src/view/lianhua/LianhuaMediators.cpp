/*
 * Drives the furnace window, its card chooser and the chooser's rows. The furnace mediator keeps
 * at most one panel in the window's scene and builds a new one on each change of tab. The chooser
 * mediator takes the opener's callback from the window's params, then filters, sorts and lists the
 * owned cards once. A row's click finds that mediator through the injector, which runs the
 * callback and closes the window. Rows and mediators hold listeners, panels and callbacks that
 * their destory() or destroy() must let go before the base class ends them.
 */
#include "view/lianhua/LianhuaMediators.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/ToggleController.h"
#include "ui/ViewBuild.h"
#include "view/common/FeatureLinks.h"
#include "view/common/TouxiangButton.h"
#include "view/lianhua/LianhuaPanels.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

using ui::art::release;

// ---- furnace

void MDI_Lianhua::declareInjections(lightmvc::InjectDecl<MDI_Lianhua>& d) {
    d.field("lianhuaWindow", &MDI_Lianhua::lianhuaWindow);
}

void MDI_Lianhua::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = lianhuaWindow;
    if (!window) return;
    tabs_ = std::make_shared<ui::ToggleController>();
    // The group runs its function from a copy: a tab switch may go on safely.
    tabs_->registerToggle(window->_btn_lianhua, [this](auto&&...) { showTab(Label_Card); });
    tabs_->registerToggle(window->_btn_suipian, [this](auto&&...) { showTab(Label_Suipian); });
    // Any first tab other than Label_Suipian falls back to the card tab.
    showTab(window->firstTab() == Label_Suipian ? Label_Suipian : Label_Card);
}

void MDI_Lianhua::showTab(int tab) {
    auto* window = lianhuaWindow;
    // The tab number alone is not enough: the call is skipped only if a panel is really there, so
    // a tab whose panel was dropped can be built again.
    if (!window || (tab == tab_ && (card_ || suipian_))) return;
    // The old panel goes first, so the two panels never listen to the shared signals at the same
    // time.
    dropPanels();
    tab_ = tab;
    if (tab == Label_Suipian) {
        suipian_ = ui::newView<Panel_Suipian_LianhuaWindow>();
        window->_pos_scene->fillWithObject(suipian_, false);
        tabs_->changeBtnStatus(*window->_btn_suipian);
    } else {
        card_ = ui::newView<Panel_Card_LianhuaWindow>();
        window->_pos_scene->fillWithObject(card_, false);
        // Marked here because the first showTab() comes from initialize() and not from a click on
        // a tab button.
        tabs_->changeBtnStatus(*window->_btn_lianhua);
    }
}

void MDI_Lianhua::dropPanels() {
    if (card_) {
        // Taken off the display list before destory(), so the scene does not keep a panel whose
        // parts are gone.
        if (card_->parent()) card_->parent()->removeChild(card_);
        card_->destory();
        card_.reset();
    }
    if (suipian_) {
        if (suipian_->parent()) suipian_->parent()->removeChild(suipian_);
        suipian_->destory();
        suipian_.reset();
    }
}

void MDI_Lianhua::destroy() {
    // The panels and the tab group go while the window pointer and the injected state are still in
    // place; the base class comes last.
    dropPanels();
    if (tabs_) tabs_->destory();
    tabs_.reset();
    Mediator::destroy();
}

// ---- card chooser

void MDI_ChooseLianhua::declareInjections(lightmvc::InjectDecl<MDI_ChooseLianhua>& d) {
    d.field("chooseLianhuaWindow", &MDI_ChooseLianhua::chooseLianhuaWindow)
        .field("cardModel", &MDI_ChooseLianhua::cardModel)
        .field("chuzhenModel", &MDI_ChooseLianhua::chuzhenModel);
}

MDI_ChooseLianhua::CardList MDI_ChooseLianhua::chooserCards(const CardList& owned,
                                                            models::ChuzhenModel& lineUp) {
    struct Keyed {
        std::int64_t key;
        std::shared_ptr<models::CardData> card;
    };
    std::vector<Keyed> kept;
    for (const auto& card : owned) {
        // Entries without a card record are skipped, since both the line-up check and the level
        // below need one.
        if (!card || !card->cardVo) continue;
        const auto row = card->cardXml();
        if (!row || row->hun <= 0 || lineUp.checkCardChuzhenStatus(*card)) continue;
        // The star outweighs the level while levels differ by less than 100: star 3 at level 45
        // gives 345 and comes before star 4 at level 1 with 401.
        kept.push_back({static_cast<std::int64_t>(row->star) * 100 + card->cardVo->level(), card});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    CardList sorted;
    sorted.reserve(kept.size());
    // The cards are moved out, which leaves kept with empty pointers; it is not read again.
    for (auto& k : kept) sorted.push_back(std::move(k.card));
    return sorted;
}

void MDI_ChooseLianhua::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = chooseLianhuaWindow;
    if (!window || !cardModel || !chuzhenModel) return;
    // The callback is copied out of the params. If they hold none, the cards are still listed and
    // a choice only closes the window.
    if (const auto* held = window->_params.as<ChooseLianhuaWindow::ChooseCallback>()) callback_ = *held;
    // Worked out once per initialize(): cards gained or lost while the chooser is up do not change
    // the list.
    cards_ = chooserCards(cardModel->cardDataArray(), *chuzhenModel);
    window->_scroll->initClass(ui::GridItemMaxClass::of<Item_ChooseLianhua_Meiren>());
    std::vector<std::any> rows(cards_.begin(), cards_.end());
    window->_scroll->setData(rows);
}

void MDI_ChooseLianhua::chooseCallBack(const std::shared_ptr<models::CardData>& card) {
    // Closing ends this mediator: it stays alive to the end of the call.
    const auto keep = shared_from_this();
    // Run from a copy, because destroy() empties callback_ and could do so while the function is
    // still running. The callback comes before close(), so the opener has the card by the time the
    // window goes.
    const auto callback = callback_;
    if (callback) callback(card);
    if (chooseLianhuaWindow) chooseLianhuaWindow->close();
}

void MDI_ChooseLianhua::destroy() {
    callback_ = nullptr;
    cards_.clear();
    Mediator::destroy();
}

// ---- chooser row

Item_ChooseLianhua_Meiren::Item_ChooseLianhua_Meiren() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_name = ui::art::field(*art, "fnt_name");
    _pos_touxiang = ui::art::position(*art, "pos_touxiang");
    _fnt_hun = ui::art::field(*art, "fnt_hun");
    _fnt_gongji = ui::art::field(*art, "fnt_gongji");
    _fnt_fangyu = ui::art::field(*art, "fnt_fangyu");
    _fnt_sudu = ui::art::field(*art, "fnt_sudu");
    _fnt_xueliang = ui::art::field(*art, "fnt_xueliang");
    _pos_wuxing = ui::art::position(*art, "pos_wuxing");
    _btn_choose = ui::art::button(*art, "btn_choose");
    _btn_choose->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_ChooseLianhua_Meiren::onChoose);
}

Item_ChooseLianhua_Meiren::~Item_ChooseLianhua_Meiren() = default;

std::shared_ptr<models::CardData> Item_ChooseLianhua_Meiren::card() const {
    // The pointer form of any_cast gives null for an empty or foreign value where the reference
    // form would throw.
    const auto* held = std::any_cast<std::shared_ptr<models::CardData>>(&data_);
    return held ? *held : nullptr;
}

void Item_ChooseLianhua_Meiren::loadData(const std::any& row) {
    // Stored first, because card() on the next line reads the row from data_.
    data_ = row;
    const auto c = card();
    const auto node = c ? c->cardXml() : nullptr;
    if (!node || !c->cardVo || !_fnt_name) return;
    const auto& vo = *c->cardVo;
    // The name comes from the table id, so two owned cards of the same kind give rows with the
    // same name.
    setName("item_lianhua_" + std::to_string(node->id));
    _fnt_name->setText(node->name);
    _fnt_hun->setText(std::to_string(node->hun));
    // The four stats are computed from the level, the three equipment ids and the element of this
    // very card, so two cards of one kind can show different numbers.
    const models::CardProperty stats = models::CardModel::ComputeCardProperty(
        node->id, vo.level(), vo.wuqiId(), vo.yishanId(), vo.shoushiId(), vo.wuxing());
    _fnt_gongji->setText(std::to_string(stats.attack));
    _fnt_fangyu->setText(std::to_string(stats.defense));
    _fnt_sudu->setText(std::to_string(stats.speed));
    _fnt_xueliang->setText(std::to_string(stats.blood));
    if (const auto element = xmldata::XMLDataManager::getWuxingById(vo.wuxing()))
        _pos_wuxing->fillWithBitmapByClassName(element->image);
    else
        _pos_wuxing->fillWithObject(nullptr);
    // A row can be loaded more than once: the former portrait loses its listener before a new one
    // takes its place.
    if (portrait_)
        portrait_->removeEventListener(core::QorEvent::BUTTON_CLICK, this,
                                       &Item_ChooseLianhua_Meiren::onPortrait);
    portrait_ = TouxiangButton::create(*node, true);
    portrait_->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_ChooseLianhua_Meiren::onPortrait);
    _pos_touxiang->fillWithObject(portrait_);
}

void Item_ChooseLianhua_Meiren::onChoose(rt::Event&) {
    const auto c = card();
    if (!c) return;
    // Without a chooser mediator in the injector the click does nothing.
    if (auto* mediator = lightmvc::Context::getInjectInstance<MDI_ChooseLianhua>())
        mediator->chooseCallBack(c);
}

void Item_ChooseLianhua_Meiren::onPortrait(rt::Event& event) {
    // The portrait's click is its own, not the row's choice.
    event.stopPropagation();
    const auto c = card();
    // The link is a function that may be unset, so it is tested before the call.
    const auto& open = FeatureLinks::instance().openCardDetails;
    if (c && open) open(std::any(c));
}

void Item_ChooseLianhua_Meiren::destory() {
    // The listener goes while the portrait is still held; after the reset there would be no
    // pointer left to remove it from.
    if (portrait_)
        portrait_->removeEventListener(core::QorEvent::BUTTON_CLICK, this,
                                       &Item_ChooseLianhua_Meiren::onPortrait);
    portrait_.reset();
    release(_fnt_name);
    release(_pos_touxiang);
    release(_fnt_hun);
    release(_fnt_gongji);
    release(_fnt_fangyu);
    release(_fnt_sudu);
    release(_fnt_xueliang);
    release(_pos_wuxing);
    release(_btn_choose);
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
