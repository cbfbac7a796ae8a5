/*
 * Builds the forge's pages from the bag model's recipes and keeps their counts and price in step
 * with what the player holds. The window makes one scene per equipment type, and the tab
 * controller's callback has a scene reload its list through show. The scene makes one page per
 * recipe and hands them to its pager, whose TAB_SELECT event comes back to onPage and sets the
 * current recipe, page and price. Each page makes three material cells, which read the bag
 * themselves. init must run before the window has any scenes, and teardown goes from listeners and
 * controllers down to the parts they use.
 */
#include "view/dongfu/DazaoWindow.h"

#include <set>
#include <utility>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/EquipModel.h"
#include "models/ItemModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/TabController.h"
#include "util/ListenerAddProxy.h"
#include "view/common/ItemMc.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::namedButton;

std::shared_ptr<ui::FontField> text(const rt::DisplayObjectContainer& art, const char* name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

std::shared_ptr<ui::Position> place(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::Position::wrap(*ui::artChild(art, name));
}

// A row the data lack is reported once per table and id and shown as nothing.
void reportMissing(const char* table, std::int32_t id) {
    // The set lives as long as the program. Pages are rebuilt at each showing of a tab, so without
    // it the same missing row would be logged again each time.
    static std::set<std::pair<std::string, std::int32_t>> reported;
    if (!reported.emplace(table, id).second) return;
    lightmvc::Context::getInsance().logger().warn("forge: no " + std::string(table) + " row " +
                                                  std::to_string(id));
}

// Leaves the pointer null, which the other methods read as the sign of a destroyed object, and
// which makes a second release do nothing.
template <class T>
void release(std::shared_ptr<T>& held) {
    if (held) held->destory();
    held.reset();
}

}  // namespace

// ---- a material cell

DazaoMc::DazaoMc(DazaoRecipe recipe, int index)
    : data_(std::move(recipe)), index_(index), proxy_(std::make_unique<util::ListenerAddProxy>()) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_name = text(*art, "fnt_name");
    _fnt_num = text(*art, "fnt_num");
    _pos_image = place(*art, "pos_image");
    // Named by its place, so a player's road can find the cell.
    setName("mc_cailiao" + std::to_string(index_));
    // The whole cell answers the tap, its pictures and texts included.
    setMouseChildren(false);
    proxy_->addListener(*this, core::QORTouchEvent::TOUCH_TAP, this, &DazaoMc::onTap);
    // A cell without a recipe keeps the texts of its art, and its tap does nothing because itemId
    // then gives 0.
    if (!data_) return;
    // Cells count from 1 and the materials from 0, so cell 3 reads entry 2. An index of 0 would
    // turn into a huge unsigned offset.
    const auto material = xmldata::dazaoMaterials(*data_)[static_cast<std::size_t>(index_ - 1)];
    if (const auto row = xmldata::XMLDataManager::getItemById(material.itemId)) {
        _fnt_name->setText(row->name);
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*row);
        _pos_image->fillWithObject(icon, false);
    } else if (material.itemId != 0) {
        // Reached just for a real id that has no table row; id 0 means the recipe leaves this cell
        // unused and is not reported.
        reportMissing("item", material.itemId);
    }
    showCount();
}

DazaoMc::~DazaoMc() = default;

void DazaoMc::showCount() {
    if (!data_ || !_fnt_num) return;
    const auto material = xmldata::dazaoMaterials(*data_)[static_cast<std::size_t>(index_ - 1)];
    // An unused material shows no count at all, rather than something like "4/0".
    if (material.num == 0) {
        _fnt_num->setText("");
        return;
    }
    const std::int32_t held = models::ItemModel::getItemNumByItemId(material.itemId);
    _fnt_num->setText(std::to_string(held) + "/" + std::to_string(material.num));
    // Holding 3 of 5 gives "3/5" in ShortColor, while 5 of 5 is enough and takes the default. The
    // default is written back each time because an earlier count may have left the field red.
    _fnt_num->setTextColor(held < material.num ? ShortColor : _fnt_num->defaultColor());
}

std::int32_t DazaoMc::itemId() const {
    return data_ ? xmldata::dazaoMaterials(*data_)[static_cast<std::size_t>(index_ - 1)].itemId : 0;
}

void DazaoMc::onTap(rt::MouseEvent&) {
    const std::int32_t id = itemId();
    if (id != 0) WindowLinks::open("CailiaoListWindow", ui::WindowParams::whole(id));
}

void DazaoMc::destory() {
    // Taps are cut off first, so none can reach the cell while its parts are being released.
    if (proxy_) proxy_->clear();
    proxy_.reset();
    release(_fnt_name);
    release(_fnt_num);
    release(_pos_image);
    data_.reset();
    ui::_McBase::destory();
}

// ---- a recipe page

