// The front end's camera set-ups ("customShip", "main", "campaign", "stage"):
// one is shown at a time and gives the UI scene camera its culling mask.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class MainUICamControl : public Singleton<MainUICamControl> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MainUICamControl";

    struct CamEntity {
        static constexpr std::string_view ClassName = "QXPackage.Vorlane.MainUICamControl.CamEntity";
        std::string _id;
        engine::Ref<engine::SceneObject> _virtualCam;
        int _layerMask = -1;
        template <class V>
        void Fields(V& v) {
            v("_id", _id);
            v("_virtualCam", _virtualCam);
            v("_layerMask", _layerMask);
        }
    };

    engine::Ref<engine::Camera> _camera;
    std::vector<CamEntity> _camEntity;

    void OnEnable() override;
    // Shows exactly the set-up of that id (none for an unknown id, the mask then kept).
    void SoloCam(const std::string& id);
    // Shows the set-ups of that id, leaving the others as they are.
    void ActiveCam(const std::string& id);
    static void ActiveCustomizeCam();
    static void ActiveMainCam();
    static void ActiveCampaignCam();
    static void ActiveStageCam();

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_camEntity", _camEntity);
    }
};

}  // namespace QXPackage::Vorlane
