// The standard message dialog (menu "modalNormal"). Declared with the set-up the
// game's notices call; the dialog itself comes with the menu framework.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/ModalContents.h"

namespace QXPackage {

class ModalNormal : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ModalNormal";

    // Shows the title, message and captions of the contents.
    void Init(const ModalContents& modalContents) { _contents = modalContents; }
    const ModalContents& contents() const { return _contents; }

private:
    ModalContents _contents;
};

}  // namespace QXPackage
