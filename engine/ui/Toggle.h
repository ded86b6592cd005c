// An on/off control: a click flips it, shows its graphic while on and calls
// onValueChanged with the new state.
#pragma once

#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "engine.Toggle";
    Ref<Image> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("isOn", _isOn);
        v("graphic", graphic);
        v("onValueChanged", onValueChanged);
    }

private:
    void ShowGraphic();
    bool _isOn = true;
};

}  // namespace engine
