/*
 * Tests the cursor against the list of line ids and resolves the current id to its table row.
 */
#include "story/StoryData.h"

#include "xmldata/XMLDataManager.h"

namespace story {

bool StoryData::hasNextStep() const {
    // The size is made signed first: an empty list gives -1, and a cursor at -1 then has no next
    // step.
    return currentStep < static_cast<int>(list.size()) - 1;
}

std::shared_ptr<const xmldata::Node_story> StoryData::getCurrentStoryNode() const {
    if (currentStep < 0 || currentStep >= static_cast<int>(list.size())) return nullptr;
    return xmldata::XMLDataManager::getStoryById(list[static_cast<std::size_t>(currentStep)]);
}

}  // namespace story
