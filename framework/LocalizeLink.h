// Several localised texts joined by linkString (none after the last), on the
// first label present.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace QXPackage {

// Awake finds the labels, and Start makes the first text.
class LocalizeLink : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalizeLink";

    // Looked up in this order; an empty list leaves the label untouched.
    std::vector<std::string> key;
    std::string linkString;
    bool toUpper = false;
    // Filled by Awake from the component's own object only when all three labels are empty.
    engine::Ref<engine::Text> _tm;
    engine::Ref<engine::Text> _lbl;
    engine::Ref<engine::TextMesh> _lbMesh;
    // Set by Start; until then OnEnable does nothing. It is run-time state, so Fields leaves it
    // out.
    bool mStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("linkString", linkString);
        v("toUpper", toUpper);
        v("_tm", _tm);
        v("_lbl", _lbl);
        v("_lbMesh", _lbMesh);
    }

private:
    void DoLocalize();
};

}  // namespace QXPackage
