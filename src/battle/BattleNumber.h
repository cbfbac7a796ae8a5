// The battle's number rules: a real written into a 32-bit field is cut toward
// zero and held inside the 32-bit range, and not-a-number counts as 0, so
// that no record, however wild, reaches an undefined conversion.
#pragma once

#include <cstdint>

namespace battle {

// Cut toward zero, saturated at the 32-bit range; not-a-number gives 0.
std::int32_t toInt32(double value);

// The low 32 bits of a card id held as a 64-bit real (two's complement);
// not-a-number and the infinities give 0.
std::int32_t lowBits32(double id);

// An amount taken from a skill's effect value: not-a-number counts as 0.
double amountOf(double value);

}  // namespace battle
