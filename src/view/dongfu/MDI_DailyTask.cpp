/*
 * Sets the window up once from the reward table and the model's records, then repaints list, score
 * bar and chests together on each model signal. The table gives a chest its place along the bar
 * and the contents shown after a claim; the model's record gives its state. A tap only sends a
 * request: the chest changes its look when the model next signals, and the reward window opens
 * from the message signal. The mediator owns the chests and the bar, and destroy() releases them
 * before the base class finishes.
 */
#include "view/dongfu/MDI_DailyTask.h"

#include <utility>
#include <vector>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "messages/VossaC2SProto.h"
#include "models/DailyquestModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/DailyTaskWindow.h"
#include "view/dongfu/FunctionGuide.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/RewardTables.h"

namespace view {

// ---- a chest

TaskBaoxiang::TaskBaoxiang(std::shared_ptr<rt::MovieClip> clip,
                           std::shared_ptr<models::DailyquestRewardData> data, models::DailyquestModel* model)
    : clip_(std::move(clip)), data_(std::move(data)), model_(model) {
    // Both children are looked up once here; refresh() then uses them without a null check,
    // relying on clip_ being set.
    glow_ = ui::artChild<rt::MovieClip>(*clip_, "mc_yindao");
    claimed_ = ui::artChild<rt::MovieClip>(*clip_, "mc_yilingqu");
    glow_->setMouseEnabled(false);
    claimed_->setMouseEnabled(false);
    // The listener is tied to this object's address, so the object must stay where it is: copying
    // is deleted and the mediator holds it by unique_ptr.
    clip_->addEventListener(rt::MouseEvent::CLICK, this, &TaskBaoxiang::onTap);
}

TaskBaoxiang::~TaskBaoxiang() {
    destroy();
}

void TaskBaoxiang::refresh() {
    // After destroy() the clip and the record are null, so a late refresh does nothing.
    if (!clip_ || !data_ || !model_) return;
    claimed_->setVisible(data_->hasLinqu);
    // tap() asks the model the same question, so the glow and the tap follow one rule.
    const bool claimable = model_->couldLinquReward(*data_).success;
    glow_->setVisible(claimable);
    if (claimable)
        glow_->play();
    else
        glow_->stop();
}

void TaskBaoxiang::destroy() {
    // clip_ doubles as the mark of a live chest: an explicit destroy() empties it, and the
    // destructor's second call then returns here.
    if (!clip_) return;
    clip_->removeEventListener(rt::MouseEvent::CLICK, this, &TaskBaoxiang::onTap);
    if (glow_) glow_->stop();
    clip_.reset();
    glow_.reset();
    claimed_.reset();
    data_.reset();
}

void TaskBaoxiang::onTap(rt::MouseEvent&) {
    tap();
}

void TaskBaoxiang::tap() {
    // A record without its table row has no id to send, so the tap is dropped.
    if (!data_ || !model_ || !data_->rewardNode) return;
    // Judged again at the tap, because the state may have moved on since the last refresh.
    const models::JudgeResult check = model_->couldLinquReward(*data_);
    // The record is not marked here; the claimed mark waits for hasLinqu to change and a refresh
    // to follow.
    if (check.success) return net::C2SEmitter::lingquDailyTask(data_->rewardNode->id);
    // Two refusals have a message of their own; another failure code ends the tap silently.
    if (check.code == models::JudgeResult::CD_CailiaoNotEnough)
        global::Util::flow("每日奖励领取积分不够提示");
    if (check.code == models::JudgeResult::CD_AreadyLingqu) global::Util::flow("每日奖励已经领取提示");
}

// ---- the mediator

void MDI_DailyTask::declareInjections(lightmvc::InjectDecl<MDI_DailyTask>& d) {
    d.field("view", &MDI_DailyTask::view).field("dailyModel", &MDI_DailyTask::dailyModel);
}

void MDI_DailyTask::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view || !dailyModel) return;
    FunctionGuide::instance().active();
    // The cell class is set before the refresh() below hands the scroller its first rows.
    view->_scroll_task->initClass(ui::GridItemMaxClass::of<Item_DailyTask>());
    // Row i and record i are taken as the same chest, so the table and the model's array must
    // share one order.
    const auto& rows = *xmldata::XMLDataManager::Node_daily_task_rewardArray;
    const auto& records = dailyModel->rewardDataArray();
    const int max = dailyModel->maxJifen();
    const auto& bar = *view->_mc_percent_bar;
    for (int i = 0; i < RewardNum; ++i) {
        // A chest without a row is hidden with its marker; at a maximum of
        // 0 the markers stand at the bar's start.
        const bool has =
            static_cast<std::size_t>(i) < rows.size() && static_cast<std::size_t>(i) < records.size();
        view->_mc_baoxiang[i]->setVisible(has);
        view->_mc_percent[i]->setVisible(has);
        if (!has) continue;
        // The cast keeps the share fractional. With a target of 30, a maximum of 120 and a bar at
        // x 100 that is 400 wide, the share is 0.25 and the marker stands at 200.
        const double share = max > 0 ? static_cast<double>(rows[i]->target_score) / max : 0.0;
        view->_mc_percent[i]->setX(bar.x() + share * bar.width());
        chests_[i] = std::make_unique<TaskBaoxiang>(view->_mc_baoxiang[i], records[i], dailyModel);
    }
    // Made before the first refresh(), which uses it unchecked.
    pro_jifen_ = std::make_shared<ui::ProgressManager>(view->_prg_chenggonglv, view->_fnt_total_score);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_DailyTask::onClose);
    addSignalListener(dailyModel->modelUpdata_SN, &MDI_DailyTask::refresh);
    addSignalListener(net::S2CHanlder::instance().messageMax_SN, &MDI_DailyTask::onMessageMax);
    refresh();
}

