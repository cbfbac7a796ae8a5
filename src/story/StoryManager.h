// The story player: the story table grouped by stage and type once, whether
// a stage's story is due (the server has not yet recorded the stage's
// stories as seen), and the one story playing on its screen, with the signal
// that it ended by its last line or by the skip button.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "runtime/Signal.h"

namespace rt {
class DisplayObjectContainer;
}
namespace xmldata {
struct Node_story;
}

namespace story {

class StoryData;
class StoryView;

class StoryManager {
public:
    static constexpr std::int32_t Type_Start = 1;
    static constexpr std::int32_t Type_End = 2;

    // The player, made on first use; making it groups the story table.
    static StoryManager& instance();
    // Drops the player (and a story screen still up), so the next use groups
    // the table again: the state of a fresh process, for tests.
    static void resetInstance();

    StoryManager();
    ~StoryManager();
    StoryManager(const StoryManager&) = delete;
    StoryManager& operator=(const StoryManager&) = delete;

    // True when the store's `extrdata.copy` (0 without one) is below the
    // stage id and the stage has a story of that type.
    bool isNeedStartStory(std::int32_t stageId, std::int32_t type) const;
    // The story of key stage id x 10 + type, or null.
    StoryData* getStroyData(std::int32_t stageId, std::int32_t type) const;
    // Plays the story from its first line on the parent, switching the music
    // to the first line's key. Throws std::logic_error when the stage has no
    // story of that type.
    void startStory(std::int32_t stageId, std::int32_t type, rt::DisplayObjectContainer& parent);
    // Ends the story at once: storyComplete_SN, then the screen goes.
    void forceToStopStory();
    // Takes the story screen off its parent and destroys it.
    void hideStoryView();
    // Moves the story's cursor on and returns the new line, or null at the end.
    std::shared_ptr<const xmldata::Node_story> goStep(std::int32_t stageId, std::int32_t type);

    // The screen of the story playing, or null.
    const std::shared_ptr<StoryView>& view() const { return view_; }
    std::int32_t stageId() const { return stageId_; }
    std::int32_t type() const { return type_; }

    // (stage id, type) when a story ends, by its last line or by the skip;
    // fired before the screen goes.
    rt::Signal<std::int32_t, std::int32_t> storyComplete_SN;

private:
    void onStepComplete();

    std::map<std::int64_t, std::unique_ptr<StoryData>> stories_;
    std::shared_ptr<StoryView> view_;
    std::int32_t stageId_ = 0;
    std::int32_t type_ = 0;
};

}  // namespace story
