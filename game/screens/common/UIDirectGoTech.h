// A link into the tech tree: opens the tech menu with its node brought into view.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/data/Tech.h"

namespace QXPackage::Vorlane {

class UIDirectGoTech : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIDirectGoTech";
    std::shared_ptr<Tech> _tech;

    void OnButtonDirectGo();

    template <class V>
    void Fields(V& v) {
        v("_tech", _tech);
    }
};

}  // namespace QXPackage::Vorlane
