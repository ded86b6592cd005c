// The sample's message dialog: the base dialog's buttons and callbacks, with
// the message and the three captions shown in its labels.
#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "framework/ui/MenuModal.h"

class SampleModalMenu : public QXPackage::MenuModal<SampleModalMenu> {
public:
    static constexpr std::string_view ClassName = "SampleModalMenu";
    // The name of its template under Menu/.
    static constexpr std::string_view MenuName = "SampleModalMenu";

    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> yesText;
    engine::Ref<engine::Text> noText;
    engine::Ref<engine::Text> subText;

    void Init(const QXPackage::ModalContents& contents) override;

    template <class V>
    void Fields(V& v) {
        QXPackage::MenuModal<SampleModalMenu>::Fields(v);
        v("messageText", messageText);
        v("yesText", yesText);
        v("noText", noText);
        v("subText", subText);
    }
};
