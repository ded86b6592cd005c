/*
 * Starts a tutorial by copying its template under a shared anchor object and keeping the copy's
 * state machine in the static currentFsm. EndTutorial destroys the object of that machine, so it
 * acts on the copy started last. TutorialManager makes both calls and holds on to the returned
 * entity.
 */
#include "framework/ui/TutorialEntity.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/Utility.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(TutorialEntity) {}

TutorialEntity* TutorialEntity::StartTutorial(const std::string& tutorialName) {
    // Made again when a scene change has removed the earlier anchor.
    if (!tutorialAnchor) tutorialAnchor = engine::SceneObject::Create("[TutorialObject]");
    const std::string path = "Tutorial/" + tutorialName;
    engine::SceneObject* original =
        engine::Resources::Exists(path) ? engine::Resources::LoadTemplate(path) : nullptr;
    TutorialEntity* entity = original ? original->GetComponent<TutorialEntity>() : nullptr;
    if (!entity) {
        engine::Log::Warningf("TutorialEntity: no tutorial template '{}'", path);
        return nullptr;
    }
    // The copy below is made without waiting for this load to finish.
    if (!entity->tutorialSceneName.empty() && !Utility::IsSceneLoaded(entity->tutorialSceneName))
        engine::SceneManager::LoadSceneAsync(entity->tutorialSceneName, engine::LoadSceneMode::Additive);
    TutorialEntity* copy = entity->InstaceTutorialObj(tutorialAnchor->transform());
    currentFsm = copy ? copy->Machine() : nullptr;
    return copy;
}

void TutorialEntity::EndTutorial() {
    if (engine::Fsm* machine = currentFsm.get()) engine::Destroy(machine->sceneObject());
    currentFsm = nullptr;
}

TutorialEntity* TutorialEntity::InstaceTutorialObj(engine::Transform* parent) const {
    engine::SceneObject* source = sceneObject();
    if (engine::Fsm* machine = Machine()) source = machine->sceneObject();
    engine::SceneObject* copy = engine::Instantiate(source, parent);
    if (!copy) return nullptr;
    // The manager reads this name back as the tutorial's name and as its completion flag, so it
    // must stay equal to the template's.
    copy->setName(sceneObject()->name());
    return copy->GetComponent<TutorialEntity>();
}

void TutorialEntity::PresetInstanceFlag() const {
    TutorialManager* manager = TutorialManager::Instance();
    // The manager drops flags while no tutorial is running, so it must already hold the new copy
    // when this is called.
    for (const auto& name : instanceFlags) manager->SetFlag(name, 1);
}

engine::Fsm* TutorialEntity::Machine() const {
    if (fsm) return fsm.get();
    return GetComponent<engine::Fsm>();
}

}  // namespace QXPackage
