// State action: opens a story menu under its flag condition, loading its scene when needed.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMCheckAndStoryOpen : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMCheckAndStoryOpen";

    std::string storyName;
    std::string checkFlag;
    std::string storySceneName;

    template <class V>
    void Fields(V& v) {
        v("storyName", storyName);
        v("checkFlag", checkFlag);
        v("storySceneName", storySceneName);
        v("actInExitState", actInExitState);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
