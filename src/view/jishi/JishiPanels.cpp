/*
 * Runs the market tabs for items, gift packs, group buying and points goods, together with the
 * rows their lists use. A panel binds its art in initModule(), hooks its signals in
 * registerEvent() and draws in setShow(); that order matters, because the later steps use some
 * parts without testing them. Purchases go out through C2SEmitter or a model, and the answers come
 * back as signals that start an icon flight, a reward window or a redraw. Signals are bound to
 * this, so clear(), destory() and the destructors unhook them, with listening_ keeping the removal
 * to one time.
 */
#include "view/jishi/JishiPanels.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/ItemVO.h"
#include "gamevo/TuangouVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "messages/VossaC2SProto.h"
#include "models/BuyItemModel.h"
#include "models/ItemModel.h"
#include "models/JifenModel.h"
#include "models/JudgeResult.h"
#include "models/RewardsPackData.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DelayedCall.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/ItemMc.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/common/Util.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/EventTables.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

using ui::art::release;
using xmldata::XMLDataManager;

// Null while there is no user model or it has no userVo yet; callers then count the VIP level and
// the points as 0.
const gamevo::UserVO* player() {
    auto* users = lightmvc::Context::getInjectInstance<models::UserModel>();
    return users && users->userVo ? users->userVo.get() : nullptr;
}

// Milliseconds, as the group-buy countdown needs them. Without a timer model this is 0, so in
// tick() an offer time of 0 leaves exactly 0 and no request goes out.
double serverNow() {
    return net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
}

// Climbs to the topmost parent and measures against it, so objects in different branches of the
// same tree give rectangles in the same coordinates.
rt::Rectangle stageBounds(const rt::DisplayObject& object) {
    const rt::DisplayObject* root = &object;
    while (root->parent()) root = root->parent();
    return object.getBounds(root);
}

// Flies the image from the placeholder to the tab bar's heroines button
// (a card) or its home button.
void flyToTabBar(const std::shared_ptr<rt::DisplayObject>& image, const ui::Position& from,
                 bool card = false) {
    const auto& layer = ui::LayerController::instance().uiLayer();
    const auto bar = layer ? layer->tab_bar() : nullptr;
    // The layer, its tab bar or the button may be missing, and the flight is then skipped. A null
    // image ends the same way, which lets onReply() pass the result of flyingImage() untested.
    const auto target = bar ? (card ? bar->btn_meiren() : bar->btn_dongfu()) : nullptr;
    if (!image || !target) return;
    Util::fly(image, stageBounds(from), stageBounds(*target));
}

// Used with item, pet, skill and equipment rows. A missing row gives null instead of an empty
// icon.
template <class Row>
std::shared_ptr<rt::DisplayObject> itemIcon(const std::shared_ptr<const Row>& row) {
    if (!row) return nullptr;
    auto mc = std::make_shared<ItemMc>();
    mc->loadData(*row);
    return mc;
}

std::shared_ptr<rt::DisplayObject> iconOf(const std::string& icon, std::int32_t star) {
    auto mc = std::make_shared<ItemMc>();
    mc->loadData(icon, star);
    return mc;
}

// A gift pack with a VIP level to buy it.
bool vipPack(std::int32_t itemId) {
    // An id without a table row counts as no VIP pack. A true result therefore also tells the
    // caller that getItemById() finds the row.
    const auto row = XMLDataManager::getItemById(itemId);
    return row && row->type == "libao" && row->vip_limit > 0;
}

// What a gift-pack row gives, as the reward window shows it.
std::shared_ptr<models::RewardsPackData> libaoBundle(const xmldata::Node_libao& row) {
    auto bundle = std::make_shared<models::RewardsPackData>();
    bundle->bonus_money = row.bonus_money;
    bundle->bouns_cash = row.bouns_cash;
    bundle->bouns_item_id = row.bouns_item_id;
    bundle->bouns_item_num = row.bouns_item_num;
    bundle->bouns_kapai_id = row.bouns_kapai_id;
    bundle->bouns_pet_id = row.bouns_pet_id;
    return bundle;
}

// The first item stands for the whole request; an empty request gives 0, which vipPack() looks up
// like any other id.
std::int32_t requestItem(const msg::VossaC2SProto& request) {
    return request.items.empty() ? 0 : request.items.front().xid;
}

}  // namespace

