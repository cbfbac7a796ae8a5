// How readers take a record's server time: a time the server never sent
// (not-a-number until its field arrives) reads as 0, that is no time set.
#pragma once

#include <cmath>

namespace gamevo {

inline double timeOf(double ms) {
    return std::isnan(ms) ? 0.0 : ms;
}

}  // namespace gamevo
