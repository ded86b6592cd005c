// A story menu that shows the pages of its tab set one after the other; past
// the last page each press sends its end event to the story state machine.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage {

class MenuTutoPage : public MenuWithTween<MenuTutoPage>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuTutoPage";

    TabSelectValue tab;
    std::string endCode = "NEXT";
    int currentIndex = 0;

    void Opening() override;
    void OnBackEvent() override { OnButtonNext(); }
    void OnButtonNext();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuTutoPage>::Fields(v);
        v("tab", tab);
        v("endCode", endCode);
    }
};

}  // namespace QXPackage
