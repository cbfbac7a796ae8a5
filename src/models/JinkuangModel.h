// The gold-mine model, so far the level that opens the mines.
#pragma once

#include "models/BaseModel.h"

namespace models {

class JinkuangModel : public BaseModel {
public:
    JinkuangModel();
    ~JinkuangModel() override;

    // Constant "jinkuang_lv"; 0 when the constant is absent.
    int JinkuangNeedLevel() const;
};

}  // namespace models
