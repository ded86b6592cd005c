// A label whose localised text is the format and argString its one argument
// ("{0}"); the text goes to the rich-text label and the UI text. With an empty
// key the label's authored text is the key.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class LocalizeFormatInverse : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalizeFormatInverse";

    std::string key;
    std::string argString;
    engine::Ref<engine::Text> _tm;
    engine::Ref<engine::Text> _lbl;
    bool mStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLocalize();
    void setValue(const std::string& value);

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("argString", argString);
        v("_tm", _tm);
        v("_lbl", _lbl);
    }

private:
    void DoLocalize();
};

}  // namespace QXPackage
