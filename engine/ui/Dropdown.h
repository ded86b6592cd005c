// A choice among options: a click opens a list of the options below the
// control, over everything else on its canvas, with a blocker behind it that
// closes the list when tapped; choosing an option sets the value, shows it in
// the caption and calls onValueChanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("image", image);
    }
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "engine.Dropdown";
    std::vector<DropdownOption> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 40;
    float itemFontSize = 24;
    Color listColor{0.15f, 0.15f, 0.2f, 1};
    UiEvent<int> onValueChanged;

    int value() const { return _value; }
    void setValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void Show();
    void Hide();
    bool isShown() const { return bool(_list); }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the caption in step with options and value set by code.
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("options", options);
        v("captionText", captionText);
        v("captionImage", captionImage);
        v("itemHeight", itemHeight);
        v("itemFontSize", itemFontSize);
        v("listColor", listColor);
        v("value", _value);
        v("onValueChanged", onValueChanged);
    }

private:
    int _value = 0;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

}  // namespace engine
