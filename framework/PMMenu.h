// State action: opens or closes menus by name, opens a set of menus as a
// package (closing the open menus it replaces), or closes or silences every
// pooled menu. The navigation depth decides the tween direction of a package:
// going deeper closes the old menus reversed and opens the new ones forward,
// going back closes forward and opens reversed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonFields.h"
#include "framework/PMOnceAction.h"

namespace QXPackage {

class MenuManager;

class PMMenu : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMMenu";
    enum class ActionType : int { Open = 0, Close = 1, Package = 10, CloseAll = 20, DisableAll = 21 };

    int depth = 0;
    ActionType actionType = ActionType::Open;
    bool panelSplitPackage = true;
    std::vector<std::string> objNames;
    // The depth of the last run.
    static inline int lastDepth = 0;

    // The open menus a package closes: open names (oldest first, once each) not
    // in objNames, and with panelSplitPackage only those on a panel of objNames.
    std::vector<std::string> PackageCloseList(const MenuManager& menus) const;

    template <class V>
    void Fields(V& v) {
        v("depth", depth);
        v("actInExitState", actInExitState);
        v("actionType", actionType);
        v("panelSplitPackage", panelSplitPackage);
        v("objNames", objNames);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage

template <>
struct engine::EnumNames<QXPackage::PMMenu::ActionType> {
    static constexpr std::array<std::pair<std::string_view, QXPackage::PMMenu::ActionType>, 5> entries{
        {{"Open", QXPackage::PMMenu::ActionType::Open},
         {"Close", QXPackage::PMMenu::ActionType::Close},
         {"Package", QXPackage::PMMenu::ActionType::Package},
         {"CloseAll", QXPackage::PMMenu::ActionType::CloseAll},
         {"DisableAll", QXPackage::PMMenu::ActionType::DisableAll}}};
};
