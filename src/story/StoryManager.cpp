/*
 * Plays stage stories line by line on a single screen. The constructor groups the table's rows
 * into one StoryData per stage and type, so the table must be loaded before the first instance()
 * call. startStory rewinds a story and shows its first line; each stepComplete_SN from the view
 * then moves it on, until storyComplete_SN is dispatched and the view removed. Between signals,
 * stageId_ and type_ tell which story is running.
 */
#include "story/StoryManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/Music.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "story/StoryData.h"
#include "story/StoryView.h"
#include "xmldata/XMLDataManager.h"

namespace story {

namespace {
std::unique_ptr<StoryManager>& slot() {
    static std::unique_ptr<StoryManager> manager;
    return manager;
}
}  // namespace

StoryManager& StoryManager::instance() {
    if (!slot()) slot() = std::make_unique<StoryManager>();
    return *slot();
}

void StoryManager::resetInstance() {
    if (slot()) slot()->hideStoryView();
    slot().reset();
}

StoryManager::StoryManager() {
    // Row ids in table order per key; the rows' `Order` is not consulted.
    for (const auto& row : *xmldata::XMLDataManager::Node_storyArray) {
        const std::int64_t key = xmldata::storyGroupKey(row->copy_id, row->type);
        // The first row of a key creates an empty entry, which the next line fills; later rows of
        // that key append to it.
        auto& story = stories_[key];
        if (!story) story = std::make_unique<StoryData>(row->copy_id, row->type);
        story->list.push_back(row->id);
    }
}

StoryManager::~StoryManager() {
    if (view_) view_->destory();
}

// Stories are due in stages above the seen number: with 1004 seen, 1005 may play and 1004 may not.
// Missing extra data counts as 0.
bool StoryManager::isNeedStartStory(std::int32_t stageId, std::int32_t type) const {
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    const double seen = extra ? static_cast<double>(extra->copy()) : 0;
    return seen < stageId && getStroyData(stageId, type) != nullptr;
}

StoryData* StoryManager::getStroyData(std::int32_t stageId, std::int32_t type) const {
    const auto it = stories_.find(xmldata::storyGroupKey(stageId, type));
    return it == stories_.end() ? nullptr : it->second.get();
}

void StoryManager::startStory(std::int32_t stageId, std::int32_t type, rt::DisplayObjectContainer& parent) {
    StoryData* story = getStroyData(stageId, type);
    if (!story)
        throw std::logic_error("no story of stage " + std::to_string(stageId) + " type " +
                               std::to_string(type));
    if (!view_) {
        view_ = StoryView::create();
        view_->stepComplete_SN.add(this, &StoryManager::onStepComplete);
    }
    parent.addChild(view_->display());
    stageId_ = stageId;
    type_ = type;
    // The StoryData objects are kept for the manager's lifetime, so a story played before must be
    // rewound.
    story->currentStep = -1;
    const auto first = goStep(stageId, type);
    if (!first) return;
    core::Music::play(first->SoundEffect);
    view_->fillStory(first);
}

std::shared_ptr<const xmldata::Node_story> StoryManager::goStep(std::int32_t stageId, std::int32_t type) {
    StoryData* story = getStroyData(stageId, type);
    if (!story || !story->hasNextStep()) return nullptr;
    story->goNextStep();
    return story->getCurrentStoryNode();
}

void StoryManager::onStepComplete() {
    if (const auto next = goStep(stageId_, type_)) {
        view_->fillStory(next);
        return;
    }
    // Listeners run while the view is still up. One of them may hide it itself, since the call
    // below then does nothing.
    storyComplete_SN.dispatch(stageId_, type_);
    hideStoryView();
}

void StoryManager::forceToStopStory() {
    if (!view_) return;
    storyComplete_SN.dispatch(stageId_, type_);
    hideStoryView();
}

void StoryManager::hideStoryView() {
    // Held to the end of this call: the screen's own tap or skip may land here.
    const std::shared_ptr<StoryView> view = std::exchange(view_, nullptr);
    // view_ is already empty at this point, so a nested or repeated call ends here. Hiding
    // dispatches no storyComplete_SN; callers that want it send it first.
    if (!view) return;
    view->stepComplete_SN.remove(this, &StoryManager::onStepComplete);
    if (auto* parent = view->display()->parent()) parent->removeChild(*view->display());
    view->destory();
}

}  // namespace story
