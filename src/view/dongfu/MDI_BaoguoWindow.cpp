/*
 * Keeps the bag list in step with the item model and turns the row buttons into requests, scene
 * jumps or windows. The scroller passes on SELL and USE events carrying the row's ItemData, which
 * onSell and onUse unwrap for the static sell and use. Results arrive by a separate path:
 * messageMax_SN delivers a handler name and the request it belongs to, and report rebuilds the
 * outcome from that request and the game tables, not from the row that was clicked.
 */
#include "view/dongfu/MDI_BaoguoWindow.h"

#include <cstdint>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/ItemData.h"
#include "models/ItemModel.h"
#include "models/RewardsPackDataNew.h"
#include "models/ZuoqiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/JsonValue.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/SceneJump.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoguoItem.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/TiliWindow.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/EventTables.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

// The card scene's evolution tab.
constexpr int JinhuaTab = 1;

using ItemModel = models::ItemModel;

void openReward(std::shared_ptr<models::RewardsPackDataNew> pack) {
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(std::move(pack)))->open();
}

// The content of `count` packs of the gift-pack row: every amount of one
// pack times the count.
std::shared_ptr<models::RewardsPackDataNew> packTimes(const xmldata::Node_libao& row, std::int32_t count) {
    // With a row of 100 money and 2 of an item, a count of 3 gives 300 money and 6 items. The pet
    // entry uses the count itself, as one pack holds one pet.
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    pack->bonus_money = row.bonus_money * count;
    pack->bouns_cash = row.bouns_cash * count;
    pack->bouns_itmes = models::RewardKindMap{{row.bouns_item_id, row.bouns_item_num * count}};
    pack->bouns_kapais = models::RewardKindMap{{row.bouns_kapai_id, row.bouns_kapai_num * count}};
    pack->bouns_pets = models::RewardKindMap{{row.bouns_pet_id, count}};
    return pack;
}

// The indexes the server drew for a mystery pack, in drawn order; none when
// the text is missing or no array of whole numbers.
std::vector<int> drawnIndexes() {
    // The extra data may be absent, and so may the text in it; both cases end as an empty text and
    // so as no indexes.
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    const std::string text = extra ? extra->rndBaoxiangReward().value_or("") : std::string();
    std::vector<int> indexes;
    if (text.empty()) return indexes;
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed.value || !parsed.value->is_array()) return indexes;
    // Entries that are not whole numbers are skipped one by one, so [2, "x", 5] gives 2 and 5.
    for (const auto& v : *parsed.value)
        if (v.is_number_integer()) indexes.push_back(v.get<int>());
    return indexes;
}

// The prizes of a mystery pack are not fixed by its table row: the row lists what can be drawn,
// and the server's indexes pick from it. Without indexes or without the row no reward window
// opens.
void reportShenmi(std::int32_t xid) {
    const std::vector<int> indexes = drawnIndexes();
    if (indexes.empty()) return;
    const auto chest = xmldata::XMLDataManager::getHuodong_shenmibaoxiangById(xid);
    if (!chest) return;
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    pack->itemObjArray = xmldata::baoxiangPrizes(*chest, indexes);
    openReward(std::move(pack));
}

}  // namespace

void MDI_BaoguoWindow::declareInjections(lightmvc::InjectDecl<MDI_BaoguoWindow>& d) {
    d.field("view", &MDI_BaoguoWindow::view).field("itemModel", &MDI_BaoguoWindow::itemModel);
}

void MDI_BaoguoWindow::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Everything below needs the window, so without one no listener is added.
    if (!view) return;
    addSignalListener(net::S2CHanlder::instance().messageMax_SN, &MDI_BaoguoWindow::onMessageMax);
    // The model is optional here; without it fill() also returns early and the list stays as it
    // is.
    if (itemModel) addSignalListener(itemModel->modelUpdata_SN, &MDI_BaoguoWindow::onItemsChanged);
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BaoguoWindow::onClose);
    addViewListener(*view->scroller(), BaoguoItem::SELL, &MDI_BaoguoWindow::onSell);
    addViewListener(*view->scroller(), BaoguoItem::USE, &MDI_BaoguoWindow::onUse);
    // The scroller has to know its row class before fill() gives it data.
    view->scroller()->initClass(ui::GridItemMaxClass::of<BaoguoItem>());
    fill();
}

