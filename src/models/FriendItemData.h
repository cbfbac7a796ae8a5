// One row of the friend list: a friend record with its level, name, arena
// rank and the first cards of its line-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gamevo {
class FriendVO;
}

namespace models {

class FriendItemData {
public:
    // The most line-up cards a friend row shows.
    static constexpr std::size_t MaxShowCardNum = 4;

    FriendItemData() = default;
    explicit FriendItemData(std::shared_ptr<gamevo::FriendVO> vo);

    std::int32_t uid() const;
    std::int32_t level() const;
    std::string userName() const;
    std::int32_t userRank() const;
    // The card ids of line-up positions 1 to 15 in ascending order, at most
    // MaxShowCardNum; empty when `kapais` is empty or no JSON object.
    std::vector<std::int32_t> cardXidArray() const;

    std::shared_ptr<gamevo::FriendVO> m_friendVo;
};

}  // namespace models