// ---- shop row

Item_Jishi_JishiScene::Item_Jishi_JishiScene() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item = ui::art::position(*art, "pos_item");
    _fnt_name = ui::art::field(*art, "fnt_name");
    _fnt_desc = ui::art::field(*art, "fnt_desc");
    _fnt_cost_cash = ui::art::field(*art, "fnt_cost_cash");
    _pos_price_type = ui::art::position(*art, "pos_price_type");
    _btn_goumai = ui::art::button(*art, "btn_goumai");
    _btn_goumai->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_Jishi_JishiScene::onBuy);
    // The model may be absent. listening_ records that the hook was really added, so
    // stopListening() does not remove one that was not.
    if (auto* model = lightmvc::Context::getInjectInstance<models::BuyItemModel>()) {
        model->buycomplete_SN.add(this, &Item_Jishi_JishiScene::onBought);
        listening_ = true;
    }
}

Item_Jishi_JishiScene::~Item_Jishi_JishiScene() {
    stopListening();
}

// Called from destory() and again from the destructor. The flag is cleared before the removal, so
// the second call returns at once.
void Item_Jishi_JishiScene::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* model = lightmvc::Context::getInjectInstance<models::BuyItemModel>())
        model->buycomplete_SN.remove(this, &Item_Jishi_JishiScene::onBought);
}

// Points into data_: null before the first loadData(), after destory() and for a row of another
// type. The next loadData() makes an earlier pointer stale.
const models::ItemData* Item_Jishi_JishiScene::entry() const {
    return std::any_cast<models::ItemData>(&data_);
}

void Item_Jishi_JishiScene::loadData(const std::any& row) {
    data_ = row;
    const auto* e = entry();
    if (!e || !_pos_item) return;
    // The name carries the item id, item_jishi_12 for xid 12, and JishiListPanel::rowNamed() finds
    // rows by it.
    setName("item_jishi_" + std::to_string(e->xid));
    _fnt_cost_cash->setText(std::to_string(e->price));
    _fnt_name->setText(e->name);
    _fnt_desc->setText(e->desc);
    _pos_price_type->fillWithBitmapByClassName("icon_" + e->price_type);
    _pos_item->fillWithObject(iconOf(e->icon, e->star), true, true);
}

void Item_Jishi_JishiScene::onBuy(rt::Event&) {
    buy();
}

void Item_Jishi_JishiScene::buy() {
    const auto* e = entry();
    if (!e) return;
    const auto* user = player();
    // Tested before couldBuyItem(), so a player below the level gets the level message even when
    // cash is short too. Without a user the level is 0: a limit of 0 passes, a limit of 1 stops
    // here.
    if (e->vip_limit > (user ? user->vipLevel() : 0)) {
        global::Util::flow("需要vip等级购买", e->vip_limit);
        return;
    }
    const models::JudgeResult check = models::BuyItemModel::couldBuyItem(*e);
    // Short cash is picked out before the general refusal below, because it leads to the recharge
    // window and not to a flowing text.
    if (check.code == models::JudgeResult::CD_CashNotEnough) {
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
        return;
    }
    if (!check.success) {
        // A refusal that brings no text ends silently.
        if (check.desc) global::Util::flow(*check.desc);
        return;
    }
    // The player answers the dialog later, when this row may hold another item or be gone. The
    // callback therefore owns a copy and captures neither this nor e, which points into data_.
    const models::ItemData chosen = *e;
    const std::string text = global::Util::getLanguage(
        "购买道具", chosen.price, global::Util::getLanguage(chosen.price_type), chosen.name);
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({text,
                                   [chosen](const ui::JinggaoWindow::Args&) {
                                       // The item is cached before the request is sent, so the
                                       // model already holds it when the reply arrives.
                                       if (auto* model =
                                               lightmvc::Context::getInjectInstance<models::BuyItemModel>())
                                           model->cacheItemData = chosen;
                                       net::C2SEmitter::buyItem(chosen.xid);
                                   }}))
        ->open();
}

