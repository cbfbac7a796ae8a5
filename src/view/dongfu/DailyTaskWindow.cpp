/*
 * Fills the quest rows from type-erased data and binds the daily task art to the fields that other
 * code works with. A row receives its quest through loadData; setShow then writes the texts and
 * shows either the done mark or the go button. A tap on go passes the quest's guide type to
 * FunctionGuide and afterwards closes the window if it is still open. The window itself finds its
 * parts and releases them, and puts no rows in the list here.
 */
#include "view/dongfu/DailyTaskWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "models/DailyquestModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/dongfu/FunctionGuide.h"
#include "xmldata/tables/RewardTables.h"

namespace view {

using ui::art::release;

namespace {

// A value of another type, an empty any, a null pointer and a quest without its table node all
// come back as null, so a caller that passes the null test may read questNode. The pointer form of
// any_cast reports a mismatch as null instead of throwing.
std::shared_ptr<models::DailyQuestData> questOf(const std::any& row) {
    const auto* quest = std::any_cast<std::shared_ptr<models::DailyQuestData>>(&row);
    return quest && *quest && (*quest)->questNode ? *quest : nullptr;
}

}  // namespace

// ---- a quest row

Item_DailyTask::Item_DailyTask() : GridItemMaxDefaults(-1) {
    build();
}

Item_DailyTask::~Item_DailyTask() = default;

void Item_DailyTask::initModule() {
    _fnt_score = ui::art::field(*m_mc, "fnt_score");
    _fnt_task_name = ui::art::field(*m_mc, "fnt_task_name");
    _fnt_desc = ui::art::field(*m_mc, "fnt_desc");
    _fnt_jindu = ui::art::field(*m_mc, "fnt_jindu");
    _mc_wancheng = ui::artChild<rt::MovieClip>(*m_mc, "mc_wancheng");
    _mc_wancheng->setMouseEnabled(false);
    _btn_qianwang = ui::art::button(*m_mc, "btn_qianwang");
    _btn_qianwang->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_DailyTask::onQianwang);
}

void Item_DailyTask::loadData(const std::any& row) {
    setData(row);
}

std::string Item_DailyTask::progressHtml(const models::DailyQuestData& quest) {
    const int target = quest.questNode->target_num;
    const bool done = quest.hasComplete();
    // With a target of 5, a completed quest counted to 7 reads "5/5" in green, and an open one
    // counted to 3 reads "3/5" in red. hasComplete decides which, not a comparison here.
    const std::string text =
        std::to_string(done ? target : quest.completeCount) + "/" + std::to_string(target);
    return global::Util::createHtml(done ? DoneColor : OpenColor, text);
}

void Item_DailyTask::setShow() {
    const auto quest = questOf(m_data);
    if (!quest || !_fnt_score) return;
    const auto& row = *quest->questNode;
    // Table texts are plain text; only the numbers enter the font tag.
    _fnt_score->setText(std::to_string(row.score));
    _fnt_task_name->setText(row.task_name);
    _fnt_desc->setText(row.desc);
    _fnt_jindu->setHtmlText(progressHtml(*quest));
    const bool done = quest->hasComplete();
    _mc_wancheng->setVisible(done);
    _btn_qianwang->setVisible(!done);
}

void Item_DailyTask::onQianwang(rt::Event&) {
    const auto quest = questOf(m_data);
    if (!quest) return;
    // A scene jump closes the window and with it this row inside the call:
    // both stay alive to its end.
    const auto keep = shared_from_this();
    // Looked up before the guide runs, because the guide may close this window or open others.
    const auto window = ui::WindowManager::getCurrentOpenedWindowByClass<DailyTaskWindow>();
    const std::string type = quest->questNode->guide_type;
    FunctionGuide::instance().guide(type);
    // A keyword that jumps scenes may have closed the window already; one that just opens another
    // window leaves it open, and it is closed here.
    if (window && !window->closed()) window->close();
}

void Item_DailyTask::destory() {
    // The listener holds a raw pointer to this row, so it comes off before the button is released.
    if (_btn_qianwang)
        _btn_qianwang->removeEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_DailyTask::onQianwang);
    release(_fnt_score);
    release(_fnt_task_name);
    release(_fnt_desc);
    release(_fnt_jindu);
    release(_btn_qianwang);
    _mc_wancheng.reset();
    Base_Item::destory();
}

// ---- the window

DailyTaskWindow::DailyTaskWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, true, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _fnt_total_score = ui::art::field(*art, "fnt_total_score");
    _prg_chenggonglv = ui::artChild<rt::MovieClip>(*art, "prg_chenggonglv");
    _scroll_task = ui::ScrollControllerMax::create(ui::art::position(*art, "pos_cailiaodiaoluo"));
    for (int i = 0; i < RewardNum; ++i) {
        // The art counts from 1 and the arrays from 0: index 0 takes btn_baoxiang1 and
        // mc_percent1, index 2 takes the ones ending in 3.
        const std::string n = std::to_string(i + 1);
        _mc_baoxiang[i] = ui::artChild<rt::MovieClip>(*art, "btn_baoxiang" + n);
        _mc_percent[i] = ui::artChild<rt::MovieClip>(*art, "mc_percent" + n);
        _mc_percent[i]->setMouseEnabled(false);
    }
    _mc_percent_bar = ui::artChild<rt::MovieClip>(*art, "mc_percent_bar");
}

DailyTaskWindow::~DailyTaskWindow() = default;

void DailyTaskWindow::destory() {
    release(_btn_close);
    release(_fnt_total_score);
    release(_scroll_task);
    _prg_chenggonglv.reset();
    for (auto& clip : _mc_baoxiang) clip.reset();
    for (auto& clip : _mc_percent) clip.reset();
    _mc_percent_bar.reset();
    _WindowBase::destory();
}

}  // namespace view
