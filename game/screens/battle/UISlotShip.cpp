/*
 * Prices and launches one ship design from a reusable menu slot. Init records whether the cell has
 * room and the side has capacity, draws the slot and subscribes once to tech changes, which redraw
 * it until OnDisable. UpdateUnitUI also stores the discounted prices, and a tap charges exactly
 * those stored values. The tap checks tech, space, capacity and payment in that order before the
 * ship is made.
 */
#include "game/screens/battle/UISlotShip.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/CompositeFormat.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/Pref.h"
#include "framework/ui/ToasterMessage.h"
#include "framework/ui/TutorialManager.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/Tech.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/screens/battle/MenuInGameMakeShipList.h"
#include "game/screens/battle/MenuTech.h"
#include "game/screens/battle/ModalTechInfo.h"
#include "game/screens/frontend/ToasterList.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UISlotShip) {
    type.Method("ButtonAct_Select", &UISlotShip::ButtonAct_Select);
    type.Method("CallbackLearnTech", &UISlotShip::CallbackLearnTech);
}

namespace {

using TechListener = QXListener<int32_t, TechType>;

// Shows a localised warning toast; without a toaster the message is dropped.
void Warn(const char* key) {
    if (auto* toast = ToasterMessage::Instance()) toast->PopMessage(Localization::Get(key), nullptr, "warn");
}

}  // namespace

// At a rate of 0.5 a cost of 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
int32_t UISlotShip::Discounted(float rate, int32_t cost) {
    // nearbyint follows the default rounding, to nearest with halves to even.
    return int32_t(std::nearbyint(rate * float(cost)));
}

// Only the first flagship entry counts. An empty list, a null first entry or one without ship info
// all end in the warning and full price. UpdateUnitUI calls this on each redraw, so the warning
// can repeat.
float UISlotShip::PlayerSaleRate() {
    if (!GameController::_myWarden.empty() && GameController::_myWarden[0])
        if (auto info = GameController::_myWarden[0]->GetShipInfo()) return info->_saleRate;
    engine::Log::Warning("UISlotShip: the player has no flagship; ships cost their full price");
    return 1.0f;
}

void UISlotShip::Init(MenuInGameMakeShipList* parent, std::shared_ptr<UnitData> ship, Point pos) {
    sceneObject()->SetActive(true);
    _parent = parent;
    _unitData = std::move(ship);
    _position = pos;
    auto* world = MakeWorldHexa::Instance();
    // Both answers are taken once, here, and a later tap relies on them; call Init again when the
    // cell's surroundings or the side's unit count may have changed.
    _hasSpace = world && world->CheckPointHasShipBuildSpace(pos, 0);
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(0) : nullptr;
    // A missing user, game or team counts as no capacity, so the slot is drawn as unavailable.
    _hasCapa = side && side->CheckCapacity();
    UpdateUnitUI(_hasSpace && _hasCapa);
    // The flag prevents a second subscription when the slot is filled again while live. Without
    // play data it stays false and a later Init tries again.
    if (!_isInited && game) {
        _game = game;
        _game->_onTechChange += TechListener(this, &UISlotShip::OnTechChange);
        _isInited = true;
    }
}

void UISlotShip::OnDisable() {
    if (!_isInited) return;
    _isInited = false;
    // The listener is removed from the game object remembered at Init, which need not be the one
    // UserData would return now.
    if (_game) _game->_onTechChange -= TechListener(this, &UISlotShip::OnTechChange);
    _game = nullptr;
}

void UISlotShip::Hide() {
    sceneObject()->SetActive(false);
}

void UISlotShip::OnTechChange(int32_t teamId, TechType type) {
    (void)type;
    if (teamId == 0) UpdateUnitUI(_hasSpace);
}

