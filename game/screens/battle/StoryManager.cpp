/*
 * Drains a queue of stories with a single coroutine. OpenStory appends and starts the coroutine
 * only when none is running. For each entry it checks the flag, opens the menu and then waits
 * frame by frame until the closing menu clears _IsWaitStoryClose.
 */
#include "game/screens/battle/StoryManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Flag.h"
#include "framework/ui/MenuManager.h"
#include "game/screens/battle/MenuStory.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(StoryManager) {
    type.Method("OpenStory", &StoryManager::OpenStory);
    type.Method("TestStory", &StoryManager::TestStory);
}

void StoryManager::OpenStory(const std::string& storyId, const std::string& flagId) {
    _queue.push_back({storyId, flagId});
    // While a story is open, the new entry just waits in the queue; the running loop reaches it
    // later.
    if (!_isRunQueue) StartRoutine(RunQueue());
}

void StoryManager::TestStory() {
    OpenStory("storySample", "");
}

void StoryManager::OnDisable() {
    // The routine stops with the component; a later story starts it again.
    _isRunQueue = false;
}

engine::Routine StoryManager::RunQueue() {
    _isRunQueue = true;
    while (!_queue.empty()) {
        // A copy, since the entry is erased next and OpenStory may grow the queue during the wait.
        StoryQueue entry = _queue.front();
        _queue.erase(_queue.begin());
        // Checked when the story's turn comes, not when it is queued, so a flag set by an earlier
        // story still skips this one. An empty flag never skips.
        if (!entry._flag.empty() && Flag::Instance && Flag::Instance->GetFlag(entry._flag) > 0) continue;
        auto* menus = MenuManager::Instance();
        MenuStory* story = menus ? menus->OpenMenu<MenuStory>(entry._id) : nullptr;
        if (!story) {
            engine::Log::Warningf("StoryManager: no story menu '{}' to open; it is skipped", entry._id);
            _IsWaitStoryClose = false;
            continue;
        }
        _IsWaitStoryClose = true;
        story->_awaitedByQueue = true;
        _currentStoryOpenFrame = int32_t(engine::Time::frameCount());
        while (_IsWaitStoryClose) co_await engine::NextFrame();
    }
    _isRunQueue = false;
}

}  // namespace QXPackage::Vorlane
