// One card-fragment relation of the wishes: a card kind and the fragment item
// that the wish slots pin for it (the fragment of the card it evolved from).
#pragma once

#include <cstdint>

namespace models {

struct KapaiSuipianRelationData {
    std::int32_t kapaiXid = 0;
    std::int32_t suipianXid = 0;
};

}  // namespace models
