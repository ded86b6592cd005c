// A column header of the tech tree: the category's localised name.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class UITechCategory : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UITechCategory";

    std::string _categoryId;
    engine::Ref<engine::Text> _tName;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_categoryId", _categoryId);
        v("_tName", _tName);
    }
};

}  // namespace QXPackage::Vorlane