void Item_Jishi_JishiScene::onBought(const models::ItemData& bought) {
    const auto* e = entry();
    // The signal reaches the other listening rows too, so a row reacts only to its own xid.
    if (!e || e->xid != bought.xid || !_pos_item) return;
    flyToTabBar(iconOf(e->icon, e->star), *_pos_item);
}

void Item_Jishi_JishiScene::destory() {
    // Comes first, so that no purchase signal reaches a row whose placeholder is already released.
    stopListening();
    release(_pos_item);
    release(_fnt_name);
    release(_fnt_desc);
    release(_fnt_cost_cash);
    release(_pos_price_type);
    release(_btn_goumai);
    data_.reset();
    ui::_ItemBase::destory();
}

// ---- list panels

JishiListPanel::~JishiListPanel() = default;

// Needs m_panelMaterial, which is why the panels call it from initModule(). Here the list learns
// its row class; the data follows in setShow().
void JishiListPanel::makeList(const std::string& placeholder, ui::GridItemClass rows) {
    _pos_scroll = ui::art::position(*m_panelMaterial, placeholder);
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll, ui::ScrollController::VERTICAL);
    _pos_scroll->addChild(_scroll);
    _scroll->initItemClass(std::move(rows));
}

// Goes through the data indexes and skips those for which the list has no row object. The names
// are set by the rows' own loadData(), so a row not yet loaded isn't found. Null when there is no
// list, no data or no match.
std::shared_ptr<rt::DisplayObject> JishiListPanel::rowNamed(const std::string& name) const {
    const std::vector<std::any>* rows = _scroll ? _scroll->getDataArray() : nullptr;
    if (!rows) return nullptr;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        auto row = _scroll->getRealyItemByIndex(static_cast<int>(i));
        if (row && row->name() == name) return row;
    }
    return nullptr;
}

void JishiListPanel::clear() {
    // The scroll is a child of the placeholder, so it goes first.
    release(_scroll);
    release(_pos_scroll);
    Panel_Base::clear();
}

std::string Panel_Daoju_JishiScene::panelClassName() const {
    return "SceneDaoju";
}

void Panel_Daoju_JishiScene::initModule() {
    makeList("pos_scroll_v_daoju", ui::GridItemClass::of<Item_Jishi_JishiScene>());
}

void Panel_Daoju_JishiScene::setShow() {
    auto* model = lightmvc::Context::getInjectInstance<models::BuyItemModel>();
    if (!model || !_scroll) return;
    const auto& entries = model->getDaojuDataArray();
    // Each entry is wrapped in its own std::any. The rows cast it back to models::ItemData
    // exactly; any other element type would leave them unfilled.
    _scroll->setData(std::vector<std::any>(entries.begin(), entries.end()));
}

// ---- gift packs

Panel_Libao_JishiScene::~Panel_Libao_JishiScene() {
    stopListening();
}

std::string Panel_Libao_JishiScene::panelClassName() const {
    return "SceneLibao";
}

void Panel_Libao_JishiScene::initModule() {
    makeList("pos_scroll_v_libao", ui::GridItemClass::of<Item_Jishi_JishiScene>());
}

// Three signals carry a VIP pack through: merged item data announces the purchase, the item
// model's update rebuilds the list, and the server replies lead to using the pack and showing its
// contents.
void Panel_Libao_JishiScene::registerEvent() {
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &Panel_Libao_JishiScene::onMerged);
    if (auto* items = lightmvc::Context::getInjectInstance<models::ItemModel>())
        items->modelUpdata_SN.add(this, &Panel_Libao_JishiScene::showList);
    net::S2CHanlder::instance().messageMax_SN.add(this, &Panel_Libao_JishiScene::onMessageMax);
    listening_ = true;
}

void Panel_Libao_JishiScene::setShow() {
    showList();
}

// Serves setShow() and the item model's update alike, so the packs are fetched from the model anew
// at each call.
void Panel_Libao_JishiScene::showList() {
    auto* model = lightmvc::Context::getInjectInstance<models::BuyItemModel>();
    if (!model || !_scroll) return;
    const auto entries = model->getLibaoDataArray();
    _scroll->setData(std::vector<std::any>(entries.begin(), entries.end()));
}

