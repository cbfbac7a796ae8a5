// The error a battle record raises when no replay can be built from it: a side
// without cards, a missing row, a text that is not the JSON it must be.
#pragma once

#include <stdexcept>
#include <string>

namespace battle {

class BattleDataError : public std::runtime_error {
public:
    explicit BattleDataError(const std::string& what);
};

}  // namespace battle
