// An ordinal number ("1st", "2nd", ...) in the current language, on the first
// label present.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class LocalizeOrdinal : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalizeOrdinal";

    int num = 0;
    bool toUpper = false;
    engine::Ref<engine::Text> _tm;
    engine::Ref<engine::Text> _lbl;
    engine::Ref<engine::TextMesh> _lbMesh;
    bool mStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLocalize();
    // Shows a finished text; an empty one is ignored.
    void setValue(const std::string& value);

    template <class V>
    void Fields(V& v) {
        v("num", num);
        v("toUpper", toUpper);
        v("_tm", _tm);
        v("_lbl", _lbl);
        v("_lbMesh", _lbMesh);
    }

private:
    void ShowOrdinal();
};

}  // namespace QXPackage