void MDI_DailyTask::refresh() {
    if (!view || !dailyModel) return;
    std::vector<std::any> rows;
    for (const auto& quest : dailyModel->questDataArray()) rows.emplace_back(quest);
    view->_scroll_task->setData(rows);
    pro_jifen_->setDevider(dailyModel->maxJifen());
    pro_jifen_->setProgress(dailyModel->renwuScore());
    // Slots hidden in initialize() hold no controller.
    for (auto& chest : chests_)
        if (chest) chest->refresh();
}

// The signal hands over the request, so the reward is found by the chest id that was asked for.
// Other requests pass through the same signal and are filtered out by name first.
void MDI_DailyTask::onMessageMax(const std::string& handler, const msg::VossaC2SProto& request) {
    if (handler != net::C2SEmitter::REQ_DailyTaskRewardLinquHandler || !request.hasDailyTaskReward()) return;
    const auto& claim = *request.dailyTaskReward;
    if (!claim.hasRewardXid()) return;
    const auto row = xmldata::XMLDataManager::getDaily_task_rewardById(claim.rewardXid.value());
    if (!row) return;
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bonus_money = row->bonus_money;
    pack->bouns_cash = row->bouns_cash;
    pack->bouns_item_id = row->bouns_item_id;
    pack->bouns_item_num = row->bouns_item_num;
    pack->bouns_kapai_id = row->bouns_kapai_id;
    pack->bouns_kapai_num = row->bouns_kapai_num;
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
}

void MDI_DailyTask::onClose(rt::Event&) {
    if (view) view->close();
}

// Each chest takes its click listener off its clip as it goes. The bar is checked because
// initialize() may have returned before making it.
void MDI_DailyTask::destroy() {
    FunctionGuide::instance().deActive();
    for (auto& chest : chests_) chest.reset();
    if (pro_jifen_) pro_jifen_->destory();
    pro_jifen_.reset();
    Mediator::destroy();
}

}  // namespace view
