// An environment cell kind (id "env_{type}"): asteroid field, gas cloud, ice field, comet.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class EnvModel : public ModelList<EnvModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.EnvModel";

    std::string _explanation;
    GridType _type = GridType::None;
    std::string _template;  // resource path of the object template
    std::shared_ptr<engine::Sprite> _icon;

    static std::string MakeId(GridType type);
    static std::shared_ptr<EnvModel> GetEnv(GridType type);
    std::string GetName() const;
    std::string GetDesc() const;
    void SettingID();

    template <class V>
    void Fields(V& v) {
        ModelList<EnvModel>::Fields(v);
        v("_explanation", _explanation);
        v("_type", _type);
        v("_template", _template);
        v("_icon", _icon);
    }
};

}  // namespace QXPackage::Vorlane
