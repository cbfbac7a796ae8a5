/*
 * Reads the fields of a ranking row straight from its entry record at each call, copying nothing
 * when the record is set. A row without a record answers 0, an empty name or no cards, so it can
 * be asked before setData.
 */
#include "models/RankRowData.h"

#include "gamevo/DengjirankVO.h"
#include "gamevo/LianshengrankVO.h"
#include "gamevo/TuhaorankVO.h"
#include "gamevo/XiongbarankVO.h"
#include "models/KapaisReader.h"

namespace models {

template <class VO>
std::int32_t RankRowData<VO>::rank() const {
    return vo_ ? vo_->rank() : 0;
}

template <class VO>
std::int32_t RankRowData<VO>::level() const {
    return vo_ ? vo_->userLevel() : 0;
}

template <class VO>
std::string RankRowData<VO>::name() const {
    return vo_ ? vo_->userName().value_or("") : std::string();
}

template <class VO>
std::int32_t RankRowData<VO>::userId() const {
    return vo_ ? vo_->uid() : 0;
}

template <class VO>
std::int32_t RankRowData<VO>::chongbaiCount() const {
    return vo_ ? vo_->chongbaiCount() : 0;
}

template <class VO>
std::vector<std::int32_t> RankRowData<VO>::cardXidArray() const {
    // An absent line-up is read as an empty text; the limit caps how many ids come back.
    return vo_ ? readKapais(vo_->kapais().value_or(""), ShowCardMaxNum) : std::vector<std::int32_t>{};
}

// The header declares these instantiations extern, so a further board needs a line in both places
// or its getters will not link.
template class RankRowData<gamevo::DengjirankVO>;
template class RankRowData<gamevo::XiongbarankVO>;
template class RankRowData<gamevo::LianshengrankVO>;
template class RankRowData<gamevo::TuhaorankVO>;

std::int32_t XiongbaData::leitaiRank() const {
    return vo_ ? vo_->leitaiRank() : 0;
}

std::int32_t LianshengData::lianshengCount() const {
    return vo_ ? vo_->lianshengCount() : 0;
}

std::int32_t TuhaoData::bishiCount() const {
    return vo_ ? vo_->bishiCount() : 0;
}

std::int32_t TuhaoData::vipLevel() const {
    return vo_ ? vo_->vipLevel() : 0;
}

}  // namespace models
