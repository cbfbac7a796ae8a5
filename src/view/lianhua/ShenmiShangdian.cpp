/*
 * Runs a shop whose goods change at a server time. The mediator fills the list, counts down each
 * second and fetches new goods once the time has passed, with pending_ and the asked values
 * limiting how often it asks. A row draws one offer, checks a purchase with the model and sends it
 * after a confirmation. The answer reaches the mediator through message_SN, which reloads the
 * rows, and the rows themselves through messageMax_SN, where the matching one sends its picture
 * flying to a tab button.
 */
#include "view/lianhua/ShenmiShangdian.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/CoreViewEvent.h"
#include "core/QorEvent.h"
#include "gamevo/ShenmishangdianVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "messages/VossaC2SProto.h"
#include "models/ItemModel.h"
#include "models/JudgeResult.h"
#include "models/ShenmiShangdianModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/ItemMc.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/common/Util.h"
#include "view/lianhua/LianhuaWindows.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

using ui::art::release;

// Null when there is no user model or it holds no user yet. The pointer is borrowed from the
// model, so use it at once and don't store it.
const gamevo::UserVO* player() {
    auto* users = lightmvc::Context::getInjectInstance<models::UserModel>();
    return users && users->userVo ? users->userVo.get() : nullptr;
}

// Climbs to the topmost parent and measures against it. This puts a shop row and a tab button,
// which sit in different branches of the display tree, into one coordinate space for Util::fly.
rt::Rectangle stageBounds(const rt::DisplayObject& object) {
    const rt::DisplayObject* root = &object;
    while (root->parent()) root = root->parent();
    return object.getBounds(root);
}

// Server time in milliseconds, or 0 without a timer. With 0, a positive refresh time counts as
// still ahead, so step asks for nothing.
double serverNow() {
    return net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
}

}  // namespace

// ---- shop

void MDI_ShenmiShangdian::declareInjections(lightmvc::InjectDecl<MDI_ShenmiShangdian>& d) {
    d.field("shenmiShangdianWindow", &MDI_ShenmiShangdian::shenmiShangdianWindow)
        .field("shenmiShangdianModel", &MDI_ShenmiShangdian::shenmiShangdianModel)
        .field("userModel", &MDI_ShenmiShangdian::userModel);
}

std::string MDI_ShenmiShangdian::countdownText(double ms) {
    // A hundred years in ms: past it a wire value is held, never cast out of range.
    constexpr double Held = 100.0 * 366 * 24 * 3600 * 1000;
    // Written as a negated test so that NaN is caught together with zero and negative values; ms <
    // 0 would let NaN through to the cast below.
    if (!(ms > 0)) ms = 0;
    if (ms > Held) ms = Held;
    // Part seconds are cut off: 1999 ms counts as 1 second.
    const auto seconds = static_cast<std::int64_t>(ms / 1000);
    char text[48];
    // Hours are not folded into days: 90061000 ms is 90061 s and prints as "25:01:01". At the cap
    // the hours reach 878400, so the text stays far below the buffer's size.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void MDI_ShenmiShangdian::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = shenmiShangdianWindow;
    if (!window || !shenmiShangdianModel) return;
    window->_scroll->initClass(ui::GridItemMaxClass::of<Item_ShenmiShangdian>());
    // Added before step runs, as step may already send a fetch whose answer has to be heard.
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_ShenmiShangdian::onMessage);
    addViewListener(*window->_btn_shuaxin, core::QorEvent::BUTTON_CLICK, &MDI_ShenmiShangdian::onRefresh);
    fill();
    showMoney();
    // Called once by hand so that the countdown stands there before the first tick. Without a
    // timer this is the only call.
    step();
    if (net::TimerModel::instance)
        addSignalListener(net::TimerModel::instance->secondTimer_SN, &MDI_ShenmiShangdian::step);
}

void MDI_ShenmiShangdian::fill() {
    auto* window = shenmiShangdianWindow;
    if (!window || !shenmiShangdianModel) return;
    std::vector<std::any> rows;
    for (const auto& row : shenmiShangdianModel->getShangdianItemArray()) rows.emplace_back(row);
    window->_scroll->setData(rows);
}

void MDI_ShenmiShangdian::showMoney() {
    auto* window = shenmiShangdianWindow;
    if (!window) return;
    window->_fnt_cash->setText(std::to_string(models::ShenmiShangdianModel::getRfreshCashCost()));
    const auto* user = player();
    // Shows 0 while no user is loaded.
    window->_fnt_num->setText(std::to_string(user ? user->userHun() : 0));
}

