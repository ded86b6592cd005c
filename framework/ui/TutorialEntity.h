// The root of a tutorial template ("Tutorial/<name>"): its state machine, the
// scene it needs, and the temporary flags it raises at start. The running copy
// lives under the scene object "[TutorialObject]", which a scene change removes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Fsm;
class SceneObject;
class Transform;
}  // namespace engine

namespace QXPackage {

class TutorialEntity : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialEntity";

    engine::Ref<engine::Fsm> fsm;
    std::string tutorialSceneName;
    bool completeFlagAtStart = false;
    std::vector<std::string> instanceFlags;

    static inline engine::Ref<engine::Fsm> currentFsm;
    static inline engine::Ref<engine::SceneObject> tutorialAnchor;

    // Copies the template "Tutorial/<name>" under the anchor; none without a template.
    static TutorialEntity* StartTutorial(const std::string& tutorialName);
    // Destroys the running copy.
    static void EndTutorial();

    TutorialEntity* InstaceTutorialObj(engine::Transform* parent) const;
    void PresetInstanceFlag() const;
    engine::Fsm* Machine() const;

    template <class V>
    void Fields(V& v) {
        v("fsm", fsm);
        v("tutorialSceneName", tutorialSceneName);
        v("completeFlagAtStart", completeFlagAtStart);
        v("instanceFlags", instanceFlags);
    }
};

}  // namespace QXPackage
