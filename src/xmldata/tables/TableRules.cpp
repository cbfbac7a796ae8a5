/*
 * Computes level, defeat and reset values in double, so that the integer forms cannot overflow
 * before toInt32 brings the result back to an int.
 */
#include "xmldata/tables/TableRules.h"

#include "xmldata/FieldValue.h"

namespace xmldata {

int levelValue(int base, int increment, int level) {
    return toInt32(static_cast<double>(base) +
                   static_cast<double>(increment) * (static_cast<double>(level) - 1));
}

double levelValue(double base, double increment, int level) {
    return base + increment * (static_cast<double>(level) - 1);
}

int defeatReward(int value, double modulus) {
    return toInt32(value * modulus);
}

// With fubenCishu 20 the first reset costs 20, and the third, after two made, 60.
int stageResetCash(int fubenCishu, int resetsMade) {
    return toInt32(static_cast<double>(fubenCishu) * (static_cast<double>(resetsMade) + 1));
}

}  // namespace xmldata
