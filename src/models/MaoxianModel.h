// The adventure model; so far whether the adventure progress has been built
// from the adventure records, the mark of a newly opened adventure chapter
// that the victory screen announces once, through the shared shortcut that
// offers the chapter window, the keys of the last boss-stage challenge that
// the battle's return reads, and the switch into that battle when its reply
// changes the adventure progress.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"

namespace gamevo {
class BaseVo;
}

namespace models {

class MaoxianModel : public BaseModel {
public:
    MaoxianModel();
    ~MaoxianModel() override;

    // Whether a new adventure chapter was opened and not yet announced.
    bool hasActivityNewDaguan() const { return activityNewDaguan_; }
    // Clears the mark, once the chapter has been announced.
    void resetActivityDaguanFlag() { activityNewDaguan_ = false; }
    // Set by the adventure's stage reply when it opens the next chapter.
    void markActivityNewDaguan() { activityNewDaguan_ = true; }

    // True once the adventure progress has been built from the records.
    bool initFlag = false;
    // Builds the adventure progress from the adventure records of the store,
    // once: later calls change nothing until the model is cleared.
    void initGuanka();

    static inline const std::string REQ_ChallengeMaoxianHandlerBattle = "ChallengeMaoxianHandlerBattle";

    void onGameInitComplete() override;
    // Clears the mark and stops listening, then the base clean-up.
    void destory() override;

    // The middle stage the stage window showed last, and the small stage of
    // the last boss-stage challenge: the battle's return reopens the one and
    // shows the result of the other.
    std::int32_t lastShowBid = 0;
    std::int32_t cacheChallengeGuadiId = 0;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void unsubscribe();

    bool activityNewDaguan_ = false;
    bool subscribed_ = false;
};

}  // namespace models