// One tick of the countdown. A fetch goes out when the change time has passed, none is pending and
// the retry limit allows it; the text is redrawn in any case and stays at 00:00:00 once the time
// is over.
void MDI_ShenmiShangdian::step() {
    auto* window = shenmiShangdianWindow;
    if (!window || !shenmiShangdianModel) return;
    const auto& vo = shenmiShangdianModel->shenmiVo;
    // Without shop data the time is NaN. Then remaining < 0 is false, so no fetch starts, and
    // countdownText turns the NaN into 00:00:00.
    const double change = vo ? vo->refreshTime() : std::nan("");
    const double now = serverNow();
    const double remaining = change - now;
    if (remaining < 0 && !pending_) {
        // A fetch that left the same past time is asked again once a minute, not each second.
        const bool again = asked_ && askedTime_ == change && now - askedAt_ < RetryMs;
        if (!again) {
            // Set before sending and cleared in onMessage, so the ticks in between don't send the
            // same request again.
            pending_ = true;
            asked_ = true;
            askedTime_ = change;
            askedAt_ = now;
            net::C2SEmitter::getShengmiShangdianData();
            // The open alert may be the confirmation from onBuy, which names goods that this fetch
            // can replace.
            if (auto* alert = ui::WindowManager::currentAlert) alert->close();
        }
    }
    window->_fnt_time->setText(countdownText(remaining));
}

// Leaves pending_ alone, so the fetch in step is not held back by a manual refresh. Lack of cash
// leads to the top-up prompt instead of a request.
void MDI_ShenmiShangdian::onRefresh(rt::Event&) {
    if (!shenmiShangdianModel) return;
    const models::JudgeResult check = shenmiShangdianModel->couldRefreshShangdian();
    if (check.success) {
        net::C2SEmitter::refreshShenmiShangdian();
    } else if (check.code == models::JudgeResult::CD_CashNotEnough) {
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
    }
}

void MDI_ShenmiShangdian::onMessage(const std::string& handler) {
    const bool fetch = handler == net::C2SEmitter::REQ_ShenmiGetHandler;
    const bool refresh = handler == net::C2SEmitter::REQ_ShengmiRefreshHandler;
    if (fetch || refresh) {
        // Cleared for either answer, as both bring the shop data up to date. If the change time is
        // still in the past, the retry limit in step takes over.
        pending_ = false;
        fill();
        showMoney();
        // The new change time shows at once, not at the next second.
        if (shenmiShangdianWindow && shenmiShangdianModel->shenmiVo)
            shenmiShangdianWindow->_fnt_time->setText(
                countdownText(shenmiShangdianModel->shenmiVo->refreshTime() - serverNow()));
        // Only the refresh the player asked for is announced; the fetch from the countdown passes
        // silently.
        if (refresh) global::Util::flow("刷新成功");
    } else if (handler == net::C2SEmitter::REQ_BuyShenmiItemHandler) {
        showMoney();
        // Reloading the rows makes loadData ask hasBuyItem again, which turns off the button of
        // the goods just bought.
        fill();
    }
}

void MDI_ShenmiShangdian::destroy() {
    // The base goes first; the event below needs only the shared context and none of this
    // mediator's members.
    Mediator::destroy();
    // The furnace's card tab shows the souls the purchases left.
    core::CoreViewEvent refresh(core::CoreViewEvent::RefreshWindow,
                                {{"windowType", std::type_index(typeid(LianhuaWindow))}});
    lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(refresh);
}

// ---- goods row

Item_ShenmiShangdian::Item_ShenmiShangdian() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item = ui::art::position(*art, "pos_item");
    _fnt_name = ui::art::field(*art, "fnt_name");
    _fnt_desc = ui::art::field(*art, "fnt_desc");
    _fnt_cost_cash = ui::art::field(*art, "fnt_cost_cash");
    _pos_price_type = ui::art::position(*art, "pos_price_type");
    _btn_goumai = ui::art::button(*art, "btn_goumai");
    _btn_goumai->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_ShenmiShangdian::onBuy);
    // A disabled button still reports its clicks through this event, so tapping goods already
    // bought gets a text instead of silence.
    _btn_goumai->addEventListener(core::QorEvent::BUTTON_CLICK_DISABLE, this,
                                  &Item_ShenmiShangdian::onBought);
    // The signal is shared and outlives the row, so this registration has to be undone before the
    // row goes; destory and the destructor both do it.
    net::S2CHanlder::instance().messageMax_SN.add(this, &Item_ShenmiShangdian::onMessageMax);
}

