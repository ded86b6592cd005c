// Asks the sky registry for this scene's sky when the scene starts.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/resources/AssetReference.h"

namespace QXPackage::Vorlane {

class LoadSkyBox : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LoadSkyBox";

    engine::AssetReference _sky;

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_sky", _sky);
    }
};

}  // namespace QXPackage::Vorlane