void Panel_Libao_JishiScene::onMerged(std::type_index type,
                                      const gamevo::GameVOManager::TouchedList& touched) {
    // The signal covers merges of other record types as well. Only the first touched record is
    // looked at.
    if (type != std::type_index(typeid(gamevo::ItemVO)) || touched.empty()) return;
    const auto first = std::dynamic_pointer_cast<gamevo::ItemVO>(touched.front());
    if (!first || !vipPack(first->xid())) return;
    // vipPack() has just found this row, so the lookup is not tested for null.
    global::Util::flow("成功购买", XMLDataManager::getItemById(first->xid())->name);
}

// A bought VIP pack is used without a further click. The buy reply schedules the use of one piece,
// and the reply to that use opens the reward window with the pack's contents. Items that are no
// VIP pack are left out at the start, so other purchases don't trigger either step.
void Panel_Libao_JishiScene::onMessageMax(const std::string& handler, const msg::VossaC2SProto& request) {
    const std::int32_t xid = requestItem(request);
    if (!vipPack(xid)) return;
    if (handler == net::C2SEmitter::REQ_ItemBuyHandler) {
        // The delayed call captures this, so it is kept in useCall_, where stopListening() can
        // kill it. One still waiting is killed before the member is replaced.
        if (useCall_) useCall_->kill();
        useCall_ = rt::DelayedCall::create(0.1, [this, xid] {
            useCall_.reset();
            net::C2SEmitter::useItem(xid, 1);
        });
    } else if (handler == net::C2SEmitter::REQ_ItemUseHandler) {
        // Being a pack in the item table doesn't guarantee a row in the gift-pack table. Such a
        // pack is logged and opens no window.
        if (!XMLDataManager::getLibaoById(xid)) {
            lightmvc::Context::getInsance().logger().warn("VIP pack without a gift-pack row",
                                                          {std::to_string(xid)});
            return;
        }
        ui::WindowManager::getWindowByClass<CommonRewardWindow>(
            ui::WindowParams({{ui::WindowParams::DATA, libaoBundle(*XMLDataManager::getLibaoById(xid))}}))
            ->open();
    }
}

void Panel_Libao_JishiScene::stopListening() {
    // Stands before the flag test, because the waiting call would otherwise run on a panel that
    // has been cleared.
    if (useCall_) useCall_->kill();
    useCall_.reset();
    if (!listening_) return;
    listening_ = false;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &Panel_Libao_JishiScene::onMerged);
    if (auto* items = lightmvc::Context::getInjectInstance<models::ItemModel>())
        items->modelUpdata_SN.remove(this, &Panel_Libao_JishiScene::showList);
    // Asks existing(), whose result is tested, so that teardown also works when there is no reply
    // handler.
    if (auto* replies = net::S2CHanlder::existing())
        replies->messageMax_SN.remove(this, &Panel_Libao_JishiScene::onMessageMax);
}

void Panel_Libao_JishiScene::clear() {
    stopListening();
    JishiListPanel::clear();
}

// ---- group buy

Panel_Tuangou_JishiScene::~Panel_Tuangou_JishiScene() {
    stopListening();
}

std::string Panel_Tuangou_JishiScene::panelClassName() const {
    return "SceneTuangou";
}

// Hours are not wrapped into days: 90061000 ms is 90061 seconds and gives 25:01:01. Part seconds
// are cut, so 1999 ms gives 00:00:01.
std::string Panel_Tuangou_JishiScene::timeText(double ms) {
    // A hundred years in ms: past it a wire value is held, never cast out of range.
    constexpr double Held = 100.0 * 366 * 24 * 3600 * 1000;
    // Written as a negated test so that NaN becomes 0 too; a plain ms < 0 would let it through to
    // the integer cast.
    if (!(ms > 0)) ms = 0;
    if (ms > Held) ms = Held;
    const auto seconds = static_cast<std::int64_t>(ms / 1000);
    // At the held maximum the hours are 878400, six digits, so the text fits the buffer with room
    // to spare.
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void Panel_Tuangou_JishiScene::initModule() {
    const auto& art = *m_panelMaterial;
    _btn_lijiqianggou = ui::art::button(art, "btn_lijiqianggou");
    _fnt_cost_yuanjia = ui::art::field(art, "fnt_cost_yuanjia");
    _fnt_cost_xianjia = ui::art::field(art, "fnt_cost_xianjia");
    _fnt_name = ui::art::field(art, "fnt_name");
    _fnt_time = ui::art::field(art, "fnt_time");
    _pos_item_image = ui::art::position(art, "pos_item_image");
    // clear() stops listening for replies, so a request still open at that moment would leave the
    // flag set. Without this line tick() would then send no further request.
    isInRefresh_ = false;
    readRows();
}

void Panel_Tuangou_JishiScene::registerEvent() {
    if (auto* clock = net::TimerModel::instance)
        clock->secondTimer_SN.add(this, &Panel_Tuangou_JishiScene::tick);
    net::S2CHanlder::instance().message_SN.add(this, &Panel_Tuangou_JishiScene::onMessage);
    _btn_lijiqianggou->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Panel_Tuangou_JishiScene::onBuy);
    listening_ = true;
}