std::string DazaoItem::mainStatText(const xmldata::Node_equip& piece) {
    // The order of these tests picks the one stat shown: a piece with atk 0, hp 50 and def 20
    // shows its hp and nothing of its defence.
    if (piece.atk > 0) return global::Util::getLanguage("攻击增加", piece.atk);
    if (piece.hp > 0) return global::Util::getLanguage("血量增加", piece.hp);
    if (piece.def > 0) return global::Util::getLanguage("防御增加", piece.def);
    if (piece.speed > 0) return global::Util::getLanguage("速度增加", piece.speed);
    // Fractions shown as whole percentages, cut towards zero: 0.087 reads 8.
    if (piece.baoji > 0) return global::Util::getLanguage("暴击增加", global::heldInt32(piece.baoji * 100));
    if (piece.shanbi > 0) return global::Util::getLanguage("闪避增加", global::heldInt32(piece.shanbi * 100));
    return {};
}

DazaoItem::DazaoItem(DazaoRecipe recipe) : data_(std::move(recipe)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_zhuangbei_name = text(*art, "fnt_zhuangbei_name");
    _fnt_desc = text(*art, "fnt_desc");
    _fnt_shuxing = text(*art, "fnt_shuxing");
    _pos_zhaungbei = place(*art, "pos_zhaungbei");
    for (std::size_t i = 0; i < _pos_cailiao.size(); ++i)
        _pos_cailiao[i] = place(*art, "pos_cailiao" + std::to_string(i + 1));
    // A page without a recipe stops here with its cells still null, which is why showCounts tests
    // each one.
    if (!data_) return;
    // Named by its recipe, so a player's road can find the page.
    setName("item_dazao_" + std::to_string(data_->id));
    // The recipe's id is also the id of the equipment it makes, so one number finds both rows.
    if (const auto piece = xmldata::XMLDataManager::getEquipById(data_->id)) {
        // Table texts, shown as plain text.
        _fnt_zhuangbei_name->setText(piece->name);
        _fnt_desc->setText(piece->desc);
        _fnt_shuxing->setText(mainStatText(*piece));
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*piece);
        _pos_zhaungbei->fillWithObject(icon, false);
    } else {
        reportMissing("equip", data_->id);
    }
    // The cells are made even when the equipment row is missing, since they need just the recipe.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] = std::make_shared<DazaoMc>(data_, static_cast<int>(i) + 1);
        _pos_cailiao[i]->fillWithObject(cells_[i], false);
    }
}

DazaoItem::~DazaoItem() = default;

void DazaoItem::showCounts() {
    for (const auto& cell : cells_)
        if (cell) cell->showCount();
}

void DazaoItem::destory() {
    // The cells go before the slots they were placed in.
    for (auto& cell : cells_) release(cell);
    for (auto& slot : _pos_cailiao) release(slot);
    release(_pos_zhaungbei);
    release(_fnt_zhuangbei_name);
    release(_fnt_desc);
    release(_fnt_shuxing);
    data_.reset();
    ui::_McBase::destory();
}

// ---- a tab page

DazaoScene::DazaoScene(std::string type_)
    : type(std::move(type_)), proxy_(std::make_unique<util::ListenerAddProxy>()) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_dazao = namedButton(*art, "btn_dazao");
    _fnt_cost_money = text(*art, "fnt_cost_money");
    _fnt_num = text(*art, "fnt_num");
    _pos_scroll_h_dazao = place(*art, "pos_scroll_h_dazao");
    _pager = std::make_shared<ui::PageController>(*_pos_scroll_h_dazao, ui::PageController::HORIZONTAL);
    _pos_scroll_h_dazao->addChild(_pager);
    _counter = std::make_shared<ui::ProgressManager>(nullptr, _fnt_num);
    _pager->registerProgressManager(_counter);
    _fnt_num->setText("");
    _fnt_cost_money->setText("");
    // Listening starts before any list is loaded, so the first page the pager reports also reaches
    // onPage.
    proxy_->addListener(*_pager, core::QorEvent::TAB_SELECT, this, &DazaoScene::onPage);
}

DazaoScene::~DazaoScene() = default;

void DazaoScene::show() {
    if (!_pager) return;
    dropPages();
    // The recipe and page on screen went with the pages; the pager reports the new one.
    currentItem.reset();
    currentData.reset();
    auto* bag = lightmvc::Context::getInjectInstance<models::ItemModel>();
    auto queue = std::make_shared<ui::PageController::ItemQueue>();
    // Without the model the queue stays empty and still goes to the pager, which then has no pages
    // to show.
    if (bag)
        for (const auto& recipe : bag->getDazhaData(type)) {
            auto page = std::make_shared<DazaoItem>(recipe);
            // Pages enter this list and the queue in the same order; onPage depends on it when it
            // uses the pager's index here.
            pages_.push_back(page);
            queue->push(page);
        }
    // The page list is complete and the old selection cleared by now, so a page reported during
    // this call is found and its choice is kept.
    _pager->initItems(queue);
    // The counter is empty for an empty list.
    if (pages_.empty()) _fnt_num->setText("");
}

void DazaoScene::showCounts() {
    for (const auto& page : pages_) page->showCounts();
}

