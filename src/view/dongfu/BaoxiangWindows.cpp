/*
 * Runs the three chest popups: each window class only wraps the named children of its art, and its
 * mediator does the work. Clicks reach a mediator through the button's container, whose trailing
 * number selects the grade or slot. The chest mediator turns that grade into item ids and either
 * asks ItemModel to open the box or offers the buy window. Results come back separately, through
 * the message signal for rewards and purchase notes and through the item model's signal for the
 * counts. The contents window gets its box id and grade as window parameters and feeds matching
 * table rows to a scroller, which shows them as Item_BaoxiangChakan.
 */
#include "view/dongfu/BaoxiangWindows.h"

#include <cctype>

#include "core/QorEvent.h"
#include "gamevo/BonusVO.h"
#include "gamevo/GameVOManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/BonusModel.h"
#include "models/ItemModel.h"
#include "models/RewardsPackData.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/ItemMc.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

using ui::art::release;
using xmldata::XMLDataManager;

// Works on arrays of any widget type and length, so the three grades and the six buy slots share
// it.
template <class W, std::size_t N>
void releaseAll(std::array<std::shared_ptr<W>, N>& widgets) {
    for (auto& w : widgets) release(w);
}

std::string numbered(const std::string& stem, int k) {
    return stem + std::to_string(k);
}

// The listeners are registered on button containers, so the current target is the container itself
// and its name carries the number. A target of another type gives 0, which lies outside the grades
// and slots, as both start at 1.
int numberOf(const core::QorEvent& event) {
    const auto* target = event.currentTargetAs<rt::DisplayObject>();
    return target ? trailingNumber(target->name()) : 0;
}

}  // namespace

// Both arrays must keep the same gold, silver, copper order, because one index picks a chest and
// the key that fits it.
BaoxiangIds BaoxiangIds::read() {
    using xmldata::ConstReader;
    BaoxiangIds ids;
    ids.box = {ConstReader::intValue("box_jin"), ConstReader::intValue("box_yin"),
               ConstReader::intValue("box_tong")};
    ids.key = {ConstReader::intValue("yaoshi_jin"), ConstReader::intValue("yaoshi_yin"),
               ConstReader::intValue("yaoshi_tong")};
    return ids;
}

// Walks back from the end over the digits: "btn_goumai6" gives 6 and "a12" gives 12, while
// "btn_close" and "a123" both give 0.
int trailingNumber(const std::string& name) {
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // One digit suffices for the art's numbered families; more is no child of theirs.
    if (start == name.size() || name.size() - start > 2) return 0;
    // At most two digits get here, so the conversion can neither overflow nor throw.
    return std::stoi(name.substr(start));
}

// ---- chest window

BaibaoxiangWindow::BaibaoxiangWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _uiStatus = ui::BarStatus::make(true, false, true);
    _btn_close = ui::art::button(*art, "btn_close");
    // The art numbers its children from 1 and the arrays count from 0, so "btn_kaiqi1" lands at
    // index 0.
    for (int g = 1; g <= 3; ++g) {
        const auto i = static_cast<std::size_t>(g - 1);
        _btn_kaiqi[i] = ui::art::button(*art, numbered("btn_kaiqi", g));
        _btn_chakan[i] = ui::art::button(*art, numbered("btn_chakan", g));
        _fnt_box_num[i] = ui::art::field(*art, numbered("fnt_box_num", g));
        _fnt_yaoshi_num[i] = ui::art::field(*art, numbered("fnt_yaoshi_num", g));
    }
}

BaibaoxiangWindow::~BaibaoxiangWindow() = default;

// The widgets wrap children of the art held in _scene, so they are released before the base's own
// teardown runs.
void BaibaoxiangWindow::destory() {
    release(_btn_close);
    releaseAll(_btn_kaiqi);
    releaseAll(_btn_chakan);
    releaseAll(_fnt_box_num);
    releaseAll(_fnt_yaoshi_num);
    _WindowBase::destory();
}

void MDI_Baibaoxiang::declareInjections(lightmvc::InjectDecl<MDI_Baibaoxiang>& d) {
    d.field("view", &MDI_Baibaoxiang::view).field("itemModel", &MDI_Baibaoxiang::itemModel);
}

