// Queues story dialogues and opens them one at a time through the menu
// service, skipping those whose saved flag is already set. A story that cannot
// be opened (no template of that name) is logged and skipped, so the queue
// never waits for a menu that is not there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class StoryManager : public Singleton<StoryManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.StoryManager";

    struct StoryQueue {
        std::string _id;
        std::string _flag;
    };

    std::vector<StoryQueue> _queue;
    // A story menu is open; the story menus clear it when they close.
    static inline bool _IsWaitStoryClose = false;
    bool _isRunQueue = false;
    int32_t _currentStoryOpenFrame = 0;

    void OpenStory(const std::string& storyId, const std::string& flagId);
    void TestStory();
    void OnDisable() override;

    template <class V>
    void Fields(V&) {}

private:
    engine::Routine RunQueue();
};

}  // namespace QXPackage::Vorlane
