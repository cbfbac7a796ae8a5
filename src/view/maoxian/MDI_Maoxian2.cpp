/*
 * Keeps the stage window in step with the player and adventure models. Each full redraw goes
 * through showData, which updates the header and then either rebuilds the middle stage list or
 * relists the small stages of the selected one. hasNewZhongguan chooses between the two and is
 * cleared after each redraw. Model signals in between do less: they refresh the quick header
 * values, start the wheel or raise that flag. Exp and money are held as doubles in shownExp_ and
 * shownMoney_, so that a tween can move them and the next count starts from what is on screen.
 */
#include "view/maoxian/MDI_Maoxian2.h"

#include <string>
#include <typeindex>
#include <vector>

#include "core/CoreViewEvent.h"
#include "core/Music.h"
#include "core/QorEvent.h"
#include "gamevo/MaoxianVO.h"
#include "gamevo/UserVO.h"
#include "global/HeldNumber.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/MaoxianModel.h"
#include "models/UserModel.h"
#include "runtime/Tween.h"
#include "runtime/TweenProperty.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/Util.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/maoxian/XiaoguanItem.h"
#include "view/maoxian/ZhongguanItem.h"
#include "view/maoxian/Zhuanpan.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

std::shared_ptr<models::MaoxianZhongguanData> zhongguanOf(const std::any& row) {
    const auto* stage = std::any_cast<std::shared_ptr<models::MaoxianZhongguanData>>(&row);
    return stage ? *stage : nullptr;
}

// Returns the position of the first open small stage, or -1 when none is open or the list is
// empty. For closed, open, open it is 1.
int firstOpen(const models::MaoxianZhongguanData& stage) {
    for (std::size_t i = 0; i < stage.xiaoguanDataArray.size(); ++i)
        if (stage.xiaoguanDataArray[i]->isActivate) return static_cast<int>(i);
    return -1;
}

}  // namespace

void MDI_Maoxian2::declareInjections(lightmvc::InjectDecl<MDI_Maoxian2>& d) {
    d.field("view", &MDI_Maoxian2::view);
}

void MDI_Maoxian2::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    model_ = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    user_ = lightmvc::Context::getInjectInstance<models::UserModel>();
    core::Music::play(core::Music::BattleMaoxian);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Maoxian2::onClose);
    addViewListener(*view->_btn_add->container(), core::QorEvent::BUTTON_CLICK, &MDI_Maoxian2::onAdd);
    addViewListener(lightmvc::Context::getInsance().viewDispatcher(), core::CoreViewEvent::RefreshWindow,
                    &MDI_Maoxian2::onRefreshWindow);
    addViewListener(*view->_scrol_zhongguan, core::QorEvent::SCROLL_SELECTED,
                    &MDI_Maoxian2::onZhongguanSelected);
    view->_scrol_zhongguan->initClass(ui::GridItemMaxClass::of<ZhongguanItem>());
    view->_scrol_xiaoguan->initClass(ui::GridItemMaxClass::of<XiaoguanItem>());
    // The callback holds a bare this, so destroy() has to clear it before the mediator goes.
    if (view->_zhuangPan) view->_zhuangPan->onSpinEnd = [this] { showTweenText(); };
    if (model_) {
        addSignalListener(model_->challengeSN, &MDI_Maoxian2::onChallenge);
        addSignalListener(model_->activityZhongguanSN, &MDI_Maoxian2::onZhongguanOpened);
    }
    if (user_) {
        addSignalListener(user_->modelUpdata_SN, &MDI_Maoxian2::onUserChanged);
        addSignalListener(user_->yongqiFreshSN, &MDI_Maoxian2::onYongqiFresh);
    }
    // Forces the first showData to build the middle stage list, since nothing is selected yet that
    // could be relisted.
    hasNewZhongguan = true;
    showData(false);
}

void MDI_Maoxian2::destroy() {
    // The tween calls setters on this object, so it is killed before anything else is taken down.
    stopCounting();
    if (view && view->_zhuangPan) view->_zhuangPan->onSpinEnd = nullptr;
    core::Music::play(core::Music::MC_Background);
    view = nullptr;
    model_ = nullptr;
    user_ = nullptr;
    Mediator::destroy();
}

