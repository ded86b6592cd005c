// A label's text by key, put into formatString ("{0}") when there is one, on
// every label present. With an empty key the label's authored text is the key
// (taken once, so later refreshes still translate it).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class LocalizeFormat : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalizeFormat";

    std::string key;
    std::string formatString;
    engine::Ref<engine::Text> _tm;
    engine::Ref<engine::Text> _lbl;
    engine::Ref<engine::TextMesh> _lbMesh;
    bool mStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLocalize();
    void setValue(const std::string& value);

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("formatString", formatString);
        v("_tm", _tm);
        v("_lbl", _lbl);
        v("_lbMesh", _lbMesh);
    }

private:
    void DoLocalize();
};

}  // namespace QXPackage
