// The adventure model; so far the mark of a newly opened adventure chapter
// that the victory screen announces once, through the shared shortcut that
// offers the chapter window.
#pragma once

#include "models/BaseModel.h"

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

    // Clears the mark, then the base clean-up.
    void destory() override;

private:
    bool activityNewDaguan_ = false;
};

}  // namespace models