// Nothing is wired up without a view. The other methods test view again where they can be reached
// by a signal or a click.
void MDI_Baibaoxiang::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    // The ids must be read before the first showCounts and before a click can arrive, since both
    // index into ids_.
    ids_ = BaoxiangIds::read();
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Baibaoxiang::onClose);
    for (std::size_t i = 0; i < 3; ++i) {
        addViewListener(*view->_btn_kaiqi[i]->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_Baibaoxiang::onOpen);
        addViewListener(*view->_btn_chakan[i]->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_Baibaoxiang::onChakan);
    }
    // The counts are read through static ItemModel calls, so without the injected model they are
    // still shown once, but they no longer follow changes.
    if (itemModel) addSignalListener(itemModel->modelUpdata_SN, &MDI_Baibaoxiang::showCounts);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Baibaoxiang::onMessage);
    showCounts();
}

// Runs once from initialize and again on each change signal of the item model, rewriting all six
// fields from the current holdings.
void MDI_Baibaoxiang::showCounts() {
    if (!view) return;
    for (std::size_t i = 0; i < 3; ++i) {
        view->_fnt_box_num[i]->setText(std::to_string(models::ItemModel::getItemNumByItemId(ids_.box[i])));
        view->_fnt_yaoshi_num[i]->setText(std::to_string(models::ItemModel::getItemNumByItemId(ids_.key[i])));
    }
}

// Grades outside 1 to 3 are ignored, which covers the 0 that numberOf gives for an unnumbered
// clip.
void MDI_Baibaoxiang::open(int grade) {
    if (grade < 1 || grade > 3) return;
    const auto i = static_cast<std::size_t>(grade - 1);
    const models::ItemModel::BoxState state = models::ItemModel::boxCanOpen(ids_.box[i], ids_.key[i]);
    if (state.could) {
        // No reward is shown at this point; onMessage raises the reward popup once the matching
        // message arrives.
        models::ItemModel::openBox(ids_.box[i]);
        return;
    }
    // A missing chest is named before a missing key: with neither held the text speaks of the
    // chest, with 2 chests and no key it speaks of the key.
    const char* key = state.box <= 0 ? "宝箱数量不足，是否现在去购买" : "钥匙数量不足，是否现在去购买";
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(key),
                                   [](const ui::JinggaoWindow::Args&) {
                                       // The callback captures nothing, so it does not depend on
                                       // this mediator still existing when it runs.
                                       ui::WindowManager::getWindowByClass<GoumaibaoxiangWindow>()->open();
                                   }}))
        ->open();
}

void MDI_Baibaoxiang::onOpen(core::QorEvent& event) {
    open(numberOf(event));
}

void MDI_Baibaoxiang::onChakan(core::QorEvent& event) {
    const int grade = numberOf(event);
    // The check must come before the subtraction below: grade 0 would become -1 and, cast to
    // size_t, a huge index.
    if (grade < 1 || grade > 3) return;
    // The item id serves for the title and the grade for finding the contents, so the contents
    // window needs both.
    ui::WindowManager::getWindowByClass<BaoxiangChakanWindow>(
        ui::WindowParams({{"boxId", ids_.box[static_cast<std::size_t>(grade - 1)]}, {"id", grade}}))
        ->open();
}

void MDI_Baibaoxiang::onMessage(const std::string& handler) {
    // The signal carries the handler names of other replies too, so everything but the opening of
    // a box is passed over.
    if (handler != net::C2SEmitter::REQ_OpenBonusHandler) return;
    // The reward is taken from the shared game data, not from the signal. Without a record an
    // empty pack is passed and the window still opens.
    const auto& record = gamevo::GameVOManager::getInstance().bonus();
    auto pack = record ? models::BonusModel::convertBonusVoToRewardPack(*record)
                       : std::make_shared<models::RewardsPackData>();
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}}))
        ->open();
}

void MDI_Baibaoxiang::onClose(core::QorEvent&) {
    if (view) view->close();
}

// ---- buy window

GoumaibaoxiangWindow::GoumaibaoxiangWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    // Four widgets make up one slot, and all four arrays share the index k - 1.
    for (int k = 1; k <= MaxNum; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        _btn_goumai[i] = ui::art::button(*art, numbered("btn_goumai", k));
        _fnt_num[i] = ui::art::field(*art, numbered("fnt_num", k));
        _fnt_cost[i] = ui::art::field(*art, numbered("fnt_cost", k));
        _pos_price_type[i] = ui::art::position(*art, numbered("pos_price_type", k));
    }
}

