/*
 * Keeps the maid's record together with the table rows of her level and the next, and tells from
 * them what a flower giving brings and whether giving, favours and levelling up are possible.
 * onGameInitComplete takes the record and starts following its attributes; a level change then
 * swaps both rows. The checks read the rows, the player's record and the table constants at the
 * moment of the call, and they only return a result.
 */
#include "models/NvpuModel.h"

#include <cmath>

#include "gamevo/GameVOManager.h"
#include "gamevo/NvpuVO.h"
#include "gamevo/TimeField.h"
#include "gamevo/UserVO.h"
#include "models/ModelSupport.h"
#include "xmldata/ConstReader.h"
#include "xmldata/FieldValue.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

using xmldata::ConstReader;

std::shared_ptr<gamevo::UserVO> player() {
    return gamevo::GameVOManager::getInstance().user();
}

}  // namespace

NvpuModel::~NvpuModel() {
    if (nvpuVo) nvpuVo->changAttr_SN.remove(this, &NvpuModel::onChangAttr);
}

void NvpuModel::onGameInitComplete() {
    nvpuVo = gamevo::GameVOManager::getInstance().nvpu();
    readNodes();
    if (nvpuVo) nvpuVo->changAttr_SN.add(this, &NvpuModel::onChangAttr);
}

void NvpuModel::destory() {
    if (nvpuVo) nvpuVo->changAttr_SN.remove(this, &NvpuModel::onChangAttr);
    BaseModel::destory();
}

void NvpuModel::onChangAttr(std::string_view name, const gamevo::AttrValue&, const gamevo::AttrValue&,
                            gamevo::BaseVo&) {
    // Both rows depend on the level alone, so other attributes need no new lookup.
    if (name == "level") readNodes();
}

// At level 7 this looks up rows 7 and 8; without a record the level counts as 0. A null next row
// is what couldShengji takes as the highest level.
void NvpuModel::readNodes() {
    const std::int32_t level = nvpuVo ? nvpuVo->level() : 0;
    curentNvpuNode = xmldata::XMLDataManager::getNvpuById(level);
    nextLevelNvpuNode = xmldata::XMLDataManager::getNvpuById(level + 1);
}

std::int32_t NvpuModel::calcSonghuaTongqian() const {
    return curentNvpuNode ? curentNvpuNode->money_num : 0;
}

std::int32_t NvpuModel::songhuaExtrMoneyInVIP() const {
    const auto user = player();
    const std::int32_t v = user ? user->vipLevel() : 0;
    const double m = calcSonghuaTongqian();
    double rate = 0;
    // The first limit reached wins, so rates never add up, and the limits must fall in the order
    // tested. With 150 copper and a rate of 0.25, the 37.5 is cut to 37.
    if (v >= ConstReader::intValue("vip_songhua2"))
        rate = ConstReader::value("vip_songhua_beilv2");
    else if (v >= ConstReader::intValue("vip_songhua1"))
        rate = ConstReader::value("vip_songhua_beilv1");
    else if (v >= ConstReader::intValue("vip_songhua"))
        rate = ConstReader::value("vip_songhua_beilv");
    return xmldata::toInt32(m * rate);
}

JudgeResult NvpuModel::couldSonghua() const {
    const auto user = player();
    // A missing record refuses like too little cash; cash equal to the cost passes.
    if (!nvpuVo || !user || user->userCash() < nvpuVo->songhuaCostCash())
        return refuse(JudgeResult::CD_CashNotEnough, "元宝不够");
    return pass();
}

std::int32_t NvpuModel::skipPrice(double remainingMs) {
    const double unit = ConstReader::value("chanmian_time_unit");
    // With a unit of 60, 61000 ms is 61 / 60 units and costs 2.
    return xmldata::toInt32(std::ceil(remainingMs / 1000 / unit));
}

JudgeResult NvpuModel::couldChanmian() const {
    const auto user = player();
    if (!nvpuVo || !curentNvpuNode || !user) return refuse(JudgeResult::ERROR_DATA);
    if (nvpuVo->chanmianCount() >= curentNvpuNode->chanmian_cishu) return refuse(0, "缠绵次数已满");
    if (user->currentTili() >= user->tiliLimit()) return refuse(0, "体力已满");
    // Tested last, so a skip price is offered only when neither the count nor full stamina stands
    // in the way.
    const double remaining = gamevo::timeOf(nvpuVo->refreshTime()) - serverNow();
    if (remaining > 0) {
        JudgeResult result = refuse(JudgeResult::CD_CoolDown, "缠绵冷却时间未到");
        result.data = skipPrice(remaining);
        return result;
    }
    return pass();
}

JudgeResult NvpuModel::couldShengji(bool costCash) const {
    if (!nextLevelNvpuNode) return refuse(0, "女仆已达最大等级");
    const auto user = player();
    if (!curentNvpuNode || !user) return refuse(JudgeResult::ERROR_DATA);
    // Paying cash skips the level requirement, not the need for a next row.
    if (!costCash && curentNvpuNode->need_level > user->userLevel()) {
        JudgeResult result = refuse(JudgeResult::CD_UserLevelNotEnough, "女仆升级等级不足");
        result.data = curentNvpuNode->need_level;
        return result;
    }
    if (costCash) {
        if (curentNvpuNode->cost_lv_up_cash > user->userCash()) return refuse(JudgeResult::CD_CashNotEnough);
    } else if (curentNvpuNode->cost_lv_up > user->userMoney()) {
        return refuse(JudgeResult::CD_UserMoneyNotEnough, "铜币不足");
    }
    return pass();
}

}  // namespace models
