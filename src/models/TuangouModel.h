// The group buy's model: the store's offer record (taken once the first
// init reply has been applied), its fetch and its purchase, and the good's
// own table row behind a goods row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/BaseModel.h"

namespace gamevo {
class TuangouVO;
}
namespace xmldata {
struct Node_item;
struct Node_pet;
}  // namespace xmldata

namespace models {

class TuangouModel : public BaseModel {
public:
    // The good behind a goods row: the item's or the mount's row (none for
    // another type or an id without a row) with what the panel shows of it.
    struct Original {
        std::shared_ptr<const xmldata::Node_item> item;
        std::shared_ptr<const xmldata::Node_pet> pet;
        std::string name;
        std::string icon;
        std::int32_t star = 0;
        // The item's `price` or the mount's `cash_price`; 0 without a row.
        std::int32_t listPrice = 0;
        bool exists() const { return item || pet; }
    };

    TuangouModel();
    ~TuangouModel() override;

    void onGameInitComplete() override;
    void destory() override;

    // "GetTuangouHandler" with no part.
    void freshTuangou() const;
    // "BuyTuangouHandler" for the offer.
    void buyTuangou(std::int32_t offerId) const;
    static Original getOriginalXml(std::int32_t goodsRowId);
    // The offer record: tuangouVo, taken from the store once a reply has
    // brought it when the init reply did not; null before.
    const std::shared_ptr<gamevo::TuangouVO>& offer();

    std::shared_ptr<gamevo::TuangouVO> tuangouVo;
};

}  // namespace models