GoumaibaoxiangWindow::~GoumaibaoxiangWindow() = default;

void GoumaibaoxiangWindow::destory() {
    release(_btn_close);
    releaseAll(_btn_goumai);
    releaseAll(_fnt_num);
    releaseAll(_fnt_cost);
    releaseAll(_pos_price_type);
    _WindowBase::destory();
}

void MDI_Goumaibaoxiang::declareInjections(lightmvc::InjectDecl<MDI_Goumaibaoxiang>& d) {
    d.field("view", &MDI_Goumaibaoxiang::view).field("itemModel", &MDI_Goumaibaoxiang::itemModel);
}

void MDI_Goumaibaoxiang::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    const BaoxiangIds ids = BaoxiangIds::read();
    // Chest and key of a grade are put side by side: g = 1 fills items_[2] with the silver chest
    // and items_[3] with the silver key, which are slots 3 and 4. The art's numbering has to
    // follow the same order.
    for (std::size_t g = 0; g < 3; ++g) {
        items_[2 * g] = ids.box[g];
        items_[2 * g + 1] = ids.key[g];
    }
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Goumaibaoxiang::onClose);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        addViewListener(*view->_btn_goumai[i]->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_Goumaibaoxiang::onBuy);
        // Prices are written once here, since only the held counts change while the window is
        // open. An item missing from the table shows a cost of 0 and gets no currency icon.
        const auto row = XMLDataManager::getItemById(items_[i]);
        view->_fnt_cost[i]->setText(std::to_string(row ? row->price : 0));
        // Only these two price types lead to an icon, "money" giving the class "icon_money"; with
        // another type the place is left as it was.
        if (row && (row->price_type == "money" || row->price_type == "cash"))
            view->_pos_price_type[i]->fillWithBitmapByClassName("icon_" + row->price_type);
    }
    if (itemModel) addSignalListener(itemModel->modelUpdata_SN, &MDI_Goumaibaoxiang::showCounts);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Goumaibaoxiang::onMessage);
    showCounts();
}

// Slot 4 gives items_[3]; a slot outside 1 to 6 gives 0 instead of reading past the array.
std::int32_t MDI_Goumaibaoxiang::itemOfSlot(int slot) const {
    return slot >= 1 && slot <= GoumaibaoxiangWindow::MaxNum ? items_[static_cast<std::size_t>(slot - 1)] : 0;
}

void MDI_Goumaibaoxiang::showCounts() {
    if (!view) return;
    for (std::size_t i = 0; i < items_.size(); ++i)
        view->_fnt_num[i]->setText(std::to_string(models::ItemModel::getItemNumByItemId(items_[i])));
}

// Asks for the item of one slot. A slot whose id has no table row ends silently, before the price
// is needed.
void MDI_Goumaibaoxiang::buy(int slot) {
    const std::int32_t xid = itemOfSlot(slot);
    const auto row = XMLDataManager::getItemById(xid);
    if (!row) return;
    // Without a user model the purchase goes the same way as with too little cash, and no request
    // is sent.
    auto* users = lightmvc::Context::getInjectInstance<models::UserModel>();
    // Cash is tested whatever the good's price type; the server charges its own currency.
    if (users && users->cashCouldAfford(row->price))
        net::C2SEmitter::buyItem(xid);
    else
        CommonControlFun::cashNotEnoughDo();
}

void MDI_Goumaibaoxiang::onBuy(core::QorEvent& event) {
    buy(numberOf(event));
}

void MDI_Goumaibaoxiang::onMessage(const std::string& handler) {
    // Only the note is shown here; the new counts come through the item model's change signal and
    // showCounts.
    if (handler == net::C2SEmitter::REQ_ItemBuyHandler) global::Util::flow("购买成功");
}

void MDI_Goumaibaoxiang::onClose(core::QorEvent&) {
    if (view) view->close();
}

// ---- contents window

BaoxiangChakanWindow::BaoxiangChakanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_name = ui::art::field(*art, "fnt_name");
    _btn_close = ui::art::button(*art, "btn_close");
    _pos_skill = ui::art::position(*art, "pos_skill");
    // The scroller is built on _pos_skill and then added to it as a child, so the position has to
    // be wrapped first.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_skill, ui::ScrollController::VERTICAL);
    _pos_skill->addChild(_scroll);
    // The row class is set here, before the mediator hands over data, so that the scroller knows
    // what to build for each entry.
    _scroll->initItemClass(ui::GridItemClass::of<Item_BaoxiangChakan>());
}

