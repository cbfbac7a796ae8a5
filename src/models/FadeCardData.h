// The preview of a card not yet owned: its card row, the stats the caller
// computed for it, and its element; card faces show it at the row's `lv_init`.
#pragma once

#include <cstdint>
#include <memory>

namespace xmldata {
struct Node_kapai;
}

namespace models {

// The four stats of a card, made by the stat formula.
struct CardProperty;

struct FadeCardData {
    std::shared_ptr<const xmldata::Node_kapai> cardXml;
    std::shared_ptr<const CardProperty> cardProperty;
    std::int32_t wuxing = 0;
};

}  // namespace models
