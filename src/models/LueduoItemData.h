// The display row of one plunder target, a player or a robot: its record and
// what the target row shows of it (rank, level, name, user id, chance, kind,
// the line-up's first card or monster ids).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gamevo {
class LueduopersionVO;
}

namespace models {

class LueduoItemData {
public:
    static constexpr std::size_t ShowCardMaxNum = 5;
    static constexpr std::int32_t Type_Person = 1;
    static constexpr std::int32_t Type_Robot = 2;

    void setData(std::shared_ptr<gamevo::LueduopersionVO> record);
    const std::shared_ptr<gamevo::LueduopersionVO>& data() const { return vo_; }

    // The arena rank; 0 or below for none.
    std::int32_t rank() const;
    std::int32_t level() const;
    // Another player's text: shown plain.
    std::string name() const;
    std::int32_t userId() const;
    // The chance of the fragment, as sent; a value that is not finite reads as 0.
    double pro() const;
    std::int32_t personType() const;
    // Card ids for a player, monster ids for a robot (see readKapais).
    std::vector<std::int32_t> cardXidArray() const;

private:
    std::shared_ptr<gamevo::LueduopersionVO> vo_;
};

}  // namespace models
