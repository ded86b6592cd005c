// One page of help shown over the help screen; the back key closes it.
#pragma once

#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class ModalHelp : public MenuWithTween<ModalHelp>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalHelp";

    void OnBackEvent() override;
};

}  // namespace QXPackage::Vorlane
