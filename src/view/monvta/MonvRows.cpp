/*
 * Turns list entries into visible rows: a row gets its entry as a std::any through loadData, which
 * builds the widgets once and then refreshes texts, icons and portraits from the entry. The same
 * row can be loaded again with another entry, so a refresh overwrites or empties the places it
 * owns. An entry of another type, or a null pointer, changes nothing on screen.
 * MonvRankPersionData stands between a ranking record and its row and supplies defaults when there
 * is no record.
 */
#include "view/monvta/MonvRows.h"

#include "gamevo/MonvpersionVO.h"
#include "global/Util.h"
#include "models/KapaisReader.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "util/ResourceConst.h"
#include "view/common/JiangliMc.h"
#include "view/common/TouxiangButton.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::position;
using ui::art::release;

void showDrop(ui::Position& place, std::int32_t item, std::int32_t count) {
    // A row loaded again may still hold the icon of its earlier floor: going from two drops to a
    // floor whose drop_item2 is 0 has to empty the second place, or the old icon would stay.
    if (item <= 0) {
        place.destory();  // empty, ready for a later fill
        return;
    }
    auto icon = std::make_shared<JiangliMc>();
    icon->load({util::ResourceConst::R_item, item, count});
    place.fillWithObject(icon);
}

}  // namespace

MonvRankPersionData& MonvRankPersionData::setVo(std::shared_ptr<gamevo::MonvpersionVO> record) {
    vo_ = std::move(record);
    // Cleared before the null check, so that a null record also drops the cards of the previous
    // one.
    cardXidArray_.clear();
    if (!vo_) return *this;
    cardXidArray_ = models::readKapais(vo_->kapais().value_or(""), ShowCardMaxNum);
    return *this;
}

// This getter and those after it answer 0, or an empty name, while no record is set.
std::int32_t MonvRankPersionData::guanka() const {
    return vo_ ? vo_->monvGuanka() : 0;
}
std::int32_t MonvRankPersionData::rank() const {
    return vo_ ? vo_->userRank() : 0;
}
std::int32_t MonvRankPersionData::level() const {
    return vo_ ? vo_->userLevel() : 0;
}
std::string MonvRankPersionData::name() const {
    return vo_ ? vo_->userName().value_or("") : std::string();
}
std::int32_t MonvRankPersionData::userId() const {
    return vo_ ? vo_->uid() : 0;
}

void MonvRowBase::loadData(const std::any& row) {
    if (!built_) {
        // Not set back by destory, so a row builds its widgets at most once in its life.
        built_ = true;
        build();
    }
    setData(row);
}

void MonvRowBase::destory() {
    Base_Item::destory();
}

void Item_MonvReward::initModule() {
    _fnt_cengshu = field(*m_mc, "fnt_cengshu");
    _pos_item1 = position(*m_mc, "pos_item1");
    _pos_item2 = position(*m_mc, "pos_item2");
    _fnt_money = field(*m_mc, "fnt_money");
}

void Item_MonvReward::setShow() {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs the
    // exact type, const included. Testing one widget is enough, as initModule fills them all
    // together.
    const auto* floor = std::any_cast<std::shared_ptr<const xmldata::Node_monvta>>(&m_data);
    if (!floor || !*floor || !_fnt_cengshu) return;
    const auto& row = **floor;
    _fnt_cengshu->setText(row.name);
    showDrop(*_pos_item1, row.drop_item1, row.drop_item1_num);
    showDrop(*_pos_item2, row.drop_item2, row.drop_item2_num);
    _fnt_money->setText(std::to_string(row.reward_money));
}

void Item_MonvReward::destory() {
    release(_fnt_cengshu);
    release(_pos_item1);
    release(_pos_item2);
    release(_fnt_money);
    MonvRowBase::destory();
}

void Item_Monvpaiming::initModule() {
    // The art counts from 1 and the vector from 0: portrait(0) is pos_touxiang1, portrait(4) is
    // pos_touxiang5.
    for (std::size_t i = 1; i <= MonvRankPersionData::ShowCardMaxNum; ++i)
        _pos_touxiang.push_back(position(*m_mc, "pos_touxiang" + std::to_string(i)));
    _fnt_cengshu = field(*m_mc, "fnt_cengshu");
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_lv = field(*m_mc, "fnt_lv");
}

void Item_Monvpaiming::setShow() {
    const auto* entry = std::any_cast<std::shared_ptr<MonvRankPersionData>>(&m_data);
    if (!entry || !*entry || !_fnt_name) return;
    const MonvRankPersionData& person = **entry;
    _fnt_name->setText(person.name());  // another player's text: plain, never markup
    _fnt_cengshu->setText(global::Util::getLanguage("第n层", person.guanka()));
    _fnt_lv->setText(std::to_string(person.level()));
    const auto& cards = person.cardXidArray();
    // Runs over the places, not the cards: with three cards, places 0 to 2 are filled and 3 and 4
    // emptied. An id without a card row empties its own place, and later cards do not move up.
    for (std::size_t i = 0; i < _pos_touxiang.size(); ++i) {
        const auto row = i < cards.size() ? xmldata::XMLDataManager::getKapaiById(cards[i]) : nullptr;
        if (row)
            _pos_touxiang[i]->fillWithObject(TouxiangButton::create(*row, false));
        else
            _pos_touxiang[i]->destory();
    }
}

void Item_Monvpaiming::destory() {
    for (auto& place : _pos_touxiang) release(place);
    // Emptied as well, so a later portrait(i) throws from at() instead of handing out a released
    // place.
    _pos_touxiang.clear();
    release(_fnt_cengshu);
    release(_fnt_name);
    release(_fnt_lv);
    MonvRowBase::destory();
}

}  // namespace view
