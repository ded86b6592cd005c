/*
 * Fills a reusable build-menu slot and handles its tap. Init stores the building and cell, draws
 * the slot and subscribes once to tech changes; OnTechChange redraws it for team 0 until OnDisable
 * unsubscribes. A tap on a learned building pays first and then builds, while an unlearned one
 * opens the tech offer, whose answer comes back through CallbackTechLearn.
 */
#include "game/screens/battle/UISlotBuild.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/CompositeFormat.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/Pref.h"
#include "framework/ui/ToasterMessage.h"
#include "framework/ui/TutorialManager.h"
#include "game/data/BuildingModel.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlayerScores.h"
#include "game/data/PrefGame.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/screens/battle/MenuInGameMakeList.h"
#include "game/screens/battle/MenuTech.h"
#include "game/screens/battle/ModalTechInfo.h"
#include "game/screens/frontend/ToasterList.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UISlotBuild) {
    type.Method("ButtonAct_Select", &UISlotBuild::ButtonAct_Select);
    type.Method("CallbackLearnTech", &UISlotBuild::CallbackLearnTech);
}

namespace {

using TechListener = QXListener<int32_t, TechType>;

}  // namespace

// The gas part appears only for a positive amount: 5 and 2 give both parts, 5 and 0 give the
// experience part alone.
std::string UISlotBuild::EarnText(int32_t addExp, int32_t addAdvResource) {
    std::string text = fmt::format("<sprite name=exp>+{}", addExp);
    if (addAdvResource > 0) text += fmt::format(",  <sprite name=gas>+{}", addAdvResource);
    return text;
}

void UISlotBuild::Init(MenuInGameMakeList* parent, BuildingType type, Point pos) {
    sceneObject()->SetActive(true);
    _parent = parent;
    _model = BuildingModel::GetBuilding(type);
    _position = pos;
    if (!_model) engine::Log::Warningf("UISlotBuild: no building row for {}", int(type));
    UpdateUI();
    // Init may run again while the slot is live, and the flag keeps it from subscribing twice. It
    // is set only once play data was found, so a later Init tries again if there was none.
    if (!_isInited) {
        auto user = UserData::Instance;
        _game = user ? user->GetPlayData() : nullptr;
        if (_game) {
            _game->_onTechChange += TechListener(this, &UISlotBuild::OnTechChange);
            _isInited = true;
        }
    }
}

// Unsubscribes from the play data kept at Init rather than asking UserData again, so the listener
// leaves the object it was added to. Clearing the flag lets the next Init subscribe anew.
void UISlotBuild::OnDisable() {
    if (!_isInited) return;
    _isInited = false;
    if (_game) _game->_onTechChange -= TechListener(this, &UISlotBuild::OnTechChange);
    _game = nullptr;
}

void UISlotBuild::Hide() {
    sceneObject()->SetActive(false);
}

void UISlotBuild::OnTechChange(int32_t teamId, TechType type) {
    (void)type;
    // Team 0 is the side whose techs UpdateUI checks, so changes of other teams cannot alter this
    // slot.
    if (teamId == 0) UpdateUI();
}

void UISlotBuild::UpdateUI() {
    if (!_model) return;
    auto user = UserData::Instance;
    bool learned = user && user->IsLearned(_model->_techType, 0);
    if (_oLock) _oLock->SetActive(!learned);
    for (auto& shiny : _uiShiny)
        if (shiny) shiny->setEnabled(learned);
    auto tuning = Pref<PrefGame>::Instance();
    if (_iIcon) {
        // A learned building needs no override material; a locked one gets the greyscale material,
        // or none when the tuning is absent.
        _iIcon->material = learned || !tuning ? nullptr : tuning->_matUIGrayscale;
        _iIcon->sprite = _model->_icon;
        _iIcon->setEnabled(_iIcon->sprite != nullptr);
    }
    // Index 1 is the available look and 0 the locked one. The size test leaves the colours alone
    // when the list is too short.
    size_t look = learned ? 1 : 0;
    if (look < _colorState.size()) {
        if (_iBg) _iBg->color = _colorState[look];
        if (_iSlot) _iSlot->color = _colorState[look];
    }
    if (_tCategoryName) _tCategoryName->SetText(_model->GetCategoryName());
    if (_tName) _tName->SetText(_model->GetName());
    if (_cost) _cost->SetText(fmt::format("{}", _model->_cost));
    if (_tEarn) _tEarn->SetText(EarnText(_model->_addExp, _model->_addAdvResource));
}

void UISlotBuild::ButtonAct_Select() {
    engine::Log::Info("select!!");
    if (!_model) return;
    auto user = UserData::Instance;
    if (!user) return;
    auto* tutorial = TutorialManager::Instance();
    // Stays 0 without a tutorial manager, so a positive value below also proves that the tutorial
    // pointer is not null.
    int waitBuild = tutorial ? tutorial->GetFlag("waitBuild") : 0;
    if (user->IsLearned(_model->_techType, 0)) {
        // Payment is the gate: on failure nothing is built or scored and the menu stays open.
        // Everything after this point assumes the cost has been taken.
        if (!user->ValidateAndConsume(0, _model->_cost, 0)) {
            if (auto* toast = ToasterMessage::Instance())
                toast->PopMessage(Localization::Get("notEnoughProdRes"), nullptr, "warn");
            return;
        }
        if (auto* pool = BuildingPoolManager::Instance()) pool->CreateBuilding(_model->_type, _position);
        auto tuning = Pref<PrefGame>::Instance();
        // The score is the building's rate times the tuning factor, the rate being widened to 64
        // bits before the multiplication. Without tuning the factor is 0 and so is the score.
        RaiseScore(PlayerScores(0, ScoreType::Econmy, _position,
                                int64_t(_model->GetScoreRate()) * (tuning ? tuning->_ecoBuilding : 0)));
        if (auto* list = ToasterList::Instance())
            list->AddMessage(_model->_icon,
                             CompositeFormat::Apply(Localization::Get("buildFacility"), {_model->GetName()}));
        if (waitBuild > 0) {
            tutorial->SetFlag("waitBuild", 0);
            tutorial->NextTutorial();
        }
        if (_parent) _parent->CloseMenu();
        return;
    }
    // While the tutorial waits for a building, a tap on a locked one does nothing, so the tech
    // dialog cannot interrupt that step.
    if (waitBuild > 0) return;
    // The dialog answers later, when the slot may be gone; the callback therefore holds an engine
    // reference and tests it before use.
    ModalTechInfo::OpenFor(Tech::GetTypeToID(_model->_techType),
                           [self = engine::Ref<UISlotBuild>(this)](std::shared_ptr<Tech> tech, bool confirm) {
                               if (self) self->CallbackTechLearn(std::move(tech), confirm);
                           });
}

void UISlotBuild::CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm) {
    ModalTechInfo::LearnFromOffer(std::move(tech), confirm);
}

void UISlotBuild::CallbackLearnTech() {
    if (!_model) return;
    // The focus is set before the event is sent, so it is already in place for whatever handles
    // TECH.
    MenuTech::_FocusTech = Tech::GetTech(_model->_techType);
    FsmEntity::SendEvent("TECH");
}

// Clears the list before collecting, so a repeated call does not add the same effects twice.
// UpdateUI switches only the effects held in this list.
void UISlotBuild::GrabShiny() {
    _uiShiny.clear();
    for (auto* shiny : sceneObject()->GetComponentsInChildren<engine::UIShiny>(true))
        _uiShiny.emplace_back(shiny);
}

}  // namespace QXPackage::Vorlane
