// The model that tells whether the player won the last battle, from the
// stored battle header's winner; it holds no state of its own.
#pragma once

#include <memory>

#include "models/BaseModel.h"

namespace gamevo {
class BattleVO;
}

namespace models {

class BattleModel : public BaseModel {
public:
    // The store's battle header.
    const std::shared_ptr<gamevo::BattleVO>& getResult() const;
    // True when the header's `winUserid`, as decimal text, is the logged-in
    // user id; false otherwise (0 never matches a user).
    bool getCopyResult() const;
};

}  // namespace models
