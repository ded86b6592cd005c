/*
 * Asks TutorialManager to start the tutorial named in _tutoName, and does nothing while another is
 * running.
 */
#include "game/screens/battle/TestTuto.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TestTuto) {
    type.Method("TestTutoOpen", &TestTuto::TestTutoOpen);
}

void TestTuto::TestTutoOpen() {
    if (TutorialManager::IsInTutorial()) return;
    TutorialManager::Instance()->CheckAndStartTutorial(_tutoName);
}

}  // namespace QXPackage::Vorlane
