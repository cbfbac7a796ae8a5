// The display row of one arena opponent: its record and what the opponent
// row shows of it (rank, level, name, user id, the line-up's first cards).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gamevo {
class LeitaipersionVO;
}

namespace models {

class LeitaiItemData {
public:
    static constexpr std::size_t ShowCardMaxNum = 5;

    void setData(std::shared_ptr<gamevo::LeitaipersionVO> record);
    const std::shared_ptr<gamevo::LeitaipersionVO>& data() const { return vo_; }

    std::int32_t rank() const;
    std::int32_t level() const;
    // Another player's text: shown plain.
    std::string name() const;
    std::int32_t userId() const;
    // The line-up's card ids, read from the record on each call (see readKapais).
    std::vector<std::int32_t> cardXidArray() const;

private:
    std::shared_ptr<gamevo::LeitaipersionVO> vo_;
};

}  // namespace models
