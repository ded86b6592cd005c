/*
 * Offers a tech for learning and lets the player step into its missing prerequisites. Two parallel
 * stacks, newest entry first, hold the techs and the callback for each; Init pushes a pair and
 * PopAndShowNext removes one, showing the tech below or closing when none is left. OnButtonLearn
 * runs the callback for the current tech, and that callback does the buying. Both stacks must
 * change together, or a tech would be answered by another's callback.
 */
#include "game/screens/battle/ModalTechInfo.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/data/EnumText.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/screens/battle/TechUi.h"
#include "game/screens/battle/UITechEffect.h"
#include "game/screens/battle/UITechSlot.h"
#include "game/screens/frontend/ToasterList.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalTechInfo) {
    type.BaseType<Menu>();
    type.Method("OnButtonLearn", &ModalTechInfo::OnButtonLearn);
    // The scene-side name is bound to the text version, so a caller by name passes the index as a
    // string.
    type.Method("OnButtonPrevTech", &ModalTechInfo::OnButtonPrevTechText);
    type.Method("OnBackEvent", &ModalTechInfo::OnBackEvent);
}

ModalTechInfo* ModalTechInfo::OpenFor(const std::string& techId, LearnCallback callback) {
    auto* menus = MenuManager::Instance();
    if (!menus) {
        engine::Log::Warning("ModalTechInfo: no menu service; the tech offer is not shown");
        return nullptr;
    }
    menus->ChangeMainPanelToModal();
    auto* modal = menus->OpenMenu<ModalTechInfo>("ModalTechInfo");
    // The panel is switched back before the result is checked, so a missing template does not
    // leave later menus opening on the modal panel.
    menus->ChangeToPrevUsedPanel();
    if (!modal) {
        engine::Log::Error("ModalTechInfo: the menu template 'ModalTechInfo' is missing");
        return nullptr;
    }
    modal->Init(techId, std::move(callback));
    return modal;
}

// Returns true just when the purchase went through. It plays no sound, as OnButtonLearn does that
// after the callback.
bool ModalTechInfo::LearnFromOffer(std::shared_ptr<Tech> tech, bool confirm) {
    (void)confirm;
    auto user = UserData::Instance;
    if (!tech || !user) return false;
    engine::Log::Info("leard tech " + tech->id);
    if (!user->BuyTech(tech->_type, 0)) return false;
    if (auto* list = ToasterList::Instance())
        list->AddMessage(tech->_icon, CompositeFormat::Apply(Localization::Get("learnTech"), {tech->Name()}));
    return true;
}

void ModalTechInfo::Init(const std::string& id, LearnCallback callback) {
    auto tech = Tech::GetTech(id);
    if (!tech) {
        engine::Log::Warningf("ModalTechInfo: no tech '{}'", id);
        // An unknown prerequisite leaves the tech below it on screen; with nothing below, an empty
        // modal closes.
        if (_techStack.empty()) CloseSelf();
        return;
    }
    _callbackStack.insert(_callbackStack.begin(), std::move(callback));
    _techStack.insert(_techStack.begin(), tech);
    UpdateUI();
}

void ModalTechInfo::OnEnable() {
    if (_oDevelopped) _oDevelopped->SetActive(false);
}

void ModalTechInfo::OnDisable() {
    _techStack.clear();
    _callbackStack.clear();
}

void ModalTechInfo::Closing() {
    // Whatever closes the modal (the back key, a learn, the menu service or the
    // scene graph), the next opening starts on its own tech alone.
    _techStack.clear();
    _callbackStack.clear();
    MenuWithTween<ModalTechInfo>::Closing();
}

void ModalTechInfo::UpdateUI() {
    auto tech = _currentTech();
    if (!tech) return;
    if (_icon) {
        _icon->sprite = tech->_icon;
        _icon->setEnabled(_icon->sprite != nullptr);
    }
    if (_tName) _tName->SetText(tech->Name());
    if (_tDesc) _tDesc->SetText(tech->Desc());
    if (_state.Length() > 0) {
        // Learned is tested before learnable, and a tech that is neither is shown as locked
        // together with its missing prerequisites. The tabs are 0, 2 and 1 in that order.
        if (Tech::IsLearned(tech->id, 0)) {
            DisablePrevTech();
            _state.Select(0);
            if (_oPrevTech) _oPrevTech->SetActive(false);
        } else if (Tech::IsLearnable(tech->id, 0)) {
            if (_oPrevTech) _oPrevTech->SetActive(false);
            DisablePrevTech();
            _state.Select(2);
            if (_tCost) _tCost->SetText(tech->CostString(techui::PlayerPlanetCount(), 0));
        } else {
            if (_oPrevTech) _oPrevTech->SetActive(true);
            DisplayPrevLearnTech();
            _state.Select(1);
        }
    }
    size_t effects = tech->_effect.size();
    for (size_t i = 0; i < _uiEffect.size(); ++i) {
        UITechEffect* row = _uiEffect[i].get();
        if (!row) continue;
        // Rows are reused from tech to tech, so the surplus ones are switched off. Effects beyond
        // the number of rows are not shown.
        row->sceneObject()->SetActive(i < effects);
        if (i < effects) row->Init(tech->_effect[i]);
    }
    if (_scrollRect && _scrollRect->content) {
        // 250 for each effect plus 200: three effects give 950. The position is reset as well, so
        // a new tech does not open at the last one's scroll offset.
        _scrollRect->content->sizeDelta.y = float(effects) * 250.0f + 200.0f;
        _scrollRect->content->anchoredPosition = {0, 0};
    }
}