std::shared_ptr<ui::Button> MDI_Maoxian2::getBtnShilian(int i) const {
    if (!view || !view->_scrol_xiaoguan) return nullptr;
    auto* cell = dynamic_cast<XiaoguanItem*>(view->_scrol_xiaoguan->getRealyItemByIndex(i).get());
    // The cell must report position i itself and hold a row; a cell that stands for another
    // position or is empty gives no button.
    if (!cell || cell->index() != i || !cell->data().has_value()) return nullptr;
    return cell->shilianButton();
}

std::shared_ptr<models::MaoxianZhongguanData> MDI_Maoxian2::selectedZhongguan() const {
    if (!view || !view->_scrol_zhongguan) return nullptr;
    return zhongguanOf(view->_scrol_zhongguan->currentSelectedData());
}

void MDI_Maoxian2::setShownExp(double exp) {
    shownExp_ = exp;
    // The bar takes whole numbers, so a value such as 12.7 in the middle of a count is shown as
    // 12.
    if (view && view->_pro_exp) view->_pro_exp->setProgress(static_cast<int>(exp));
}

void MDI_Maoxian2::setShownMoney(double money) {
    shownMoney_ = money;
    if (view && view->_fnt_money) view->_fnt_money->setText(std::to_string(global::heldInt64(money)));
}

void MDI_Maoxian2::stopCounting() {
    if (counting_) counting_->kill();
    counting_.reset();
}

void MDI_Maoxian2::setYongqi() {
    const auto vo = user_ ? user_->userVo : nullptr;
    if (!view || !vo) return;
    // The limit goes in before the value, so the new value is set against the new limit.
    view->_pro_yongqi->setDevider(vo->yongqiLimit());
    view->_pro_yongqi->setProgress(vo->currentYongqi());
}

void MDI_Maoxian2::setHeaderQuick() {
    const auto vo = user_ ? user_->userVo : nullptr;
    if (!view || !vo) return;
    setYongqi();
    view->_fnt_level->setText(std::to_string(vo->userLevel()));
    view->_fnt_cash->setText(std::to_string(vo->userCash()));
    auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    view->_fnt_chika_num->setText(std::to_string(cards ? cards->cardsNum() : 0) + "/" +
                                  std::to_string(user_->chikashu()));
}

void MDI_Maoxian2::setHeader() {
    const auto vo = user_ ? user_->userVo : nullptr;
    if (!view || !vo) return;
    // A count still running would overwrite the exact values set below on its next step.
    stopCounting();
    setHeaderQuick();
    view->_pro_exp->setDevider(user_->currentLevelNode ? user_->currentLevelNode->exp : 0);
    setShownExp(vo->userExp());
    setShownMoney(vo->userMoney());
}

void MDI_Maoxian2::showTweenText() {
    const auto vo = user_ ? user_->userVo : nullptr;
    if (!view || !vo) return;
    stopCounting();
    // Refreshes what does not count. Exp and money are left out there, so they still show their
    // old values when the tween starts.
    setHeaderQuick();
    const int levelExp = user_->currentLevelNode ? user_->currentLevelNode->exp : 0;
    if (view->_pro_exp->devider() != levelExp) {
        // A new level: its limit and exp at once, no count across the levels.
        view->_pro_exp->setDevider(levelExp);
        // Example: the bar shows 80 of 100 and the player is now at 20 of 150. Limit and exp jump
        // to 20 of 150, the exp tween then has no distance to cover, and money still counts.
        setShownExp(vo->userExp());
    }
    rt::TweenVars vars;
    vars.rounding = rt::TweenRounding::truncate;
    // No start values are given: the tween reads them through the getters, so a count that was cut
    // short goes on from where it stopped.
    counting_ = rt::Tween::to(
        rt::TweenTarget(
            this, {{"exp", rt::TweenProperty::of(this, &MDI_Maoxian2::shownExp, &MDI_Maoxian2::setShownExp)},
                   {"money",
                    rt::TweenProperty::of(this, &MDI_Maoxian2::shownMoney, &MDI_Maoxian2::setShownMoney)}}),
        COUNT_SECONDS,
        {{"exp", static_cast<double>(vo->userExp())}, {"money", static_cast<double>(vo->userMoney())}}, vars);
}

