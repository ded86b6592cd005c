// The badge that leads to the package page: how many packages still hold a
// design the player does not own (each package once), plus one when any of
// the listed modules is not owned; hidden at 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class UIBadgePackage : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIBadgePackage";

    struct PackageIDs {
        static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIBadgePackage.PackageIDs";
        std::vector<std::string> _itemIds;
        template <class V>
        void Fields(V& v) {
            v("_itemIds", _itemIds);
        }
    };

    engine::Ref<engine::Text> _tCount;
    engine::Ref<engine::SceneObject> _oBadge;
    std::vector<PackageIDs> _packages;
    PackageIDs _modules;

    int Count() const;
    void OnEnable() override;
    // Opens the shop on the package page.
    void OnButtonGo();

    template <class V>
    void Fields(V& v) {
        v("_tCount", _tCount);
        v("_oBadge", _oBadge);
        v("_packages", _packages);
        v("_modules", _modules);
    }
};

}  // namespace QXPackage::Vorlane