void Panel_Tuangou_JishiScene::setShow() {
    draw();
}

// goods_ is the offer's row in the group-buy table, original_ the goods behind it with name, icon
// and list price. Both must be read again when the offer changes, and before draw(). Without an
// offer the lookup uses id 0, and if that finds no row, draw() blanks the texts.
void Panel_Tuangou_JishiScene::readRows() {
    auto* model = lightmvc::Context::getInjectInstance<models::TuangouModel>();
    const std::int32_t xid = model && model->offer() ? model->offer()->xid() : 0;
    goods_ = XMLDataManager::getTuangouById(xid);
    original_ = goods_ ? models::TuangouModel::getOriginalXml(goods_->id) : models::TuangouModel::Original{};
}

void Panel_Tuangou_JishiScene::draw() {
    if (!_fnt_name) return;
    // Emptied on both paths: without a row, or without the goods behind it, no new picture comes
    // in to replace the old one.
    _pos_item_image->destoryChild();
    _pos_item_image->removeChildren();
    if (goods_) {
        _fnt_cost_yuanjia->setText(std::to_string(original_.listPrice));
        _fnt_cost_xianjia->setText(std::to_string(goods_->price));
        _fnt_name->setText(original_.name);
        if (original_.exists())
            _pos_item_image->fillWithObject(iconOf(original_.icon, original_.star), true, true);
    } else {
        _fnt_cost_yuanjia->setText("");
        _fnt_cost_xianjia->setText("");
        _fnt_name->setText("");
    }
    // Shows the time at once instead of at the next second. This call can also send the request
    // for a new offer.
    tick();
}

// Runs at each second signal and at the end of draw(). It writes the countdown, sets the button
// and, once the offer's time is past, asks for the next offer. With an offer time of 5000 and a
// server time of 3000, 2000 ms remain and the text is 00:00:02.
void Panel_Tuangou_JishiScene::tick() {
    if (!_fnt_time) return;
    auto* model = lightmvc::Context::getInjectInstance<models::TuangouModel>();
    const auto* vo = model ? model->offer().get() : nullptr;
    // No offer yet (no record, or its time not filled): the time counts as past, so one is asked for.
    const double fresh = vo && !std::isnan(vo->freshTime()) ? vo->freshTime() : 0;
    const double now = serverNow();
    const double remaining = fresh - now;
    _fnt_time->setText(timeText(remaining));
    // The state comes from the offer alone and is set at each tick, so a state set elsewhere holds
    // until the next tick.
    _btn_lijiqianggou->setIsEnabled(vo && vo->hasBuy() != 0);
    // At exactly 0 nothing is sent yet. isInRefresh_ keeps it to one open request until
    // onMessage() clears it at the reply.
    if (remaining < 0 && !isInRefresh_ && model) {
        // A reply that left the same past time is asked again once a minute, not each second.
        if (asked_ && askedTime_ == fresh && now - askedAt_ < RetryMs) return;
        // The offer time is remembered with the request, so the wait applies to that same time. A
        // new offer whose time is also past is asked for without waiting.
        asked_ = true;
        askedTime_ = fresh;
        askedAt_ = now;
        // Set before the call: set after it, a reply handled within the call would leave the flag
        // stuck at true.
        isInRefresh_ = true;
        model->freshTuangou();
    }
}

