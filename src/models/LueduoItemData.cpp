/*
 * Answers each question of a target row by reading the plunder record at the time of the call, so
 * no value is copied out beforehand. Without a record the numbers read as 0 and the name and the
 * id list come back empty.
 */
#include "models/LueduoItemData.h"

#include <cmath>
#include <utility>

#include "gamevo/LueduopersionVO.h"
#include "models/KapaisReader.h"

namespace models {

// The row shares the record with its giver; a null one puts the row back to its empty answers.
void LueduoItemData::setData(std::shared_ptr<gamevo::LueduopersionVO> record) {
    vo_ = std::move(record);
}

std::int32_t LueduoItemData::rank() const {
    return vo_ ? vo_->userRank() : 0;
}
std::int32_t LueduoItemData::level() const {
    return vo_ ? vo_->userLevel() : 0;
}
std::string LueduoItemData::name() const {
    return vo_ ? vo_->userName().value_or("") : std::string();
}
std::int32_t LueduoItemData::userId() const {
    return vo_ ? vo_->uid() : 0;
}
double LueduoItemData::pro() const {
    const double chance = vo_ ? static_cast<double>(vo_->proReward()) : 0.0;
    // NaN and the infinities would break the strict order of the sort.
    return std::isfinite(chance) ? chance : 0.0;
}
std::int32_t LueduoItemData::personType() const {
    return vo_ ? vo_->personType() : 0;
}
std::vector<std::int32_t> LueduoItemData::cardXidArray() const {
    return vo_ ? readKapais(vo_->kapais().value_or(""), ShowCardMaxNum) : std::vector<std::int32_t>{};
}

}  // namespace models
