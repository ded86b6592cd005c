// The badge that leads to the rewarded-ad page: the number of ad gems left
// today, hidden when none is left.
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class UIBadgeRewardAds : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIBadgeRewardAds";

    engine::Ref<engine::Text> _tCount;
    engine::Ref<engine::SceneObject> _oBadge;

    void OnEnable() override;
    // Opens the shop on the rewarded-ad page.
    void OnButtonGo();

    template <class V>
    void Fields(V& v) {
        v("_tCount", _tCount);
        v("_oBadge", _oBadge);
    }
};

}  // namespace QXPackage::Vorlane
