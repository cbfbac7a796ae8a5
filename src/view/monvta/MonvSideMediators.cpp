/*
 * Drives the tower's small windows: initialize wires the buttons, fills the widgets from the model
 * or the static tables, and the handlers send requests and close the window. The sweep set-up and
 * the ranking also listen to message_SN, which carries the name of the reply's handler, and act
 * only on their own name. Reply data is not in the signal: the ranking reads it from
 * GameVOManager. List entries travel as std::any, so their type must match what the row class
 * casts to.
 */
#include "view/monvta/MonvSideMediators.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MonvVO.h"
#include "gamevo/MonvpersionVO.h"
#include "global/Util.h"
#include "models/MonvModel.h"
#include "models/RewardRow.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/ScrollControllerMax.h"
#include "util/ResourceConst.h"
#include "view/common/JiangliMc.h"
#include "view/monvta/MonvRows.h"
#include "view/monvta/MonvSideWindows.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using global::Util;
using net::C2SEmitter;

// Twelve digits give at most 999,999,999,999, so the multiplication by ten in readSweepTarget
// stays far inside 64 bits.
constexpr std::size_t kMaxTargetDigits = 12;

}  // namespace

// "00120" reads as 120, "1a2" as 12 and "000" as 0; a thirteenth digit after the leading zeros
// ends the reading with the largest value.
std::int64_t readSweepTarget(std::string_view typed) {
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') continue;
        // Leading zeros are skipped before counting, so they do not use up the digit limit.
        if (digits == 0 && c == '0') continue;
        if (++digits > kMaxTargetDigits) return std::numeric_limits<std::int64_t>::max();
        value = value * 10 + (c - '0');
    }
    return value;
}

// ---- sweep set-up

void MDI_MonvSaodang::declareInjections(lightmvc::InjectDecl<MDI_MonvSaodang>& d) {
    d.field("view", &MDI_MonvSaodang::view).field("monvModel", &MDI_MonvSaodang::monvModel);
}

void MDI_MonvSaodang::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Without both pointers no listener is added, which is why the handlers use view and monvModel
    // unchecked.
    if (!view || !monvModel) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_MonvSaodang::onClose);
    addViewListener(*view->okButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_MonvSaodang::onOk);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_MonvSaodang::onMessage);
    view->input()->setRestrict("0-9");
    const auto vo = monvModel->monvVo();
    // Starts with the highest target onOk accepts, or 0 while there is no record.
    view->input()->setText(std::to_string(vo ? vo->maxGuanka() : 0));
}

void MDI_MonvSaodang::onOk(rt::Event&) {
    const auto vo = monvModel->monvVo();
    const std::int64_t target = readSweepTarget(view->input()->text());
    const std::int64_t best = vo ? vo->maxGuanka() : 0;
    if (target > best) {
        Util::flow("输入关卡超过历史最大的闯关");
    } else if (target <= monvModel->curGuankaId()) {
        Util::flow("输入不能小于当前关卡");
    } else {
        C2SEmitter::monvtaSaodangPreload(static_cast<std::int32_t>(target));
    }
}

void MDI_MonvSaodang::onClose(rt::Event&) {
    view->close();
}

void MDI_MonvSaodang::onMessage(const std::string& handler) {
    if (handler != C2SEmitter::REQ_PreSaodangHandler) return;
    // The model's sweep starts on the reply, not when onOk sends the request, so a request without
    // an answer leaves the window open and no sweep started here.
    monvModel->startSaodang();
    Util::flow("魔女塔扫荡开始");
    view->close();
}

// ---- sweep rewards

void MDI_MonvLibao::declareInjections(lightmvc::InjectDecl<MDI_MonvLibao>& d) {
    d.field("view", &MDI_MonvLibao::view).field("monvModel", &MDI_MonvLibao::monvModel);
}