// Covers a row that is dropped without destory; otherwise the signal would keep calling into freed
// memory.
Item_ShenmiShangdian::~Item_ShenmiShangdian() {
    net::S2CHanlder::instance().messageMax_SN.remove(this, &Item_ShenmiShangdian::onMessageMax);
}

// The cast matches only this exact pointer type, const included. The pointer form of any_cast
// gives null for an empty or different value instead of throwing, so callers need only test the
// result.
std::shared_ptr<const xmldata::Node_shenmishangdian> Item_ShenmiShangdian::goods() const {
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_shenmishangdian>>(&data_);
    return held ? *held : nullptr;
}

void Item_ShenmiShangdian::loadData(const std::any& row) {
    // Stored before anything else, because goods, and through it flyingImage, reads from data_.
    data_ = row;
    const auto g = goods();
    if (!g || !_pos_item) return;
    setName("item_shenmi_" + std::to_string(g->id));
    _fnt_name->setText(g->name);
    _fnt_desc->setText(g->desc);
    _fnt_cost_cash->setText(std::to_string(g->price));
    // The price type is part of the image's class name, so each type needs an "icon_" image of
    // that name.
    _pos_price_type->fillWithBitmapByClassName("icon_" + g->price_type);
    showIcon(*g);
    auto* model = lightmvc::Context::getInjectInstance<models::ShenmiShangdianModel>();
    // Set on each load, since a row can be loaded again with other goods. Without a model the
    // button stays on, but onBuy then returns at once.
    _btn_goumai->setIsEnabled(!(model && model->hasBuyItem(g->id)));
}

// Chooses the picture by item_type. A fragment item shows the face of the card it belongs to, a
// card shows its portrait and can be tapped for details, and types not named here share
// flyingImage. An id without a table row can leave the icon null.
void Item_ShenmiShangdian::showIcon(const xmldata::Node_shenmishangdian& row) {
    using xmldata::XMLDataManager;
    // The row may be loaded again, so the old portrait is unhooked before it is let go.
    if (portrait_)
        portrait_->removeEventListener(rt::MouseEvent::CLICK, this, &Item_ShenmiShangdian::onPortrait);
    portrait_.reset();
    std::shared_ptr<rt::DisplayObject> icon;
    if (row.item_type == "item") {
        if (const auto item = XMLDataManager::getItemById(row.item_id)) {
            if (item->tag == models::ItemModel::Item_Tag_Cardsuipian) {
                auto face = std::make_shared<KapaiTouxiangMC>();
                // The item's id is not a card id; the card comes from the item's effect.
                face->loadData(models::ItemModel::getEffectObj(item->id).cardId);
                icon = face;
            } else {
                auto mc = std::make_shared<ItemMc>();
                mc->loadData(*item);
                icon = mc;
            }
        }
    } else if (row.item_type == "card") {
        auto face = std::make_shared<KapaiTouxiangMC>();
        face->loadData(row.item_id);
        face->setMouseEnabled(true);
        face->addEventListener(rt::MouseEvent::CLICK, this, &Item_ShenmiShangdian::onPortrait);
        // Kept only for cards, so that the listener can be removed on the next load or in destory.
        portrait_ = face;
        icon = face;
    } else if (row.item_type == "chongzhi") {
        if (const auto pack = XMLDataManager::getChongzhilibaoById(row.item_id); pack && !pack->image.empty())
            icon = std::make_shared<ui::ImageBitmap>(pack->image);
    } else {
        icon = flyingImage();
    }
    _pos_item->fillWithObject(icon, true, true);
}

