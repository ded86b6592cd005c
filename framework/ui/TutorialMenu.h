// A plain tween menu of the tutorial menu layer; as a tutorial step it does nothing.
#pragma once

#include <string_view>

#include "framework/ui/ITutorialStep.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage {

class TutorialMenu : public MenuWithTween<TutorialMenu>, public ITutorialStep {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialMenu";

    void NextTutorial() override {}
    void BranchTutorial(int /*index*/) override {}
    void OnStart() {}
    void OnEnd() {}
};

}  // namespace QXPackage
