// The main screen's exit question: quit the game, or the back key (and "no")
// closes the question and the player stays.
#pragma once

#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class ModalExitInMain : public MenuWithTween<ModalExitInMain>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalExitInMain";

    void OnBackEvent() override;
    void OnButtonExitGame();
};

}  // namespace QXPackage::Vorlane
