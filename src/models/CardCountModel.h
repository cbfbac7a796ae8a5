// The card-count model: tells when the records of the card kinds obtained
// changed, and whether a kind counts as obtained.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
}

namespace models {

class CardCountModel : public BaseModel {
public:
    ~CardCountModel() override;

    // Starts following the merges of the card counts.
    void onGameInitComplete() override;
    void destory() override;

    // A kind counts as obtained while its record exists, whatever its count.
    static bool hasObtained(std::int32_t xid);

    // After every merge of card-count records.
    rt::Signal<> voArrayChange_SN;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void stopListening();

    bool listening_ = false;
};

}  // namespace models