void MDI_Maoxian2::showData(bool tween) {
    if (!view) return;
    if (tween)
        showTweenText();
    else
        setHeader();
    const auto chapter = model_ ? model_->guankaControl.getDaguanByID(view->daguanId) : nullptr;
    if (hasNewZhongguan) {
        const auto stages =
            chapter ? chapter->zhongguanArray : std::vector<std::shared_ptr<models::MaoxianZhongguanData>>{};
        view->_scrol_zhongguan->setData(std::vector<std::any>(stages.begin(), stages.end()), true);
        // The default is the chapter's own furthest index, or -1 without a chapter. A stage whose
        // id matches the window's zhongguanId replaces it when the model's flag is set; if no id
        // matches, the default stands.
        int index = chapter ? chapter->getMaxActivityZhongguanIndex() : -1;
        if (model_ && model_->lastTiaozhanIsMaxGuangka)
            for (std::size_t i = 0; i < stages.size(); ++i)
                if (stages[i]->id == view->zhongguanId) index = static_cast<int>(i);
        // Selecting a row leads to onZhongguanSelected, which fills the small stages. With no row
        // to select that never happens, so the small list is emptied here.
        if (index >= 0)
            view->_scrol_zhongguan->setSelectIndexOrData(index);
        else
            view->_scrol_xiaoguan->setData({}, true);
    } else if (const auto selected = selectedZhongguan()) {
        listXiaoguan(*selected, false);
    }
    hasNewZhongguan = false;
    // Cleared on every redraw, even one that did not rebuild the list, so the flag counts for one
    // showData at most.
    if (model_) model_->lastTiaozhanIsMaxGuangka = false;
}

// fresh is true for a newly selected stage and false when the same stage is redrawn. In both cases
// the view then moves to the first open small stage, if there is one.
void MDI_Maoxian2::listXiaoguan(const models::MaoxianZhongguanData& stage, bool fresh) {
    const auto& rows = stage.xiaoguanDataArray;
    view->_scrol_xiaoguan->setData(std::vector<std::any>(rows.begin(), rows.end()), fresh, fresh);
    const int open = firstOpen(stage);
    if (open >= 0) view->_scrol_xiaoguan->moveViewToIndexOrData(open);
}

void MDI_Maoxian2::onZhongguanSelected(rt::Event& event) {
    const auto* picked = std::any_cast<ui::ScrollSelectData>(&event.data);
    const auto stage = picked ? zhongguanOf(picked->data) : nullptr;
    if (view && stage) listXiaoguan(*stage, true);
}

void MDI_Maoxian2::onRefreshWindow(rt::Event& event) {
    const auto* refresh = dynamic_cast<core::CoreViewEvent*>(&event);
    // The dispatcher is shared by the windows, so refreshes addressed to another window type are
    // dropped.
    if (!refresh || refresh->windowType != std::type_index(typeid(Maoxian2Window))) return;
    showData(true);
    Util::showLevelUpWindow();
}

void MDI_Maoxian2::onChallenge(std::shared_ptr<gamevo::MaoxianVO> record) {
    if (view && view->_zhuangPan) view->_zhuangPan->showMovie(record);
}

void MDI_Maoxian2::onZhongguanOpened(std::int32_t) {
    // Only marks the list as out of date. The rebuild waits for the next refresh of this window,
    // so the lists do not change at the moment the signal arrives.
    hasNewZhongguan = true;
}

void MDI_Maoxian2::onUserChanged() {
    // Leaves exp and money alone, so a change in the player's data does not show them ahead of the
    // count in showTweenText.
    setHeaderQuick();
}

void MDI_Maoxian2::onYongqiFresh() {
    setYongqi();
}

void MDI_Maoxian2::onAdd(rt::Event&) {
    ui::WindowManager::getWindowByClass<AddYongqiWindow>()->open();
}

void MDI_Maoxian2::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
