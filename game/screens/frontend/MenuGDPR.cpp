/*
 * Fills the consent notice with fixed English texts when it is enabled and turns the player's
 * answer into a stored preference. Both answers write the same key, 1 or 0, before they hide the
 * notice or quit the application.
 */
#include "game/screens/frontend/MenuGDPR.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Prefs.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuGDPR) {
    type.Method("ButtonAct_Agree", &MenuGDPR::ButtonAct_Agree);
    type.Method("ButtonAct_Disargee", &MenuGDPR::ButtonAct_Disargee);
    type.Method("ButtonAct_More", &MenuGDPR::ButtonAct_More);
}

// The texts are set again on each enable; a label that is not assigned is skipped.
void MenuGDPR::OnEnable() {
    if (_title) _title->SetText("Privacy policy(GDPR)");
    if (_message)
        _message->SetText(
            "Your agreement is required about Service terms and privacy policy to use this app.");
    if (_tYes) _tYes->SetText("I read & agree");
    if (_tNo) _tNo->SetText("I disagree");
}

void MenuGDPR::ButtonAct_Agree() {
    engine::Prefs::SetInt(PrefKey, 1);
    if (sceneObject()) sceneObject()->SetActive(false);
}

void MenuGDPR::ButtonAct_Disargee() {
    engine::Prefs::SetInt(PrefKey, 0);
    engine::Application::Quit();
}

void MenuGDPR::ButtonAct_More() {
    engine::Application::OpenURL(_privacyPolicyUrl);
}

}  // namespace QXPackage::Vorlane