void ModalTechInfo::DisablePrevTech() {
    for (auto& node : _prevTechSlot)
        if (node) node->sceneObject()->SetActive(false);
}

void ModalTechInfo::DisplayPrevLearnTech() {
    auto tech = _currentTech();
    size_t used = 0;
    if (tech) {
        size_t n = tech->_prevLink.size();
        // Fills the slots without gaps by skipping learned prerequisites, while the height comes
        // from the place in _prevLink counted from its end. With three links and the first
        // learned, link 1 takes slot 0 at _pos[1] and link 2 takes slot 1 at _pos[0].
        for (size_t k = 0; k < n && used < _prevTechSlot.size(); ++k) {
            TechType prev = tech->_prevLink[k];
            if (Tech::IsLearned(prev, 0)) continue;
            UITechSlot* node = _prevTechSlot[used++].get();
            if (!node) continue;
            node->Init(prev);
            node->sceneObject()->SetActive(true);
            size_t at = n - 1 - k;
            if (at < _pos.size())
                if (auto* rt = node->GetComponent<engine::RectTransform>()) rt->anchoredPosition.y = _pos[at];
        }
    }
    for (size_t i = used; i < _prevTechSlot.size(); ++i)
        if (_prevTechSlot[i]) _prevTechSlot[i]->sceneObject()->SetActive(false);
}

void ModalTechInfo::OnButtonLearn() {
    auto tech = _currentTech();
    auto user = UserData::Instance;
    if (!tech || !user) return;
    // Asked before the callback runs, since buying the tech there can change the answer.
    bool affordable = user->IsExistProdPointForTechLearn(tech->_type, 0);
    engine::Log::Infof("{0} -> {1}", EnumText(tech->_type), affordable);
    if (auto callback = _currentCallback()) callback(tech, true);
    // The callback has been told either way; short of points, the modal stays on this tech.
    if (!affordable) return;
    if (_oDevelopped) {
        _oDevelopped->SetActive(false);
        _oDevelopped->SetActive(true);
    }
    Audio::PlayOneShot("develop");
    // After a prerequisite this returns to the tech that needed it, and UpdateUI checks its state
    // afresh, so it may now be learnable.
    PopAndShowNext();
}

void ModalTechInfo::CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm) {
    if (!tech) return;
    (void)confirm;
    auto user = UserData::Instance;
    if (!user || !user->BuyTech(tech->_type, 0)) return;
    Audio::PlayOneShot("develop");
    engine::Log::Info("leard tech " + tech->id);
    if (auto* list = ToasterList::Instance())
        list->AddMessage(tech->_icon, CompositeFormat::Apply(Localization::Get("learnTech"), {tech->Name()}));
}

void ModalTechInfo::OnButtonPrevTech(int index) {
    auto tech = _currentTech();
    // The index counts the entries of _prevLink, learned ones included.
    if (!tech || index < 0 || size_t(index) >= tech->_prevLink.size()) {
        engine::Log::Warningf("ModalTechInfo: no prerequisite {}", index);
        return;
    }
    engine::Ref<ModalTechInfo> self(this);
    Init(Tech::GetTypeToID(tech->_prevLink[size_t(index)]), [self](std::shared_ptr<Tech> t, bool confirm) {
        if (self) self->CallbackTechLearn(std::move(t), confirm);
    });
    // The modal is already open at this point, so the opening step is called by hand for the new
    // content.
    Opening();
}

void ModalTechInfo::OnButtonPrevTechText(const std::string& index) {
    // Text that is not a number leaves -1, which OnButtonPrevTech refuses with a warning.
    int value = -1;
    std::from_chars(index.data(), index.data() + index.size(), value);
    OnButtonPrevTech(value);
}

void ModalTechInfo::OnBackEvent() {
    PopAndShowNext();
}

void ModalTechInfo::PopAndShowNext() {
    // Opening A and then its prerequisite B gives the stack B, A: the first back shows A again and
    // the second closes the modal.
    if (!_techStack.empty()) _techStack.erase(_techStack.begin());
    if (!_callbackStack.empty()) _callbackStack.erase(_callbackStack.begin());
    if (_techStack.empty()) {
        CloseSelf();
        return;
    }
    UpdateUI();
    Opening();
}

void ModalTechInfo::CloseSelf() {
    if (auto* menus = MenuManager::Instance())
        menus->CloseMenu<ModalTechInfo>(sceneObject());
    else
        Close();
}

}  // namespace QXPackage::Vorlane
