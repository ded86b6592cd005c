// The team-colour picker of the options: one slot per palette colour, a mark
// on the chosen one; choosing changes the user option, closing runs the
// options' refresh and hides the picker.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage::Vorlane {

class UITeamColorSelect : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UITeamColorSelect";

    std::vector<engine::Ref<engine::Image>> _iSlot;
    engine::Ref<engine::RectTransform> _aSelect;
    std::function<void()> _callback;

    void Init(std::function<void()> callback);
    // Each slot's button (on the slot or its parent) chooses that slot's colour.
    void Awake() override;
    void OnEnable() override;
    void UpdateUI();
    void OnButtonSelect(int index);
    void OnButtonClose();

    // The chosen colour, or 0 when the stored one lies outside the palette.
    static int32_t ChosenColor();

    template <class V>
    void Fields(V& v) {
        v("_iSlot", _iSlot);
        v("_aSelect", _aSelect);
    }

private:
    engine::Routine MoveMark();
    void PlaceMark();
};

}  // namespace QXPackage::Vorlane
