// The red-packet window's view records, one per store element, each holding
// its value object: an open packet, a member's recharge with its rebate, and
// a claim.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace gamevo {
class ChongzhijiluVO;
class HongbaoVO;
class LingqujiluVO;
}  // namespace gamevo

namespace models {

struct BanghuiHongbaoData {
    std::shared_ptr<gamevo::HongbaoVO> vo;
    std::string userName() const;
    std::int32_t leftHongbaoNum() const;
    // The text of the range one share may bring.
    std::string HongbaoCashRange() const;
};

struct BanghuiChongzhiData {
    std::shared_ptr<gamevo::ChongzhijiluVO> vo;
    std::string userName() const;
    std::int32_t chongzhiNum() const;
    // The rebate: a tenth of the cash, rounded down.
    std::int32_t fanhuanNum() const;
};

struct BanghuiHongbaoLingquLog {
    std::shared_ptr<gamevo::LingqujiluVO> vo;
    std::string lingquUserName() const;
    std::string chongzhiUserName() const;
    std::int32_t lingquCashNum() const;
};

}  // namespace models
