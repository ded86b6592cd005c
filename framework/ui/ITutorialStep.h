// A step of a running tutorial, as the tutorial manager drives it. Every step
// is a component (a step object or a tutorial menu).
#pragma once

namespace QXPackage {

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    virtual void NextTutorial() = 0;
    virtual void BranchTutorial(int index) = 0;
};

}  // namespace QXPackage
