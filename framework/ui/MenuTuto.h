// A story menu that shows its localised texts one after the other; past the
// last one each press sends its end event to the story state machine (and,
// with endAndClose, closes the menu).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace engine {
class Text;
}

namespace QXPackage {

class MenuTuto : public MenuWithTween<MenuTuto>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuTuto";

    engine::Ref<engine::Text> tipText;
    std::vector<std::string> contentsCode;
    std::string endCode = "NEXT";
    bool endAndClose = false;
    int currentIndex = 0;

    void Opening() override;
    void OnBackEvent() override { OnButtonNext(); }
    void OnButtonNext();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuTuto>::Fields(v);
        v("tipText", tipText);
        v("contentsCode", contentsCode);
        v("endCode", endCode);
        v("endAndClose", endAndClose);
    }

private:
    void ShowText();
};

}  // namespace QXPackage