void UISlotShip::UpdateUnitUI(bool hasSpace) {
    if (!_unitData) return;
    auto user = UserData::Instance;
    bool learned = user && user->IsLearned(_unitData->GetTechType(), 0);
    if (_oLock) _oLock->SetActive(!learned);
    for (auto& shiny : _uiShiny)
        if (shiny) shiny->setEnabled(hasSpace && learned);
    if (_tCategoryName) _tCategoryName->SetText(_unitData->CategoryName());
    if (_tName) _tName->SetText(_unitData->Name());
    if (_iIcon) _iIcon->sprite = _unitData->Icon();

    auto tuning = Pref<PrefGame>::Instance();
    // Stays null without tuning, in which case an unavailable slot is told apart by its colours
    // and lock only.
    std::shared_ptr<engine::Material> grey = tuning ? tuning->_matUIGrayscale : nullptr;
    bool plain = hasSpace && _hasCapa && learned;
    // Missing space or capacity outranks the tech state: an unlearned design with no room takes
    // look 2, not 0. With both present, look 1 means learned and 0 locked.
    size_t look = hasSpace && _hasCapa ? (learned ? 1 : 0) : 2;
    if (_iIcon) _iIcon->material = plain ? nullptr : grey;
    if (_iIconBg) _iIconBg->material = plain ? nullptr : grey;
    if (look < _colorState.size()) {
        if (_iBg) _iBg->color = _colorState[look];
        if (_iSlot) _iSlot->color = _colorState[look];
    }

    // The rate is read again at each redraw, and the rounded results are kept so that the price
    // shown and the price charged are the same number.
    float rate = PlayerSaleRate();
    _discountedStar = Discounted(rate, _unitData->StarCost());
    if (_unitData->GasCost() > 0) {
        _discountedGas = Discounted(rate, _unitData->GasCost());
        if (_oGasCost) _oGasCost->SetActive(true);
        if (_gasCost) _gasCost->SetText(fmt::format("{}", _discountedGas));
    } else {
        // Zeroed explicitly because the slot is reused: a gas price left from an earlier design
        // would otherwise be charged for this one.
        _discountedGas = 0;
        if (_oGasCost) _oGasCost->SetActive(false);
    }
    if (_cost) _cost->SetText(fmt::format("{}", _discountedStar));
}

void UISlotShip::ButtonAct_Select() {
    engine::Log::Info("select!!");
    auto user = UserData::Instance;
    if (!_unitData || !user) return;
    auto* tutorial = TutorialManager::Instance();
    int waitShip = tutorial ? tutorial->GetFlag("waitShip") : 0;
    // The tech is tested before space and capacity, so a locked design offers its tech even when
    // no ship could be placed now. While the tutorial waits for a ship, that offer is suppressed.
    if (!user->IsLearned(_unitData->GetTechType(), 0)) {
        if (waitShip > 0) return;
        ModalTechInfo::OpenFor(
            Tech::GetTypeToID(_unitData->GetTechType()),
            [self = engine::Ref<UISlotShip>(this)](std::shared_ptr<Tech> tech, bool confirm) {
                if (self) self->CallbackTechLearn(std::move(tech), confirm);
            });
        return;
    }
    if (!_hasSpace) {
        Warn("noShipSpace");
        return;
    }
    if (!_hasCapa) {
        Warn("noShipCapa");
        return;
    }
    engine::Log::Infof("요구 비용 : {0}, {1}", _discountedStar, _discountedGas);
    // Last of the checks, because it takes the resources when it succeeds; a refusal above it must
    // cost nothing. From here on the launch goes through without another early exit.
    if (!user->ValidateAndConsume(0, _discountedStar, _discountedGas)) {
        Warn("notEnoughProdRes");
        return;
    }
    // The step advances only after payment. A positive flag can only have come from an existing
    // manager, so the pointer needs no test.
    if (waitShip > 0) {
        tutorial->SetFlag("waitShip", 0);
        tutorial->NextTutorial();
    }
    Audio::PlayOneShot("buildShip");
    if (auto* world = MakeWorldHexa::Instance()) world->MakeUnit(_unitData->_type, _position, 0);
    if (auto* list = ToasterList::Instance())
        list->AddMessage(_unitData->Icon(),
                         CompositeFormat::Apply(Localization::Get("buildShip"), {_unitData->Name()}));
    if (_parent) _parent->CloseMenu();
}

void UISlotShip::CallbackTechLearn(std::shared_ptr<Tech> tech, bool confirm) {
    ModalTechInfo::LearnFromOffer(std::move(tech), confirm);
}

void UISlotShip::CallbackLearnTech() {
    if (!_unitData) return;
    // Set before the event goes out, so the tech to focus is known when TECH is handled.
    MenuTech::_FocusTech = Tech::GetTech(_unitData->GetTechType());
    FsmEntity::SendEvent("TECH");
}

// Rebuilds the list from the children; emptying it first keeps repeated calls from adding
// duplicates.
void UISlotShip::GrabShiny() {
    _uiShiny.clear();
    for (auto* shiny : sceneObject()->GetComponentsInChildren<engine::UIShiny>(true))
        _uiShiny.emplace_back(shiny);
}

}  // namespace QXPackage::Vorlane
