// The tech detail modal that every learn goes through: one tech with its
// effects and its state (learned; learnable with its cost and the learn button;
// locked with the prerequisites still missing). It keeps a stack of techs and
// their learn callbacks, so that the player can step into a missing
// prerequisite, learn it and come back. The stacks are emptied whenever the
// modal closes, whichever way it closes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class Tech;
class UITechEffect;
class UITechSlot;

class ModalTechInfo : public MenuWithTween<ModalTechInfo>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalTechInfo";
    using LearnCallback = std::function<void(std::shared_ptr<Tech>, bool)>;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Text> _tCost;
    std::vector<engine::Ref<UITechEffect>> _uiEffect;
    std::vector<engine::Ref<UITechSlot>> _prevTechSlot;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::SceneObject> _oPrevTech;
    engine::Ref<engine::SceneObject> _oDevelopped;
    // 0 learned, 1 locked, 2 learnable (with the learn button).
    TabSelectValue _state;
    std::vector<float> _pos;

    std::vector<std::shared_ptr<Tech>> _techStack;
    std::vector<LearnCallback> _callbackStack;

    std::shared_ptr<Tech> _currentTech() const { return _techStack.empty() ? nullptr : _techStack[0]; }
    LearnCallback _currentCallback() const { return _callbackStack.empty() ? nullptr : _callbackStack[0]; }

    void Init(const std::string& id, LearnCallback callback);
    void OnEnable() override;
    void OnDisable() override;
    void Closing() override;
    void UpdateUI();
    void DisablePrevTech();
    void DisplayPrevLearnTech();
    void OnButtonLearn();
    void CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm);
    void OnButtonPrevTech(int index);
    // The button form: the prerequisite's index as text.
    void OnButtonPrevTechText(const std::string& index);
    void OnBackEvent() override;

    // Opens the modal on the modal panel with the tech and its learn callback;
    // null (and a log line) when there is no menu service or no template.
    static ModalTechInfo* OpenFor(const std::string& techId, LearnCallback callback);
    // A command slot's learn: buys the tech for the player and tells of it.
    static bool LearnFromOffer(std::shared_ptr<Tech> tech, bool confirm);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalTechInfo>::Fields(v);
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tDesc", _tDesc);
        v("_tCost", _tCost);
        v("_uiEffect", _uiEffect);
        v("_prevTechSlot", _prevTechSlot);
        v("_scrollRect", _scrollRect);
        v("_oPrevTech", _oPrevTech);
        v("_oDevelopped", _oDevelopped);
        v("_state", _state);
        v("_pos", _pos);
    }

private:
    void PopAndShowNext();
    void CloseSelf();
};

}  // namespace QXPackage::Vorlane
