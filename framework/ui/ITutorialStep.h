// A step of a running tutorial, as the tutorial manager drives it.
#pragma once

namespace QXPackage {

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    virtual void NextTutorial() = 0;
    virtual void BranchTutorial(int index) = 0;
};

}  // namespace QXPackage