void MDI_MonvLibao::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view || !monvModel) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_MonvLibao::onClaim);
    addViewListener(*view->okButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_MonvLibao::onClaim);
    view->scroller()->initClass(ui::GridItemMaxClass::of<JiangliMc>());

    models::RewardRows items;
    std::int64_t money = 0;
    // Merges drops by item id: floors dropping 7 x 2 with 9 x 1, then 7 x 3, give 7 x 5 and 9 x 1.
    // A drop without an id or a positive count is left out.
    auto add = [&items](std::int32_t item, std::int32_t count) {
        if (item <= 0 || count <= 0) return;
        for (auto& row : items)
            if (row.xid == item) {
                // Added in 64 bits and then capped: 2147483000 + 1000 would overflow an int, and
                // becomes 2147483647.
                row.num = static_cast<int>(std::min<std::int64_t>(std::int64_t{row.num} + count,
                                                                  std::numeric_limits<std::int32_t>::max()));
                return;
            }
        items.push_back({util::ResourceConst::R_item, item, count});
    };
    for (const auto& floor : monvModel->getSaodangRewardNodes()) {
        add(floor->drop_item1, floor->drop_item1_num);
        add(floor->drop_item2, floor->drop_item2_num);
        // Summed for each floor, even one without drops, and in 64 bits because many 32-bit
        // rewards can pass the int range.
        money += floor->reward_money;
    }
    view->scroller()->setData(std::vector<std::any>(items.begin(), items.end()));
    view->moneyText()->setText(std::to_string(money));
    const auto vo = monvModel->monvVo();
    view->floorText()->setText(Util::getLanguage("第n层", vo ? vo->saodangEnd() : 0));
}

void MDI_MonvLibao::onClaim(rt::Event&) {
    // Leaving the window claims, by either button.
    C2SEmitter::linquSaodangReward();
    view->close();
}

// ---- floor rewards

void MDI_MonvBaoxiang::declareInjections(lightmvc::InjectDecl<MDI_MonvBaoxiang>& d) {
    d.field("view", &MDI_MonvBaoxiang::view);
}

void MDI_MonvBaoxiang::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_MonvBaoxiang::onClose);
    view->scroller()->initClass(ui::GridItemMaxClass::of<Item_MonvReward>());
    const auto& floors = models::MonvModel::rewardNodes();
    // The entries keep the element type of rewardNodes(); Item_MonvReward shows only a
    // shared_ptr<const xmldata::Node_monvta>, so a change of that type must be made in both
    // places.
    view->scroller()->setData(std::vector<std::any>(floors.begin(), floors.end()));
}

void MDI_MonvBaoxiang::onClose(rt::Event&) {
    view->close();
}

// ---- ranking

void MDI_MonvPaming::declareInjections(lightmvc::InjectDecl<MDI_MonvPaming>& d) {
    d.field("view", &MDI_MonvPaming::view).field("monvModel", &MDI_MonvPaming::monvModel);
}

void MDI_MonvPaming::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_MonvPaming::onClose);
    view->scroller()->initClass(ui::GridItemMaxClass::of<Item_Monvpaiming>());
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_MonvPaming::onMessage);
    // Sent after the listener is added, so that even a quick reply finds it.
    C2SEmitter::getMonvtaRankInfo();
}

void MDI_MonvPaming::onClose(rt::Event&) {
    view->close();
}

void MDI_MonvPaming::onMessage(const std::string& handler) {
    if (handler != C2SEmitter::REQ_GetMonvRankHandler) return;
    const auto& records = gamevo::GameVOManager::getInstance().monvpersions();
    // An empty ranking shows a message and leaves the list untouched.
    if (records.empty()) {
        Util::flow("暂时没有排名数据");
        return;
    }
    std::vector<std::any> rows;
    rows.reserve(records.size());
    for (const auto& record : records) {
        // One new object per record, held as shared_ptr<MonvRankPersionData>, the exact type
        // Item_Monvpaiming casts to. It shares the record rather than copying it, and reads the
        // card ids now, so later changes to the record's kapais do not reach the row.
        auto person = std::make_shared<MonvRankPersionData>();
        person->setVo(record);
        rows.emplace_back(std::move(person));
    }
    view->scroller()->setData(rows);
}

}  // namespace view
