// The display rows of the four ranking boards, one per entry record: place,
// level, name, user id, worship count and the line-up's first cards, and
// what each board adds (arena rank, win streak, despise count and VIP).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gamevo {
class DengjirankVO;
class XiongbarankVO;
class LianshengrankVO;
class TuhaorankVO;
}  // namespace gamevo

namespace models {

// What every board row reads of its record; VO is the board's entry class.
template <class VO>
class RankRowData {
public:
    static constexpr std::size_t ShowCardMaxNum = 5;

    void setData(std::shared_ptr<VO> record) { vo_ = std::move(record); }
    const std::shared_ptr<VO>& data() const { return vo_; }

    std::int32_t rank() const;
    std::int32_t level() const;
    // Another player's text: shown plain.
    std::string name() const;
    std::int32_t userId() const;
    std::int32_t chongbaiCount() const;
    // The card ids of slots 1 to 15 in slot order, the first five; none for a
    // line-up text that does not parse.
    std::vector<std::int32_t> cardXidArray() const;

protected:
    std::shared_ptr<VO> vo_;
};

extern template class RankRowData<gamevo::DengjirankVO>;
extern template class RankRowData<gamevo::XiongbarankVO>;
extern template class RankRowData<gamevo::LianshengrankVO>;
extern template class RankRowData<gamevo::TuhaorankVO>;

class DengjiData : public RankRowData<gamevo::DengjirankVO> {};

class XiongbaData : public RankRowData<gamevo::XiongbarankVO> {
public:
    std::int32_t leitaiRank() const;
};

class LianshengData : public RankRowData<gamevo::LianshengrankVO> {
public:
    std::int32_t lianshengCount() const;
};

class TuhaoData : public RankRowData<gamevo::TuhaorankVO> {
public:
    std::int32_t bishiCount() const;
    std::int32_t vipLevel() const;
};

}  // namespace models