void MDI_BaoguoWindow::fill() {
    if (!view || !view->scroller() || !itemModel) return;
    const ItemModel::ItemList items = itemModel->baoguoShowItemArray();
    // Each shared ItemData is wrapped in its own std::any, the same type that onSell and onUse
    // cast back to.
    view->scroller()->setData(std::vector<std::any>(items.begin(), items.end()));
}

void MDI_BaoguoWindow::onItemsChanged() {
    fill();
}

void MDI_BaoguoWindow::onClose(core::QorEvent&) {
    if (view) view->close();
}

void MDI_BaoguoWindow::onSell(core::QorEvent& e) {
    // An event whose data is of another type yields null here and is ignored.
    if (const auto* item = std::any_cast<std::shared_ptr<models::ItemData>>(&e.data)) sell(*item);
}

void MDI_BaoguoWindow::onUse(core::QorEvent& e) {
    if (const auto* item = std::any_cast<std::shared_ptr<models::ItemData>>(&e.data)) use(*item);
}

void MDI_BaoguoWindow::sell(const std::shared_ptr<models::ItemData>& item) {
    if (!item) return;
    // The count is taken once, so the dialog's text and the later request name the same number
    // even if the stack changes while the dialog is open. Ten items at a sell price of 50 are
    // announced as 500.
    const std::int32_t count = item->num;
    const std::string message = global::Util::getLanguage(
        "出售道具", item->name, count, item->sell_price * count, global::Util::getLanguage(item->sell_type));
    // The dialog keeps the row's data alone: the bag may be gone by its OK.
    ui::JinggaoWindow::Data confirm(message, [item, count](const ui::JinggaoWindow::Args&) {
        // The model is looked up again when OK is pressed, not captured, because the dialog can
        // outlive the bag window. The request is sent even if there is no model.
        if (auto* bag = lightmvc::Context::getInjectInstance<ItemModel>()) bag->cacheItem = item;
        net::C2SEmitter::sellItem(item->xid, count);
    });
    std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(confirm)))->open();
}

void MDI_BaoguoWindow::use(const std::shared_ptr<models::ItemData>& item) {
    if (!item) return;
    // Set before the check below, so a refused use leaves this item cached too.
    if (auto* bag = lightmvc::Context::getInjectInstance<ItemModel>()) bag->cacheItem = item;
    const models::JudgeResult could = ItemModel::couldUseItem(item->xid);
    // A failure with CD_OtherHanlder is not a refusal: the item passes on to the tag branches,
    // which lead to the place where it is handled. Any other failure shows its description and
    // stops.
    if (!could.success && could.code != models::JudgeResult::CD_OtherHanlder) {
        global::Util::flow(could.desc.value_or(""));
        return;
    }
    const auto row = xmldata::XMLDataManager::getItemById(item->xid);
    const std::string tag = row ? row->tag : std::string();
    const std::int32_t xid = item->xid;
    if (tag == ItemModel::Item_Tag_Cailiao || tag == ItemModel::Item_Tag_Zhuangbeishu) {
        // The jump comes first because it closes open popups; a window opened before it would be
        // closed again.
        jumpScene("Label_DongfuScene");
        WindowLinks::open("DazaoWindow");
    } else if (tag == ItemModel::Item_Tag_Exp || tag == ItemModel::Item_Tag_Libao) {
        // Experience and gift-pack items are used up as a whole stack, with the number read from
        // the bag at this moment.
        net::C2SEmitter::useItem(xid, ItemModel::getItemNumByItemId(xid));
    } else if (tag == ItemModel::Item_Tag_Shenmilibao) {
        // Mystery packs go one at a time, unlike the stack above, which fits the single set of
        // drawn indexes that reportShenmi reads.
        net::C2SEmitter::useShenmiLibao(xid, 1);
    } else if (tag == ItemModel::Item_Tag_Qizhi) {
        ui::WindowManager::getWindowByClass<QizhiWindow>()->open();
    } else if (tag == ItemModel::Item_Tag_Tili) {
        ui::WindowManager::getWindowByClass<TiliWindow>()->open();
    } else if (tag == ItemModel::Item_Tag_Jinhua) {
        jumpScene("Label_MeirenScene", JinhuaTab);
    } else if (tag == ItemModel::Item_Tag_Shouhun) {
        auto* mounts = lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
        // A missing mount model counts as having no mount and gives the floating text.
        if (mounts && mounts->hasZuoqi()) {
            jumpScene("Label_DongfuScene");
            WindowLinks::open("ZuoqiLevelUpWindow");
        } else {
            global::Util::flow("目前没有坐骑，无法使用");
        }
    } else if (tag == ItemModel::Item_Tag_Box) {
        ui::WindowManager::getWindowByClass<BaibaoxiangWindow>()->open();
    } else if (tag == ItemModel::Item_Tag_Hongchun) {
        WindowLinks::open("LiaotianWindow");
    } else if (tag == ItemModel::Item_Tag_Xilian) {
        CommonControlFun::gotoEquipQianghua();
    } else if (tag == ItemModel::Item_Tag_Qiyuan) {
        const int needed = xmldata::ConstReader::intValue("qiyuan_lv");
        const auto& user = gamevo::GameVOManager::getInstance().user();
        // The level needed is itself allowed: with a needed level of 30, a user of level 30 gets
        // the window and one of 29 the hint. Without user data the hint is shown as well.
        if (user && user->userLevel() >= needed)
            WindowLinks::open("QiyuanWindow");
        else
            global::Util::flow("祈愿功能等级提示", needed);
    } else if (tag == ItemModel::Item_Tag_Shouji) {
        CommonControlFun::openXiyufushang();
    } else if (tag == ItemModel::Item_Tag_Qiyu) {
        global::Util::flow("该物品只能出售");
    } else {
        // A tag matched by no branch above ends here.
        global::Util::flow("道具不能使用");
    }
}