void Panel_Tuangou_JishiScene::onBuy(rt::Event&) {
    if (!goods_) return;
    // Copied, so that the question and the later cash check use the same amount even if goods_
    // changes while the dialog is open.
    const std::int32_t price = goods_->price;
    const std::string text = global::Util::getLanguage(
        "抢购道具", price, global::Util::getLanguage(goods_->price_type), original_.name);
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({text,
                                   [this, price](const ui::JinggaoWindow::Args&) {
                                       if (!_btn_lijiqianggou) return;
                                       _btn_lijiqianggou->setIsEnabled(false);
                                       auto* users =
                                           lightmvc::Context::getInjectInstance<models::UserModel>();
                                       // Cash is checked when the player agrees, not when the
                                       // dialog opens, so the balance of that moment counts. Too
                                       // little cash sends nothing and turns the button back on.
                                       if (!users || !users->cashCouldAfford(price)) {
                                           global::Util::flow("元宝不足");
                                           _btn_lijiqianggou->setIsEnabled(true);
                                           return;
                                       }
                                       auto* model =
                                           lightmvc::Context::getInjectInstance<models::TuangouModel>();
                                       // The purchase is sent with the record's id(), unlike the
                                       // table lookup in readRows(), which uses its xid().
                                       if (model && model->tuangouVo)
                                           model->buyTuangou(model->tuangouVo->id());
                                   }}))
        ->open();
}

void Panel_Tuangou_JishiScene::onMessage(const std::string& handler) {
    if (handler == net::C2SEmitter::REQ_GetTuangouHandler) {
        // Cleared before draw(), which ends in tick(): if the new time is past as well, tick()
        // must be free to ask again. readRows() precedes draw() so that the new goods are drawn.
        isInRefresh_ = false;
        readRows();
        draw();
    } else if (handler == net::C2SEmitter::REQ_BuyTuangouHandler) {
        // The flight gets a picture of its own, and the one in the placeholder stays where it is.
        if (original_.exists() && _pos_item_image)
            flyToTabBar(iconOf(original_.icon, original_.star), *_pos_item_image);
    }
}

// The button's listener is removed here too, so clear() has to call this before it releases the
// button.
void Panel_Tuangou_JishiScene::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* clock = net::TimerModel::instance)
        clock->secondTimer_SN.remove(this, &Panel_Tuangou_JishiScene::tick);
    if (auto* replies = net::S2CHanlder::existing())
        replies->message_SN.remove(this, &Panel_Tuangou_JishiScene::onMessage);
    if (_btn_lijiqianggou)
        _btn_lijiqianggou->removeEventListener(core::QorEvent::BUTTON_CLICK, this,
                                               &Panel_Tuangou_JishiScene::onBuy);
}

void Panel_Tuangou_JishiScene::clear() {
    stopListening();
    release(_btn_lijiqianggou);
    release(_fnt_cost_yuanjia);
    release(_fnt_cost_xianjia);
    release(_fnt_name);
    release(_fnt_time);
    release(_pos_item_image);
    Panel_Base::clear();
}

// ---- points goods row

Item_JifenshangchengPanel::Item_JifenshangchengPanel() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item = ui::art::position(*art, "pos_item");
    _fnt_name = ui::art::field(*art, "fnt_name");
    _fnt_desc = ui::art::field(*art, "fnt_desc");
    _fnt_cost_cash = ui::art::field(*art, "fnt_cost_cash");
    _pos_price_type = ui::art::position(*art, "pos_price_type");
    _btn_goumai = ui::art::button(*art, "btn_goumai");
    _btn_goumai->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_JifenshangchengPanel::onBuy);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Item_JifenshangchengPanel::onReply);
    listening_ = true;
}

Item_JifenshangchengPanel::~Item_JifenshangchengPanel() {
    stopListening();
}

void Item_JifenshangchengPanel::stopListening() {
    // Done ahead of the flag test, because loadData() makes the portrait independently of
    // listening_.
    if (portrait_)
        portrait_->removeEventListener(rt::MouseEvent::CLICK, this, &Item_JifenshangchengPanel::onPortrait);
    portrait_.reset();
    if (!listening_) return;
    listening_ = false;
    if (auto* replies = net::S2CHanlder::existing())
        replies->Opt_Message_SN.remove(this, &Item_JifenshangchengPanel::onReply);
}