BaoxiangChakanWindow::~BaoxiangChakanWindow() = default;

// A missing parameter reads as 0 instead of failing, and the mediator then looks up item 0 for the
// title.
std::int32_t BaoxiangChakanWindow::boxId() const {
    const auto* id = _params.get<std::int32_t>("boxId");
    return id ? *id : 0;
}

std::int32_t BaoxiangChakanWindow::grade() const {
    const auto* id = _params.get<int>("id");
    return id ? *id : 0;
}

// The scroller goes first because it was built on _pos_skill and hangs below it.
void BaoxiangChakanWindow::destory() {
    release(_scroll);
    release(_pos_skill);
    release(_fnt_name);
    release(_btn_close);
    _WindowBase::destory();
}

void MDI_BaoxiangChakan::declareInjections(lightmvc::InjectDecl<MDI_BaoxiangChakan>& d) {
    d.field("view", &MDI_BaoxiangChakan::view);
}

void MDI_BaoxiangChakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BaoxiangChakan::onClose);
    // An unknown box id leaves the title blank, and the list is still filled, as it depends on the
    // grade alone.
    const auto box = XMLDataManager::getItemById(view->boxId());
    view->_fnt_name->setText(box ? box->name : std::string());
    std::vector<std::any> rows;
    // The reward table is dereferenced without a check, so the XML data must be loaded before this
    // window opens.
    for (const auto& row : xmldata::rewardBoxContents(*XMLDataManager::Node_reward_boxArray, view->grade()))
        rows.emplace_back(row);
    view->_scroll->setData(rows);
}

void MDI_BaoxiangChakan::onClose(core::QorEvent&) {
    if (view) view->close();
}

// ---- contents row

Item_BaoxiangChakan::Item_BaoxiangChakan() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item = ui::art::position(*art, "pos_item");
    _fnt_name = ui::art::field(*art, "fnt_name");
    _fnt_desc = ui::art::field(*art, "fnt_desc");
}

Item_BaoxiangChakan::~Item_BaoxiangChakan() = default;

// Fills the row from one entry of the mediator's list. An entry of another type, a null one, or a
// row without its position returns early and leaves the row as it was.
void Item_BaoxiangChakan::loadData(const std::any& row) {
    // any_cast matches the exact type, const included: an entry stored as a shared_ptr to a
    // non-const node would give null here.
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_reward_box>>(&row);
    const auto r = held ? *held : nullptr;
    if (!r || !_pos_item) return;
    setName("reward_box_" + std::to_string(r->id));
    // These start empty on each load, so an unknown type or a missing table row blanks the texts
    // instead of keeping those of an earlier entry.
    std::string name, desc, icon;
    std::int32_t star = 0;
    // The type says in which table type_id is looked up, so the same number can mean an item, a
    // pet or a skill.
    if (r->type == "item") {
        if (const auto item = XMLDataManager::getItemById(r->type_id)) {
            name = item->name;
            desc = item->desc;
            icon = item->icon;
            star = item->star;
        }
    } else if (r->type == "pet") {
        if (const auto pet = XMLDataManager::getPetById(r->type_id)) {
            name = pet->name;
            icon = pet->icon;
            star = pet->star;
            // Unlike an item's, a pet's or a skill's description comes from its model, and it
            // stays empty when that model is not available.
            if (auto* mounts = lightmvc::Context::getInjectInstance<models::ZuoqiModel>())
                desc = mounts->getPetDesc(r->type_id, 1);
        }
    } else if (r->type == "skill") {
        if (const auto skill = XMLDataManager::getSkillById(r->type_id)) {
            name = skill->name;
            icon = skill->icon;
            star = skill->star;
            if (auto* skills = lightmvc::Context::getInjectInstance<models::SkillModel>())
                desc = skills->getSkillDescByXidAndLevel(r->type_id, 1);
        }
    }
    _fnt_name->setText(name);
    _fnt_desc->setText(desc);
    // A new icon clip is made for each load, so nothing carries over from the previous entry.
    auto mc = std::make_shared<ItemMc>();
    mc->loadData(icon, star);
    _pos_item->fillWithObject(mc, true, true);
}

void Item_BaoxiangChakan::destory() {
    release(_pos_item);
    release(_fnt_name);
    release(_fnt_desc);
    ui::_ItemBase::destory();
}

}  // namespace view
