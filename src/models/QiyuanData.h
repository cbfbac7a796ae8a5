// One wish slot as the wish window shows it: its id, whether it is closed,
// closed until a VIP level or open, and the card kind whose head it shows.
#pragma once

#include <cstdint>

namespace xmldata {
struct Node_qiyuan;
}

namespace models {

struct QiyuanData {
    static constexpr std::int32_t ST_Close = 1;
    static constexpr std::int32_t ST_Open = 2;
    static constexpr std::int32_t ST_VIPClose = 3;

    // The row's id and VIP limit; `kaiqi` 0 closes it, a VIP level below the
    // limit closes it until then, else it is open.
    void loadXml(const xmldata::Node_qiyuan& row, std::int32_t vipLevel);

    std::int32_t posId = 0;
    std::int32_t openState = 0;
    std::int32_t activeVip = 0;
    // The card kind of the pinned fragment; 0 for an empty slot.
    std::int32_t kapaiXid = 0;
};

}  // namespace models
