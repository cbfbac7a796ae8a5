// The chapter chest model: the chests the player holds, as view data, and
// the chest that a reply has just added, which the victory screen offers
// once.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
class CopyboxVO;
}  // namespace gamevo

namespace xmldata {
struct Node_copy_box;
struct Node_item;
}  // namespace xmldata

namespace models {

// One held chest as the chest window shows it.
struct CopyBoxData {
    std::shared_ptr<gamevo::CopyboxVO> copyBoxVo;
    // The copy_box row of the record's id; null without a row.
    std::shared_ptr<const xmldata::Node_copy_box> copyBoxXml;
    // The item row of that row's `reward_item`; null without either row.
    std::shared_ptr<const xmldata::Node_item> itemXml;
};

class CopyBoxModel : public BaseModel {
public:
    using CopyBoxList = std::vector<std::shared_ptr<CopyBoxData>>;

    CopyBoxModel();
    ~CopyBoxModel() override;

    // Follows the store's chest list.
    void onGameInitComplete() override;
    // Stops following the store and clears the offer.
    void destory() override;

    // One entry per chest record of the store, in list order, deleted
    // records (modifyType below 0) left out; rebuilt on the first read
    // after a change.
    const CopyBoxList& copyBoxDataArray();
    // The first entry of copyBoxDataArray with the record id; null when none.
    std::shared_ptr<CopyBoxData> getCopyBoxDataById(std::int32_t id);

    // Id of the chest that a reply has just added.
    std::int32_t showCopyBoxId = 0;
    // True from the reply that added a chest until that chest has been offered.
    bool couldShowCopyBox = false;
    // Raised after every reply that touches the chest list.
    rt::Signal<> voArrayChange;

    // Claims a free chest or buys one for sale: "DrawCopyBoxHandler".
    static void lingquCopyBox(std::int32_t id);

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void stopListening();

    CopyBoxList boxes_;
    bool stale_ = true;
    bool listening_ = false;
};

}  // namespace models
