/*
 * Draws one battle of a sweep, either as waiting text with moving dots or as a result panel with
 * rewards. setShow picks the form from the entry; for a waiting one it starts a tween that drives
 * the text through setNum. The tween works on this object's address, so stopWaiting runs before
 * each redraw of an entry, in destory and in the destructor.
 */
#include "view/qiyu/Item_Saodang.h"

#include <string>
#include <vector>

#include "models/CopyData.h"
#include "models/CopyDropList.h"
#include "models/MapModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "view/qiyu/MDI_Saodang.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/TableRules.h"

namespace view {

namespace {

std::shared_ptr<ui::FontField> field(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

}  // namespace

Item_Saodang::Item_Saodang() {
    build();
}

Item_Saodang::~Item_Saodang() {
    // A tween left running would go on calling setNum on a destroyed object.
    stopWaiting();
}

void Item_Saodang::initModule() {
    setMouseChildren(false);
    _fnt_changci = field(*m_mc, "fnt_changci");
    _fnt_zhandouzhong = field(*m_mc, "fnt_zhandouzhong");
    _mc_shengli_jiangli = ui::artChild<rt::MovieClip>(*m_mc, "mc_shengli_jiangli");
    _fnt_jieguo = field(*_mc_shengli_jiangli, "fnt_jieguo");
    _fnt_money = field(*_mc_shengli_jiangli, "fnt_money");
    _fnt_exp = field(*_mc_shengli_jiangli, "fnt_exp");
    _pos_wupin = ui::Position::wrap(*ui::artChild(*_mc_shengli_jiangli, "pos_wupin"));
    _scr_wupin = ui::ScrollControllerMax::create(_pos_wupin, ui::ScrollControllerMax::HORIZONTAL);
    // The list needs its row class before setShow hands it any drops.
    _scr_wupin->initClass(ui::GridItemMaxClass::of<JiangliMc>());
}

void Item_Saodang::loadData(const std::any& row) {
    setData(row);
}

void Item_Saodang::setNum(double value) {
    num_ = value;
    // The fraction is cut off first: 7.9 becomes 7, and 7 mod 6 gives one dot. The value must not
    // be negative, as a negative remainder would turn into a huge string length.
    const int dots = static_cast<int>(value) % 6;
    if (_fnt_zhandouzhong)
        _fnt_zhandouzhong->setText(Util::getLanguage("正在战斗中") +
                                   std::string(static_cast<std::size_t>(dots), '.'));
}

void Item_Saodang::stopWaiting() {
    // Killed as well as released, since dropping this reference alone need not stop a running
    // tween. Calling this with no tween does nothing.
    if (waitTween_) waitTween_->kill();
    waitTween_.reset();
}

void Item_Saodang::setShow() {
    const auto* held = std::any_cast<std::shared_ptr<SaodangEntry>>(&m_data);
    if (!held || !*held || !_fnt_changci) return;
    const SaodangEntry& entry = **held;
    _fnt_changci->setText(Util::getLanguage("第n场战斗", entry.changci));
    if (entry.wait) {
        _mc_shengli_jiangli->setVisible(false);
        _fnt_zhandouzhong->setVisible(true);
        // A reused row may still be animating; ending the old tween keeps two from writing the
        // same text, and the dots start again from none.
        stopWaiting();
        setNum(0);
        // The end value is ten times the duration, so the dots change about ten times per unit of
        // time. A wait of 3 would take num from 0 to 30, five rounds of 0 to 5 dots.
        waitTween_ = rt::Tween::to(
            rt::TweenTarget(
                this, {{"num", rt::TweenProperty::of(this, &Item_Saodang::num, &Item_Saodang::setNum)}}),
            MDI_Saodang::SaodangWaitTime, {{"num", MDI_Saodang::SaodangWaitTime * 10}});
        // A waiting entry has no stage yet, so the reward part below is left out.
        return;
    }
    stopWaiting();
    _mc_shengli_jiangli->setVisible(true);
    _fnt_zhandouzhong->setVisible(false);
    const auto& stage = entry.copyData;
    const auto row = stage ? stage->copyXml : nullptr;
    // A missing stage or table row shows rewards of 0.
    const int exp = row ? row->reward_exp : 0;
    const int money = row ? row->reward_money : 0;
    std::vector<xmldata::RewardRow> drops;
    if (entry.result) {
        _fnt_jieguo->setText(Util::getLanguage("战斗胜利"));
        _fnt_exp->setText(std::to_string(exp));
        _fnt_money->setText(std::to_string(money));
        if (stage) drops = models::getCopyDropList(*stage);
    } else {
        // A defeat passes the stage's full rewards through defeatReward, with one modulus for both
        // experience and copper.
        const double modulus = models::MapModel::getShibaiModulus();
        _fnt_jieguo->setText(Util::getLanguage("战斗失败"));
        _fnt_exp->setText(std::to_string(xmldata::defeatReward(exp, modulus)));
        _fnt_money->setText(std::to_string(xmldata::defeatReward(money, modulus)));
    }
    // Runs for a defeat too: the empty list clears drops left by the entry this row showed before.
    _scr_wupin->setData(std::vector<std::any>(drops.begin(), drops.end()));
}

void Item_Saodang::destory() {
    // The tween goes first because setNum writes to a text released below.
    stopWaiting();
    for (auto* text : {&_fnt_changci, &_fnt_zhandouzhong, &_fnt_jieguo, &_fnt_money, &_fnt_exp})
        if (*text) (*text)->destory();
    if (_scr_wupin) _scr_wupin->destory();
    if (_pos_wupin) _pos_wupin->destory();
    _scr_wupin.reset();
    _pos_wupin.reset();
    _mc_shengli_jiangli.reset();
    ui::Base_Item::destory();
}

}  // namespace view
