// One stage story: the stage, before (1) or after (2) the battle, the line
// ids in table order, and the cursor on the line being played.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace xmldata {
struct Node_story;
}

namespace story {

class StoryData {
public:
    StoryData(std::int32_t copId, std::int32_t type) : copId_(copId), type_(type) {}

    std::int32_t copId() const { return copId_; }
    std::int32_t type() const { return type_; }

    // True while the cursor is before the last line.
    bool hasNextStep() const;
    void goNextStep() { ++currentStep; }
    // The story row of the line under the cursor, looked up by id; null when
    // the cursor is off the list or the table has no such row.
    std::shared_ptr<const xmldata::Node_story> getCurrentStoryNode() const;

    std::vector<int> list;
    // -1 before the first line.
    int currentStep = -1;

private:
    std::int32_t copId_;
    std::int32_t type_;
};

}  // namespace story
