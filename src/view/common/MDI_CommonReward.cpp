/*
 * Takes the reward content out of the window's parameters and shows it as icons in the slots or as
 * entries of the list. initialize copies the content, callback and arguments, prepares the list
 * and the buttons, and then show() turns whichever form the content has into rows. A button click
 * runs the callback at most once and closes the window.
 */
#include "view/common/MDI_CommonReward.h"

#include "core/QorEvent.h"
#include "global/LevelGuideManager.h"
#include "models/RewardsPackData.h"
#include "models/RewardsPackDataNew.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/CommonControlFun.h"
#include "view/common/JiangliMc.h"

namespace view {

namespace {

// The pointer form of any_cast gives null on another type instead of throwing. It tests the type
// alone, so a null shared_ptr of a listed type still counts as content and is caught later in
// show().
bool isContent(const std::any& value) {
    return std::any_cast<models::RewardRows>(&value) ||
           std::any_cast<std::shared_ptr<models::RewardsPackData>>(&value) ||
           std::any_cast<std::shared_ptr<models::RewardsPackDataNew>>(&value);
}

}  // namespace

void MDI_CommonReward::initialize(const std::any&) {
    const ui::WindowParams& params = window->_params;
    // The content may be the whole parameter or the DATA entry of an object; only the object form
    // can bring a callback and its arguments.
    if (isContent(params.value())) {
        content_ = params.value();
    } else if (params.isObject()) {
        if (const auto* rows = params.get<models::RewardRows>(ui::WindowParams::DATA)) content_ = *rows;
        if (const auto* pack = params.get<std::shared_ptr<models::RewardsPackData>>(ui::WindowParams::DATA))
            content_ = *pack;
        if (const auto* pack =
                params.get<std::shared_ptr<models::RewardsPackDataNew>>(ui::WindowParams::DATA))
            content_ = *pack;
        if (const auto* fn = params.get<CommonRewardWindow::CallBack>(CommonRewardWindow::CALLBACK))
            callBack_ = *fn;
        if (const auto* args = params.get<CommonRewardWindow::Args>(CommonRewardWindow::ARGS)) args_ = *args;
    }
    // The list must know its item class before show() can give it data.
    window->scroller()->initClass(ui::GridItemMaxClass::of<JiangliMc>());
    addViewListener(*window->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_CommonReward::onButton);
    addViewListener(*window->okButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_CommonReward::onButton);
    show();
}

// Content that is empty or of another type matches no branch, and the window opens without
// rewards.
void MDI_CommonReward::show() {
    if (const auto* rows = std::any_cast<models::RewardRows>(&content_)) {
        showRows(*rows);
    } else if (const auto* pack = std::any_cast<std::shared_ptr<models::RewardsPackDataNew>>(&content_)) {
        if (*pack) showRows((*pack)->createItemDatas());
    } else if (const auto* bundle = std::any_cast<std::shared_ptr<models::RewardsPackData>>(&content_)) {
        if (!*bundle) return;
        (*bundle)->fillMissingItemFields();
        // A bundle that needs more rows than slots goes into the list whole,
        // so that nothing received is hidden.
        showRows((*bundle)->slotRows());
    }
}

void MDI_CommonReward::showRows(const models::RewardRows& rows) {
    // Exactly SlotCount rows still go into the slots; one more sends all of them to the list and
    // leaves the slots unfilled.
    if (rows.size() > static_cast<std::size_t>(CommonRewardWindow::SlotCount)) {
        window->scroller()->setData(std::vector<std::any>(rows.begin(), rows.end()));
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto icon = std::make_shared<JiangliMc>();
        icon->load(rows[i]);
        // Slots count from 1, so row 0 goes into slot 1.
        window->slot(static_cast<int>(i) + 1)->fillWithObject(icon, false);
    }
}

void MDI_CommonReward::onButton(rt::Event&) {
    // Copies: the callback may open windows or close this one.
    const CommonRewardWindow::CallBack callBack = callBack_;
    const CommonRewardWindow::Args args = args_;
    // Cleared before the call, so a second click, even one during the callback, cannot run it
    // again.
    callBack_ = nullptr;
    if (callBack) callBack(args);
    global::LevelGuideManager::createFadeButtonClick("btn_rewardQueding");
    // Tested only now, after the callback has had its chance to act on the window.
    if (window) window->close();
}

void MDI_CommonReward::destroy() {
    // Content, callback and arguments are released before the base teardown, and the alert is
    // asked for last, when this mediator is done.
    content_.reset();
    callBack_ = nullptr;
    args_.clear();
    lightmvc::Mediator::destroy();
    CommonControlFun::showTongguanAlert();
}

}  // namespace view
