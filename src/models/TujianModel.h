// The codex model: one entry view per codex row, unclaimed entries first and
// table order within each group; rebuilt on the first read after a reply
// carried codex claims.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
}

namespace models {

class TujianData;

class TujianModel : public BaseModel {
public:
    ~TujianModel() override;

    // Starts following the merges of codex claims.
    void onGameInitComplete() override;
    void destory() override;

    const std::vector<std::shared_ptr<TujianData>>& tujianDataArray();

    // After each merge of codex claims.
    rt::Signal<> tujianArrayChange_SN;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void stopListening();

    std::vector<std::shared_ptr<TujianData>> entries_;
    bool stale_ = true;
    bool listening_ = false;
};

}  // namespace models
