/*
 * Pages through the help panel: enabling it returns to page 0, and the buttons move currentPage,
 * bring it back into range and redraw through UpdateUI.
 */
#include "framework/ui/UIHelp.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(UIHelp) {
    type.Method("OnButtonNext", &UIHelp::OnButtonNext);
    type.Method("OnButtonPrev", &UIHelp::OnButtonPrev);
}

void UIHelp::OnEnable() {
    currentPage = 0;
    UpdateUI();
}

void UIHelp::UpdateUI() {
    pageTab.Select(currentPage);
    if (useIndicatorTab) indicatorTab.Select(currentPage);
    if (_btnNext) _btnNext->SetActive(currentPage < pageTab.Length() - 1);
    if (_btnPrev) _btnPrev->SetActive(currentPage > 0);
}

void UIHelp::OnButtonNext() {
    const int last = pageTab.Length() - 1;
    ++currentPage;
    // With 3 pages, next from page 2 wraps to 0 or stays at 2; without pages the result is 0.
    if (currentPage > last) currentPage = circularMode ? 0 : (last < 0 ? 0 : last);
    UpdateUI();
}

void UIHelp::OnButtonPrev() {
    const int last = pageTab.Length() - 1;
    --currentPage;
    if (currentPage < 0) currentPage = circularMode && last >= 0 ? last : 0;
    UpdateUI();
}

}  // namespace QXPackage
