/*
 * Puts recharge packs on screen as list rows and shows obtained rewards in a row of fixed cells. A
 * pack row keeps its entry as a std::any and casts it back at each click, so portrait and claim
 * button act on the entry loaded last; a claim leaves through the injected mediator. The pack
 * window binds its art parts as public members and creates the scroll, without filling either. The
 * hint turns its params into reward rows while it is constructed. Teardown in each class lets go
 * of its own parts first and then calls the base.
 */
#include "view/jishi/ChongzhiJiangliWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/RewardModel.h"
#include "models/RewardsPackData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/FeatureLinks.h"
#include "view/common/JiangliMc.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/jishi/MDI_ChongzhiJiangli.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

using ui::art::release;

// The pointer form of any_cast gives null for an empty any or another type instead of throwing, so
// callers test the result. It points into the any and goes stale when that any is changed.
const models::ChongzhiLibaoEntry* entryOf(const std::any& row) {
    return std::any_cast<models::ChongzhiLibaoEntry>(&row);
}

// A payload number: an int or a double, else 0.
std::int32_t number(const ui::WindowParams& params, const char* key) {
    // A double is cut toward zero, so 7.9 gives 7.
    if (const auto* i = params.get<std::int32_t>(key)) return *i;
    if (const auto* d = params.get<double>(key)) return static_cast<std::int32_t>(*d);
    return 0;
}

// A payload item list: a number, a text of numbers joined by commas, or missing.
models::RewardsPackData::IdField idList(const ui::WindowParams& params, const char* key) {
    // The text is tried first, because number() would turn it into 0. An absent key gives an empty
    // list, not a 0.
    if (const auto* text = params.get<std::string>(key)) return *text;
    if (params.has(key)) return number(params, key);
    return {};
}

}  // namespace

// ---- a pack row

ChongzhiJiangliItem::ChongzhiJiangliItem() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_image = ui::art::position(*art, "pos_image");
    _fnt_name = ui::art::field(*art, "fnt_name");
    _fnt_desc = ui::art::field(*art, "fnt_desc");
    _btn_lingqu = ui::art::button(*art, "btn_lingqu");
    _btn_lingqu->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ChongzhiJiangliItem::onLingqu);
}

ChongzhiJiangliItem::~ChongzhiJiangliItem() = default;

void ChongzhiJiangliItem::loadData(const std::any& row) {
    // Stored before the checks: a row of another type leaves the earlier texts and picture
    // standing, but clicks then find no entry and do nothing.
    data_ = row;
    const auto* entry = entryOf(row);
    if (!entry || !entry->node || !_pos_image) return;
    const auto& pack = *entry->node;
    _fnt_name->setText(pack.name);
    _fnt_desc->setText(pack.desc);
    // A row can be loaded more than once. Without this step, going from a card pack to a picture
    // pack would leave portrait() returning the old card.
    if (portrait_)
        portrait_->removeEventListener(rt::MouseEvent::CLICK, this, &ChongzhiJiangliItem::onPortrait);
    portrait_.reset();
    if (pack.bouns_kapai_id > 0) {
        portrait_ = std::make_shared<KapaiTouxiangMC>();
        portrait_->loadData(pack.bouns_kapai_id);
        portrait_->addEventListener(rt::MouseEvent::CLICK, this, &ChongzhiJiangliItem::onPortrait);
        _pos_image->fillWithObject(portrait_, true, true);
    } else {
        _pos_image->fillWithBitmapByClassName(pack.image);
    }
    _btn_lingqu->setIsEnabled(entry->enable);
}

void ChongzhiJiangliItem::onLingqu(rt::Event&) {
    const auto* entry = entryOf(data_);
    // enable is tested again here, so a click that still gets through a disabled button sends no
    // claim.
    if (!entry || !entry->enable || !entry->node) return;
    if (auto* mediator = lightmvc::Context::getInjectInstance<MDI_ChongzhiJiangli>())
        mediator->claim(*entry->node);
}

void ChongzhiJiangliItem::onPortrait(rt::MouseEvent&) {
    const auto* entry = entryOf(data_);
    if (!entry || !entry->node) return;
    const auto row = xmldata::XMLDataManager::getKapaiById(entry->node->bouns_kapai_id);
    // The details hook may be unset; it is called only when it exists and the table knows the
    // card.
    const auto& open = FeatureLinks::instance().openCardDetails;
    if (row && open) open(std::any(row));
}