// Builds a new object on each call: a display object has one parent, so sending the row's own icon
// off would take it out of the row. Unlike showIcon it gives a fragment the plain item picture.
// Null means there is nothing to show.
std::shared_ptr<rt::DisplayObject> Item_ShenmiShangdian::flyingImage() const {
    using xmldata::XMLDataManager;
    const auto g = goods();
    if (!g) return nullptr;
    // Generic over the row type, so the item, pet, skill and equip lookups share it; a missing row
    // becomes null here.
    const auto iconOf = [](const auto& row) -> std::shared_ptr<rt::DisplayObject> {
        if (!row) return nullptr;
        auto mc = std::make_shared<ItemMc>();
        mc->loadData(*row);
        return mc;
    };
    if (g->item_type == "item") return iconOf(XMLDataManager::getItemById(g->item_id));
    if (g->item_type == "pet") return iconOf(XMLDataManager::getPetById(g->item_id));
    if (g->item_type == "skill") return iconOf(XMLDataManager::getSkillById(g->item_id));
    if (g->item_type == "equip") return iconOf(XMLDataManager::getEquipById(g->item_id));
    if (g->item_type == "card") {
        // Tested first, so an unknown card gives no picture rather than a face without data.
        if (!XMLDataManager::getKapaiById(g->item_id)) return nullptr;
        auto face = std::make_shared<KapaiTouxiangMC>();
        face->loadData(g->item_id);
        return face;
    }
    if (g->item_type == "chongzhi") {
        const auto pack = XMLDataManager::getChongzhilibaoById(g->item_id);
        if (pack && !pack->image.empty()) return std::make_shared<ui::ImageBitmap>(pack->image);
    }
    return nullptr;
}

void Item_ShenmiShangdian::onBought(rt::Event&) {
    global::Util::flow(models::ShenmiShangdianModel::BoughtText);
}

void Item_ShenmiShangdian::onBuy(rt::Event&) {
    const auto g = goods();
    auto* model = lightmvc::Context::getInjectInstance<models::ShenmiShangdianModel>();
    if (!g || !model) return;
    const models::JudgeResult check = model->couldBuyShimiItem(g->id);
    if (check.success) {
        // Copied out so that the confirmation holds no pointer to this row, which may have been
        // reloaded or destroyed by the time the player agrees.
        const std::int32_t id = g->id;
        const std::string text = global::Util::getLanguage("购买道具", g->price,
                                                           global::Util::getLanguage(g->price_type), g->name);
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
            ui::JinggaoWindow::params(
                {text,
                 [id](const ui::JinggaoWindow::Args&) { net::C2SEmitter::buyShenmiShangdianItem(id); }}))
            ->open();
    } else if (check.code == models::JudgeResult::CD_CashNotEnough) {
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
    } else if (check.code == models::JudgeResult::CD_HasCardsToMuch) {
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
            ui::JinggaoWindow::params({global::Util::getLanguage("持卡数已达上限")}))
            ->open();
    } else if (check.desc && !check.desc->empty()) {
        global::Util::flow(*check.desc);
    }
}

void Item_ShenmiShangdian::onPortrait(rt::Event&) {
    const auto g = goods();
    const auto row = g ? xmldata::XMLDataManager::getKapaiById(g->item_id) : nullptr;
    // The link is a hook set elsewhere and may be empty, so it is tested before the call.
    const auto& open = FeatureLinks::instance().openCardDetails;
    if (row && open) open(std::any(row));
}

// Each live row hears the answer to a purchase, and the request that belongs to it tells which
// goods were meant. With rows 3, 7 and 9 and xid 7, only row 7 goes on. The presence tests come
// before the read of the value.
void Item_ShenmiShangdian::onMessageMax(const std::string& handler, const msg::VossaC2SProto& request) {
    if (handler != net::C2SEmitter::REQ_BuyShenmiItemHandler || !_pos_item) return;
    const auto g = goods();
    if (!g || !request.hasBuySth() || !request.buySth->hasXid() || request.buySth->xid.value() != g->id)
        return;
    const auto image = flyingImage();
    const auto& layer = ui::LayerController::instance().uiLayer();
    const auto bar = layer ? layer->tab_bar() : nullptr;
    // Cards fly to one tab button, other goods to the second.
    const auto target = bar ? (g->item_type == "card" ? bar->btn_meiren() : bar->btn_dongfu()) : nullptr;
    // Only the flight is dropped here; the purchase itself is already done.
    if (!image || !target) return;
    Util::fly(image, stageBounds(*_pos_item), stageBounds(*target));
}

void Item_ShenmiShangdian::destory() {
    // First, so that no answer reaches a row that is half taken apart.
    net::S2CHanlder::instance().messageMax_SN.remove(this, &Item_ShenmiShangdian::onMessageMax);
    if (portrait_)
        portrait_->removeEventListener(rt::MouseEvent::CLICK, this, &Item_ShenmiShangdian::onPortrait);
    portrait_.reset();
    release(_pos_item);
    release(_fnt_name);
    release(_fnt_desc);
    release(_fnt_cost_cash);
    release(_pos_price_type);
    release(_btn_goumai);
    // From here goods returns null, and the handlers that start from it do nothing.
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
