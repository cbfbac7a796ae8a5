// The red-packet rules of the guild model: the shares per packet and a
// share's spread (constants), the rebate rate, the range text, and the view
// records of the store's packets, recharges and claims.
#include <cmath>
#include <limits>

#include "gamevo/ChongzhijiluVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/HongbaoVO.h"
#include "gamevo/LingqujiluVO.h"
#include "global/Util.h"
#include "models/BanghuiHongbaoData.h"
#include "models/GonghuiModel.h"
#include "xmldata/ConstReader.h"

namespace models {

namespace {

// A money figure cut toward zero and held to the 32-bit range.
std::int32_t cut(double value) {
    // NaN and infinities have no integer form, so they become 0 rather than a limit.
    if (!std::isfinite(value)) return 0;
    const double whole = std::trunc(value);
    // The limits are tested while the value is still a double, because converting an out-of-range
    // double to an integer is undefined. 3e9 gives 2147483647, and -2.7 gives -2.
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

}  // namespace

std::int32_t GonghuiModel::HongbaoCouldLingquNum() {
    return xmldata::ConstReader::intValue("HongbaoCouldLingquNum");
}

double GonghuiModel::HongbaoPositiveNum() {
    return xmldata::ConstReader::value("HongbaoPositiveNum");
}

double GonghuiModel::HongbaoNegativeNum() {
    return xmldata::ConstReader::value("HongbaoNegativeNum");
}

// Splits the cash evenly over the shares, then widens that figure by the two spread rates. The
// integer division drops the remainder first: 1000 cash over 3 shares is 333 each, and with both
// rates at 0.2 the text gets 266 (from 266.4) and 399 (from 399.6).
std::string GonghuiModel::getHongbaoRewardMinMaxDesc(std::int64_t cash) {
    const std::int32_t shares = HongbaoCouldLingquNum();
    // No shares: nothing per share rather than a division by zero.
    const std::int64_t per = shares == 0 ? 0 : cash / shares;
    const double each = static_cast<double>(per);
    return global::Util::getLanguage("红包可以获得数量显示", cut(each * (1 - HongbaoNegativeNum())),
                                     cut(each * (1 + HongbaoPositiveNum())));
}

std::vector<BanghuiHongbaoData> GonghuiModel::hongbaoDataArray() const {
    std::vector<BanghuiHongbaoData> rows;
    // Each row shares the store's record instead of copying its values, so later changes to the
    // record show through. A null entry still yields a row, which is why the getters below test
    // for null.
    for (const auto& vo : gamevo::GameVOManager::getInstance().hongbaos()) rows.push_back({vo});
    return rows;
}

std::vector<BanghuiChongzhiData> GonghuiModel::chongzhiDataArray() const {
    std::vector<BanghuiChongzhiData> rows;
    for (const auto& vo : gamevo::GameVOManager::getInstance().chongzhijilus()) rows.push_back({vo});
    return rows;
}

std::vector<BanghuiHongbaoLingquLog> GonghuiModel::hongbaoLingquLog() const {
    std::vector<BanghuiHongbaoLingquLog> rows;
    for (const auto& vo : gamevo::GameVOManager::getInstance().lingqujilus()) rows.push_back({vo});
    return rows;
}

// ---- the view records

std::string BanghuiHongbaoData::userName() const {
    return vo ? vo->userName().value_or("") : "";
}

std::int32_t BanghuiHongbaoData::leftHongbaoNum() const {
    return vo ? vo->leftCount() : 0;
}

std::string BanghuiHongbaoData::HongbaoCashRange() const {
    // A row without a record passes 0 cash, so both ends of the range come out as 0.
    return GonghuiModel::getHongbaoRewardMinMaxDesc(vo ? vo->chongzhiCash() : 0);
}

std::string BanghuiChongzhiData::userName() const {
    return vo ? vo->userChongzhi().value_or("") : "";
}

std::int32_t BanghuiChongzhiData::chongzhiNum() const {
    return vo ? vo->chonghziCash() : 0;
}

// The rebate is rounded down, never up: at a rate of 0.1, a recharge of 55 gives 5.5 and so 5. The
// product is computed in double, so it cannot overflow before cut holds it to the integer range.
std::int32_t BanghuiChongzhiData::fanhuanNum() const {
    return cut(std::floor(static_cast<double>(chongzhiNum()) * GonghuiModel::XitongZengsongNum));
}

std::string BanghuiHongbaoLingquLog::lingquUserName() const {
    return vo ? vo->lingquName().value_or("") : "";
}

std::string BanghuiHongbaoLingquLog::chongzhiUserName() const {
    return vo ? vo->chongzhiName().value_or("") : "";
}

// Zero stands both for a missing record and for a claim of nothing; callers that must tell them
// apart have to look at vo.
std::int32_t BanghuiHongbaoLingquLog::lingquCashNum() const {
    return vo ? vo->lingquCount() : 0;
}

}  // namespace models
