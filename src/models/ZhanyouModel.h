// The comrades model, so far only the player's own invitation code, which
// the comrades feature fills and the recruitment share hands over.
#pragma once

#include <string>
#include <utility>

#include "models/BaseModel.h"

namespace models {

class ZhanyouModel : public BaseModel {
public:
    // The player's own comrade invitation code; empty until it is known.
    const std::string& getCdKey() const { return cdKey_; }
    void setCdKey(std::string code) { cdKey_ = std::move(code); }

private:
    std::string cdKey_;
};

}  // namespace models