void DazaoScene::onPage(rt::Event& event) {
    const auto* selected = std::any_cast<ui::TabSelectData>(&event.data);
    if (!selected || !selected->item) return;
    const auto index = static_cast<std::size_t>(selected->index);
    // The index alone is not enough: after a reload, index 0 may name a page of the earlier list.
    // Comparing the pointer as well drops such a report and leaves the current recipe unchanged.
    if (selected->index < 0 || index >= pages_.size() || pages_[index] != selected->item) return;
    currentItem = pages_[index];
    currentData = currentItem->data();
    if (!currentData) return;
    _fnt_cost_money->setText(std::to_string(currentData->price));
    const auto& user = gamevo::GameVOManager::getInstance().user();
    // With no user the price counts as too high. A price equal to the player's money is
    // affordable: at 500 held, 500 takes the default colour and 501 turns red. The comparison is
    // made when a page is reported, not when the money changes.
    const bool expensive = !user || currentData->price > user->userMoney();
    _fnt_cost_money->setTextColor(expensive ? ExpensiveColor : _fnt_cost_money->defaultColor());
}

void DazaoScene::dropPages() {
    for (auto& page : pages_) page->destory();
    pages_.clear();
}

void DazaoScene::destory() {
    // Clearing the listener first keeps the pager from calling onPage while it is torn down. The
    // pager then goes before the pages it shows, and the counter before the text field it writes
    // to.
    if (proxy_) proxy_->clear();
    proxy_.reset();
    release(_pager);
    dropPages();
    currentItem.reset();
    currentData.reset();
    release(_counter);
    release(_btn_dazao);
    release(_fnt_cost_money);
    release(_fnt_num);
    release(_pos_scroll_h_dazao);
    ui::_McBase::destory();
}

// ---- the window

DazaoWindow::DazaoWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_shoushi = namedButton(*art, "btn_shoushi");
    _btn_wuqi = namedButton(*art, "btn_wuqi");
    _btn_yishan = namedButton(*art, "btn_yishan");
    _mc_dazao = ui::artChild<rt::MovieClip>(*art, "mc_dazao");
    // The forge clip takes no mouse input, itself or through its children, so it cannot catch taps
    // meant for the controls.
    _mc_dazao->setMouseEnabled(false);
    _mc_dazao->setMouseChildren(false);
    _pos_tab_dazao = place(*art, "pos_tab_dazao");
    // The tab controller adds the pages as they are: the place stands at its rectangle.
    _pos_tab_dazao->setX(_pos_tab_dazao->rect().x);
    _pos_tab_dazao->setY(_pos_tab_dazao->rect().y);
}

DazaoWindow::~DazaoWindow() = default;

void DazaoWindow::init() {
    // The tab controller doubles as the mark that init has run. After destory it is null again,
    // and the released place is what stops the scenes from being made anew.
    if (_tabController || !_pos_tab_dazao) return;
    _shoushiScene = std::make_shared<DazaoScene>(std::string(models::EquipModel::TP_Shoushi));
    _wuqiScene = std::make_shared<DazaoScene>(std::string(models::EquipModel::TP_Wuqi));
    _yishanScene = std::make_shared<DazaoScene>(std::string(models::EquipModel::TP_Yishan));
    _tabController = std::make_shared<ui::TabController>(_pos_tab_dazao);
    // Each showing of a page takes its list anew.
    const auto refill = [](const std::shared_ptr<rt::DisplayObject>& page) {
        // The callback receives a plain display object, so the cast finds the scene. It captures
        // nothing and can safely outlive init.
        if (auto* scene = dynamic_cast<DazaoScene*>(page.get())) scene->show();
    };
    _tabController->registerTab(_btn_shoushi, _shoushiScene, {nullptr, refill, nullptr});
    _tabController->registerTab(_btn_wuqi, _wuqiScene, {nullptr, refill, nullptr});
    _tabController->registerTab(_btn_yishan, _yishanScene, {nullptr, refill, nullptr});
    _mc_dazao->gotoAndStop(1);
}

// Goes by the focused button, so the scene does not depend on the order in which the tabs were
// registered. Callers must expect null before init and while no tab has focus.
DazaoScene* DazaoWindow::currentScene() const {
    if (!_tabController) return nullptr;
    const auto focused = _tabController->focused();
    if (!focused) return nullptr;
    if (focused == _btn_shoushi) return _shoushiScene.get();
    if (focused == _btn_wuqi) return _wuqiScene.get();
    if (focused == _btn_yishan) return _yishanScene.get();
    return nullptr;
}

void DazaoWindow::destory() {
    // The controller goes first because it was given the buttons, the scenes and the place, which
    // must outlast it.
    release(_tabController);
    release(_shoushiScene);
    release(_wuqiScene);
    release(_yishanScene);
    release(_btn_close);
    release(_btn_shoushi);
    release(_btn_wuqi);
    release(_btn_yishan);
    release(_pos_tab_dazao);
    _mc_dazao.reset();
    _WindowBase::destory();
}

void installDongfuGrowthWindows() {
    // The text is the key that WindowLinks::open looks a window up by, so it must match what
    // callers pass, letter for letter.
    WindowLinks::add<DazaoWindow>("DazaoWindow");
    WindowLinks::add<SkillHechengWindow>("SkillHechengWindow");
}

}  // namespace view
