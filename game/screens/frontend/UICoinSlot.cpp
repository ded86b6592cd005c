/*
 * Shows one offer's reward and price and carries out its purchase. The payment is the gate:
 * OnButtonPurchase takes the cost from the wallet first, and the sound, effect, event and reward
 * follow when that succeeds.
 */
#include "game/screens/frontend/UICoinSlot.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/NumberFormat.h"
#include "framework/Wallet.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/GameCoreState.h"
#include "game/screens/frontend/GameServiceManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UICoinSlot) {
    type.Method("OnButtonPurchase", &UICoinSlot::OnButtonPurchase);
}

void UICoinSlot::OnEnable() {
    // Hidden on each opening, so an effect left active by an earlier purchase does not show again.
    if (_effActive) _effActive->SetActive(false);
    UpdateUI();
}

void UICoinSlot::UpdateUI() {
    std::string amount = NumberFormat::Grouped(_reward._cost);
    if (_tName) _tName->SetText(Localization::Get("coin") + " " + amount);
    if (tDesc) tDesc->SetText(CompositeFormat::Apply(Localization::Get("coinPurchase"), {amount}));
    if (_tCost) _tCost->SetText(_cost.ToString(false, true));
}

void UICoinSlot::OnButtonPurchase() {
    auto wallet = Wallet::Instance;
    // A missing wallet takes the same path as a failed payment: the warning shows and nothing is
    // credited.
    if (!wallet || !wallet->ConsumeCredit(std::vector<Cost>{_cost})) {
        if (auto* toast = ToasterMessage::Instance())
            toast->PopMessage(Localization::Get("notEnoughGem"), nullptr, "warn");
        return;
    }
    Audio::PlayOneShot("complete");
    if (_effActive) {
        // Switching off first makes the next line a real change of state even if the effect is
        // still active from the last purchase.
        _effActive->SetActive(false);
        _effActive->SetActive(true);
    }
    // Rounded to a whole number for the event name: a reward of 1000 logs product_coin1000.
    GameServiceManager::LogEvent("product_coin" +
                                 std::to_string(static_cast<int64_t>(std::llround(_reward._cost))));
    wallet->AddCredit(std::vector<Cost>{_reward});
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

}  // namespace QXPackage::Vorlane