void Item_JifenshangchengPanel::loadData(const std::any& row) {
    // any_cast does not convert, so the list must hold exactly this pointer type. Anything else
    // makes row_ null, and buy() and onReply() then do nothing.
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_huodong_jifenshangcheng>>(&row);
    row_ = held ? *held : nullptr;
    if (!row_ || !_pos_item) return;
    setName("item_jifen_" + std::to_string(row_->id));
    _fnt_cost_cash->setText(std::to_string(row_->price));
    _fnt_name->setText(row_->name);
    _fnt_desc->setText(row_->desc);
    _pos_price_type->fillWithBitmapByClassName("icon_" + row_->price_type);
    if (portrait_)
        portrait_->removeEventListener(rt::MouseEvent::CLICK, this, &Item_JifenshangchengPanel::onPortrait);
    portrait_.reset();
    std::shared_ptr<rt::DisplayObject> icon;
    if (row_->item_type == "item") {
        // A card fragment shows the card it makes.
        const auto item = XMLDataManager::getItemById(row_->item_id);
        // This portrait gets no click listener and isn't kept in portrait_: onPortrait() reads
        // item_id as a card id, while here it is the id of an item.
        if (item && item->tag == models::ItemModel::Item_Tag_Cardsuipian) {
            auto face = std::make_shared<KapaiTouxiangMC>();
            face->loadData(models::ItemModel::getEffectObj(item->id).cardId);
            icon = face;
        } else {
            icon = itemIcon(item);
        }
    } else if (row_->item_type == "card") {
        // A card missing from the table leaves icon null. A known one is kept in portrait_, so
        // that its listener can be taken off at the next load or at teardown.
        if (XMLDataManager::getKapaiById(row_->item_id)) {
            auto face = std::make_shared<KapaiTouxiangMC>();
            face->loadData(row_->item_id);
            face->setMouseEnabled(true);
            face->addEventListener(rt::MouseEvent::CLICK, this, &Item_JifenshangchengPanel::onPortrait);
            portrait_ = face;
            icon = face;
        }
    } else {
        // The remaining kinds show the same picture that later flies to the tab bar.
        icon = flyingImage();
    }
    _pos_item->fillWithObject(icon, true, true);
}

// Builds a new picture at each call, since the one in the row stays in place while its double
// flies. A card fragment appears here as its item icon, not as the card portrait that loadData()
// shows. Null for an unknown kind, a missing table row or a recharge pack without an image.
std::shared_ptr<rt::DisplayObject> Item_JifenshangchengPanel::flyingImage() const {
    if (!row_) return nullptr;
    const std::string& type = row_->item_type;
    if (type == "item") return itemIcon(XMLDataManager::getItemById(row_->item_id));
    if (type == "pet") return itemIcon(XMLDataManager::getPetById(row_->item_id));
    if (type == "skill") return itemIcon(XMLDataManager::getSkillById(row_->item_id));
    if (type == "equip") return itemIcon(XMLDataManager::getEquipById(row_->item_id));
    if (type == "card") {
        if (!XMLDataManager::getKapaiById(row_->item_id)) return nullptr;
        auto face = std::make_shared<KapaiTouxiangMC>();
        face->loadData(row_->item_id);
        return face;
    }
    if (type == "chongzhi") {
        const auto pack = XMLDataManager::getChongzhilibaoById(row_->item_id);
        if (pack && !pack->image.empty()) return std::make_shared<ui::ImageBitmap>(pack->image);
    }
    return nullptr;
}

void Item_JifenshangchengPanel::onBuy(rt::Event&) {
    buy();
}

// Sends the order without asking for confirmation as soon as couldGoumai() agrees. Too many cards
// held opens a dialog, another refusal flows its text, and one without a text ends silently.
void Item_JifenshangchengPanel::buy() {
    if (!row_) return;
    const models::JudgeResult check = models::JifenModel::couldGoumai(*row_);
    if (check.success) {
        // Set before sending, because onReply() compares it with the row's id.
        if (auto* model = lightmvc::Context::getInjectInstance<models::JifenModel>())
            model->cacheBuyXid = row_->id;
        net::C2SEmitter::jifenBuy(row_->id);
    } else if (check.code == models::JudgeResult::CD_HasCardsToMuch) {
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
            ui::JinggaoWindow::params({global::Util::getLanguage("持卡数已达上限")}))
            ->open();
    } else if (check.desc) {
        global::Util::flow(*check.desc);
    }
}

