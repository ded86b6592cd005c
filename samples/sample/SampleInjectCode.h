// Sample of the component-injection mark: the authoring tools fill `rigid`
// from the object; `_trans` is its own transform, taken when it is created.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "framework/FieldAttributes.h"

class SampleInjectCode : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "SampleInjectCode";

    // Both carry the injection mark for the tools.
    static inline const QXPackage::InjectComponentAttribute _transInject{};
    static inline const QXPackage::InjectComponentAttribute rigidInject{};

    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Rigidbody> rigid;

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("rigid", rigid);
    }
};
