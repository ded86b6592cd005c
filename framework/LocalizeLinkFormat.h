// Several localised texts put into one format: key i fills hole "{i}". The
// text goes to the first label present.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class LocalizeLinkFormat : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalizeLinkFormat";

    std::vector<std::string> key;
    std::string format;
    bool toUpper = false;
    // One localised text per key.
    std::vector<std::string> localizeValue;
    engine::Ref<engine::Text> _tm;
    engine::Ref<engine::Text> _lbl;
    engine::Ref<engine::TextMesh> _lbMesh;
    bool mStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("format", format);
        v("toUpper", toUpper);
        v("_tm", _tm);
        v("_lbl", _lbl);
        v("_lbMesh", _lbMesh);
    }

private:
    void DoLocalize();
};

}  // namespace QXPackage
