/*
 * Holds one opponent record and reads each value from it at the time of the call, so a change in
 * the shared record shows without another setData. Without a record the numbers are 0 and the name
 * and card list are empty.
 */
#include "models/LeitaiItemData.h"

#include <utility>

#include "gamevo/LeitaipersionVO.h"
#include "models/KapaisReader.h"

namespace models {

void LeitaiItemData::setData(std::shared_ptr<gamevo::LeitaipersionVO> record) {
    vo_ = std::move(record);
}

std::int32_t LeitaiItemData::rank() const {
    return vo_ ? vo_->userRank() : 0;
}
std::int32_t LeitaiItemData::level() const {
    return vo_ ? vo_->userLevel() : 0;
}
std::string LeitaiItemData::name() const {
    return vo_ ? vo_->userName().value_or("") : std::string();
}
std::int32_t LeitaiItemData::userId() const {
    return vo_ ? vo_->uid() : 0;
}
std::vector<std::int32_t> LeitaiItemData::cardXidArray() const {
    return vo_ ? readKapais(vo_->kapais().value_or(""), ShowCardMaxNum) : std::vector<std::int32_t>{};
}

}  // namespace models