void ChongzhiJiangliItem::destory() {
    // The portrait's listener is bound to this row, so it is taken off before the row gives up its
    // parts.
    if (portrait_)
        portrait_->removeEventListener(rt::MouseEvent::CLICK, this, &ChongzhiJiangliItem::onPortrait);
    portrait_.reset();
    release(_pos_image);
    release(_fnt_name);
    release(_fnt_desc);
    release(_btn_lingqu);
    data_.reset();
    ui::_ItemBase::destory();
}

// ---- the pack window

ChongzhiJiangliWindow::ChongzhiJiangliWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    // btn_chongzhi alone decides whether the headline exists; when it is there, the sibling parts
    // are looked up as well. fnt_time sits inside mc_shengyushijian, so that clip has to be found
    // first.
    if (art->getChildByName("btn_chongzhi")) {
        _btn_chongzhi = ui::art::button(*art, "btn_chongzhi");
        _pos_image = ui::art::position(*art, "pos_image");
        _fnt_name = ui::art::field(*art, "fnt_name");
        _fnt_desc = ui::art::field(*art, "fnt_desc");
        _mc_shengyushijian = ui::artChild<rt::MovieClip>(*art, "mc_shengyushijian");
        _fnt_time = ui::art::field(*_mc_shengyushijian, "fnt_time");
    }
    _scroll = ui::ScrollControllerMax::create(ui::art::position(*art, "pos_scroll_v_choangzhijiangli"));
}

ChongzhiJiangliWindow::~ChongzhiJiangliWindow() = default;

void ChongzhiJiangliWindow::destory() {
    release(_btn_close);
    release(_btn_chongzhi);
    release(_pos_image);
    release(_fnt_name);
    release(_fnt_desc);
    // Goes before the clip that contains it.
    release(_fnt_time);
    _mc_shengyushijian.reset();
    release(_scroll);
    _WindowBase::destory();
}

// ---- the obtained-items hint

HuodeTisiWindow::HuodeTisiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _btn_queding = ui::art::button(*art, "btn_queding");
    // The art counts its cells from 1: index 0 binds pos_jiangli1, index 4 binds pos_jiangli5.
    for (int i = 0; i < Cells; ++i)
        _pos_jiangli[i] = ui::art::position(*art, "pos_jiangli" + std::to_string(i + 1));
    _pos_scroll_jiangli = ui::art::position(*art, "pos_scroll_jiangli");
    _fnt_desc = ui::art::field(*art, "fnt_desc");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &HuodeTisiWindow::onClose);
    _btn_queding->addEventListener(core::QorEvent::BUTTON_CLICK, this, &HuodeTisiWindow::onClose);

    // The params pass through a RewardsPackData so that slotRows() can turn the separate fields
    // into display rows.
    models::RewardsPackData pack;
    pack.bonus_money = number(_params, "bonus_money");
    pack.bouns_cash = number(_params, "bouns_cash");
    pack.bouns_item_id = idList(_params, "bouns_item_id");
    pack.bouns_item_num = idList(_params, "bouns_item_num");
    pack.bouns_kapai_id = number(_params, "bouns_kapai_id");
    pack.bouns_pet_id = number(_params, "bouns_pet_id");
    shown_ = pack.slotRows();
    // Seven rewards log a 7 and are cut to 5. The cut keeps the index below inside _pos_jiangli.
    if (shown_.size() > static_cast<std::size_t>(Cells)) {
        lightmvc::Context::getInsance().logger().warn(
            "obtained-items hint: " + std::to_string(shown_.size()) + " rewards, the first five shown");
        shown_.resize(Cells);
    }
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        auto cell = std::make_shared<JiangliMc>();
        cell->load(shown_[i]);
        _pos_jiangli[i]->fillWithObject(cell, false);
    }
    // With two rewards the cells at index 2 to 4 are destroyed. Their pointers stay set until
    // destory() releases them with the others.
    for (std::size_t i = shown_.size(); i < static_cast<std::size_t>(Cells); ++i) _pos_jiangli[i]->destory();
    // A missing or empty text leaves the field as the art has it.
    if (const auto* desc = _params.get<std::string>("desc"); desc && !desc->empty())
        _fnt_desc->setText(*desc);
}

HuodeTisiWindow::~HuodeTisiWindow() = default;

void HuodeTisiWindow::onClose(rt::Event&) {
    close();
}

void HuodeTisiWindow::destory() {
    release(_btn_close);
    release(_btn_queding);
    for (auto& cell : _pos_jiangli) release(cell);
    release(_pos_scroll_jiangli);
    release(_fnt_desc);
    _WindowBase::destory();
}

}  // namespace view
