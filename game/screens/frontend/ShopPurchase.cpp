/*
 * Judges whether a kind of price is sold, takes a price from the wallet and plays the feedback of
 * a purchase. The functions do not call one another: Pay does not ask Sells, and Celebrate does
 * not know whether anything was paid, so the order is the caller's to keep.
 */
#include "game/screens/frontend/ShopPurchase.h"

#include <vector>

#include "framework/Audio.h"
#include "framework/Wallet.h"
#include "game/screens/frontend/ToasterList.h"

namespace QXPackage::Vorlane::ShopPurchase {

bool Sells(const Cost& price) {
    switch (price._type) {
        case CostType::Free:
        case CostType::Point:
        case CostType::CashPoint:
        case CostType::Mileage:
            return true;
        default:
            return false;
    }
}

bool Pay(const Cost& price) {
    auto wallet = Wallet::Instance;
    // Without a wallet the payment fails with no modal.
    if (!wallet) return false;
    std::vector<Cost> costs{price};
    if (wallet->ConsumeCredit(costs)) return true;
    wallet->PopCreditShopModal(costs);
    return false;
}

void Celebrate(const std::shared_ptr<engine::Sprite>& icon, const std::string& text,
               engine::SceneObject* effPurchase) {
    if (auto* toasts = ToasterList::Instance()) toasts->AddMessage(icon, text);
    if (effPurchase) {
        // Switched off first so that an effect still active from an earlier purchase is enabled
        // anew.
        effPurchase->SetActive(false);
        effPurchase->SetActive(true);
    }
    Audio::PlayOneShot("develop");
}

}  // namespace QXPackage::Vorlane::ShopPurchase
