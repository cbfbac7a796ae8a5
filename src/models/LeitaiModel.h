// The arena model, so far what the battle road reads: the rank row of the
// challenge under way, and the switch into the battle on the challenge's
// success reply.
#pragma once

#include <memory>
#include <string>

#include "models/BaseModel.h"

namespace xmldata {
struct Node_rank;
}

namespace models {

class LeitaiModel : public BaseModel {
public:
    LeitaiModel();
    ~LeitaiModel() override;

    static inline const std::string REQ_ChallengeLeitaiHanlder = "ChallengeLeitaiHanlder";

    void onGameInitComplete() override;
    void destory() override;

    // Keeps the rank band of the challenged rank (the first rank row, in table
    // order, whose id is at or above it) as cacheBoxXml; none when no row is.
    void setCacheRank(int rank);

    // The `Node_rank` row of the challenged rank; the arena's result screens
    // take it as their parameter.
    std::shared_ptr<const xmldata::Node_rank> cacheBoxXml;

private:
    void onMessage(const std::string& handler);
    void unsubscribe();
    bool subscribed_ = false;
};

}  // namespace models
