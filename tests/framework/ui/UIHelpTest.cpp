// The help panel's pages: next past the last page stays there or wraps round
// in circular mode, and the next button hides on the last page in both modes.
#include <gtest/gtest.h>

#include <string>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIHelp.h"

namespace fwtest {
namespace {

using namespace QXPackage;

TEST(UIHelpPages, NextAndPrevAtTheEndsInBothModes) {
    FrameworkWorld w;
    for (bool circular : {false, true}) {
        SCOPED_TRACE(circular ? "circular" : "not circular");
        auto* o = engine::SceneObject::Create("help");
        o->SetActive(false);
        auto* help = o->AddComponent<UIHelp>();
        for (int i = 0; i < 3; ++i)
            help->pageTab.objList.emplace_back(
                engine::SceneObject::Create("page" + std::to_string(i), o->transform()));
        help->_btnNext = engine::SceneObject::Create("next", o->transform());
        help->_btnPrev = engine::SceneObject::Create("prev", o->transform());
        help->circularMode = circular;
        o->SetActive(true);
        EXPECT_EQ(help->currentPage, 0);
        EXPECT_FALSE(help->_btnPrev->activeSelf());
        help->OnButtonPrev();
        EXPECT_EQ(help->currentPage, circular ? 2 : 0);
        help->currentPage = 1;
        help->OnButtonNext();
        EXPECT_EQ(help->currentPage, 2);
        EXPECT_FALSE(help->_btnNext->activeSelf());
        EXPECT_TRUE(help->_btnPrev->activeSelf());
        EXPECT_TRUE(help->pageTab.objList[2]->activeSelf());
        EXPECT_FALSE(help->pageTab.objList[1]->activeSelf());
        help->OnButtonNext();
        EXPECT_EQ(help->currentPage, circular ? 0 : 2);
    }
}

}  // namespace
}  // namespace fwtest
