/*
 * Switches between named camera set-ups by turning their virtual camera objects on or off and
 * copying the chosen set-up's layer mask to the one shared camera. Enabling the object selects the
 * first entry. The static methods, reflected by name, select a fixed id through the singleton and
 * do nothing while there is no instance.
 */
#include "game/units/MainUICamControl.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void MainUICamControl::OnEnable() {
    if (!_camEntity.empty()) SoloCam(_camEntity.front()._id);
}

void MainUICamControl::SoloCam(const std::string& id) {
    for (auto& e : _camEntity) {
        bool on = e._id == id;
        if (e._virtualCam) e._virtualCam->SetActive(on);
        // With duplicate ids each match is switched on, and the mask of the last one stays.
        if (on && _camera) _camera->cullingMask = e._layerMask;
    }
}

void MainUICamControl::ActiveCam(const std::string& id) {
    for (auto& e : _camEntity) {
        if (e._id != id) continue;
        if (e._virtualCam) e._virtualCam->SetActive(true);
        if (_camera) _camera->cullingMask = e._layerMask;
    }
}

void MainUICamControl::ActiveCustomizeCam() {
    if (auto* c = Instance()) c->SoloCam("customShip");
}
void MainUICamControl::ActiveMainCam() {
    if (auto* c = Instance()) c->SoloCam("main");
}
void MainUICamControl::ActiveCampaignCam() {
    if (auto* c = Instance()) c->SoloCam("campaign");
}
void MainUICamControl::ActiveStageCam() {
    if (auto* c = Instance()) c->SoloCam("stage");
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::MainUICamControl) {
    using T = QXPackage::Vorlane::MainUICamControl;
    type.StaticMethod("ActiveCustomizeCam", &T::ActiveCustomizeCam);
    type.StaticMethod("ActiveMainCam", &T::ActiveMainCam);
    type.StaticMethod("ActiveCampaignCam", &T::ActiveCampaignCam);
    type.StaticMethod("ActiveStageCam", &T::ActiveStageCam);
}
