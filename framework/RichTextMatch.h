// Keeps a set of rich-text labels showing the same text as a source label:
// the text is copied when enabled and again whenever the source changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class RichTextMatch : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.RichTextMatch";

    engine::Ref<engine::Text> _srcText;
    std::vector<engine::Ref<engine::Text>> _targetTexts;
    std::string _oldText;

    void DoOnEnable() override;
    void OnUpdate(float, float, float, float) override { Match(); }
    void OnFixedUpdate(float, float, float, float) override { Match(); }
    void OnLateUpdate(float, float, float, float) override { Match(); }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_srcText", _srcText);
        v("_targetTexts", _targetTexts);
    }

private:
    void Match();
    void CopyToTargets();
};

}  // namespace QXPackage