void MDI_BaoguoWindow::onMessageMax(const std::string& handler, const msg::VossaC2SProto& request) {
    report(handler, request);
}

void MDI_BaoguoWindow::report(const std::string& handler, const msg::VossaC2SProto& request) {
    const bool sold = handler == net::C2SEmitter::REQ_ItemSellHandler;
    // Ordinary use and the opening of a mystery pack are separate requests but count as one kind
    // of result; the item's tag tells them apart further down.
    const bool used = handler == net::C2SEmitter::REQ_ItemUseHandler ||
                      handler == net::C2SEmitter::REQ_OpenShenmiBonusHandler;
    // This signal also brings replies that have nothing to do with the bag, so other handlers are
    // dropped before the first entry is read; front() on an empty list would be undefined.
    if ((!sold && !used) || request.items.empty()) return;
    const std::int32_t xid = request.items.front().xid;
    const std::int32_t count = request.items.front().num;
    const auto row = xmldata::XMLDataManager::getItemById(xid);
    if (!row) return;
    if (sold) {
        // A sale is reported from the table's price times the requested count: 4 items at 50 give
        // 200.
        global::Util::flow("出售成功", row->sell_price * count, global::Util::getLanguage(row->sell_type));
        return;
    }
    if (row->tag == ItemModel::Item_Tag_Exp) {
        // The request spent every pill it named: the experience of all of them.
        const long long exp = global::heldInt64(xmldata::itemEffectAmount(*row, "exp").value_or(0));
        // The product is worked out in long long, so a large stack does not overflow 32 bits: 500
        // experience times 3 pills shows 1500. An item without an "exp" effect counts as 0.
        global::Util::flow("经验丹使用", exp * count);
        Util::showLevelUpWindow();
    } else if (row->tag == ItemModel::Item_Tag_Libao) {
        // The gift-pack table is keyed by the item's own id; without a row there the use goes
        // unreported.
        if (const auto pack = xmldata::XMLDataManager::getLibaoById(xid)) openReward(packTimes(*pack, count));
    } else if (row->tag == ItemModel::Item_Tag_Shenmilibao) {
        // The count is not passed on, since the drawn indexes alone decide what is shown.
        reportShenmi(xid);
    }
}

void MDI_BaoguoWindow::destroy() {
    Mediator::destroy();
}

}  // namespace view