void Item_JifenshangchengPanel::onPortrait(rt::Event&) {
    // The listener sits on portraits of card goods alone, so item_id is a card id here.
    const auto card = row_ ? XMLDataManager::getKapaiById(row_->item_id) : nullptr;
    const auto& open = FeatureLinks::instance().openCardDetails;
    if (card && open) open(std::any(card));
}

void Item_JifenshangchengPanel::onReply(const std::string& handler, std::int32_t code) {
    // The reply brings a handler name and a code but no goods id, so the row that was bought is
    // found through cacheBuyXid. A code other than 1 starts no flight.
    if (handler != net::C2SEmitter::REQ_JifenShangChengHandler || code != 1 || !row_ || !_pos_item) return;
    auto* model = lightmvc::Context::getInjectInstance<models::JifenModel>();
    if (!model || model->cacheBuyXid != row_->id) return;
    flyToTabBar(flyingImage(), *_pos_item, row_->item_type == "card");
}

void Item_JifenshangchengPanel::destory() {
    // Also drops the portrait, and so comes before the release of the placeholder that holds it.
    stopListening();
    release(_pos_item);
    release(_fnt_name);
    release(_fnt_desc);
    release(_fnt_cost_cash);
    release(_pos_price_type);
    release(_btn_goumai);
    row_.reset();
    ui::_ItemBase::destory();
}

// ---- points shop

Panel_Jifenshangcheng_JishiScene::~Panel_Jifenshangcheng_JishiScene() {
    stopListening();
}

std::string Panel_Jifenshangcheng_JishiScene::panelClassName() const {
    return "SceneJifenshangcheng";
}

void Panel_Jifenshangcheng_JishiScene::initModule() {
    const auto& art = *m_panelMaterial;
    _fnt_jifen = ui::art::field(art, "fnt_jifen");
    _fnt_desc = ui::art::field(art, "fnt_desc");
    _pos_price_type = ui::art::position(art, "pos_price_type");
    // The placeholder name is the same as on the item tab, but it is looked up in this panel's own
    // art.
    makeList("pos_scroll_v_daoju", ui::GridItemClass::of<Item_JifenshangchengPanel>());
}

void Panel_Jifenshangcheng_JishiScene::registerEvent() {
    if (auto* users = lightmvc::Context::getInjectInstance<models::UserModel>())
        users->modelUpdata_SN.add(this, &Panel_Jifenshangcheng_JishiScene::showJifen);
    listening_ = true;
}

// Lists the whole table in its own order, unfiltered; whether a row can be bought is decided at
// the click. The list and both parts are used untested, so initModule() must have run.
void Panel_Jifenshangcheng_JishiScene::setShow() {
    std::vector<std::any> rows;
    for (const auto& row : *XMLDataManager::Node_huodong_jifenshangchengArray) rows.emplace_back(row);
    _scroll->setData(rows);
    _fnt_desc->setText(models::JifenModel::jifenRewardDesc());
    _pos_price_type->fillWithBitmapByClassName("icon_jifen");
    showJifen();
}

// Also called at each update of the user model, so the points change without the goods list being
// rebuilt.
void Panel_Jifenshangcheng_JishiScene::showJifen() {
    const auto* user = player();
    if (_fnt_jifen) _fnt_jifen->setText(std::to_string(user ? user->userJifen() : 0));
}

void Panel_Jifenshangcheng_JishiScene::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* users = lightmvc::Context::getInjectInstance<models::UserModel>())
        users->modelUpdata_SN.remove(this, &Panel_Jifenshangcheng_JishiScene::showJifen);
}

void Panel_Jifenshangcheng_JishiScene::clear() {
    // Unhooks showJifen() before the fields go; the list itself is released by the base clear() at
    // the end.
    stopListening();
    release(_fnt_jifen);
    release(_fnt_desc);
    release(_pos_price_type);
    JishiListPanel::clear();
}

}  // namespace view
