/*
 * Applies rewards and payments to the balances of an IWallet. Operations that change a balance
 * first pass HasStore, then turn the kind into its ObservableDouble through Balance and write with
 * SetValue. A list payment is simulated by IsExistCredit before the first write, so a refusal
 * leaves the balances untouched. The dialog path is separate: GetLackCostType picks the short kind
 * and PopCreditShopModal hands it to the menu service.
 */
#include "framework/Wallet.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "framework/ui/IMenuService.h"

namespace QXPackage {

// The default rounding mode rounds halves to the even neighbour.
double Wallet::Round(double amount) {
    return std::nearbyint(amount);
}

bool Wallet::IsStored(CostType type) {
    return type == CostType::Point || type == CostType::CashPoint || type == CostType::Mileage;
}

// Null means either no store or a kind without a balance, so callers that must tell the two apart
// call HasStore first. The pointer refers into the store and is not owned by the caller.
ObservableDouble* Wallet::Balance(CostType type) const {
    if (!_wallet) return nullptr;
    switch (type) {
        case CostType::Point:
            return &_wallet->Point();
        case CostType::CashPoint:
            return &_wallet->CashPoint();
        case CostType::Mileage:
            return &_wallet->Mileage();
        default:
            return nullptr;
    }
}

bool Wallet::HasStore() const {
    if (_wallet) return true;
    engine::Log::Error("no wallet!");
    return false;
}

void Wallet::AddCredit(CostType type, double amount) {
    if (!HasStore()) return;
    if (ObservableDouble* b = Balance(type)) b->SetValue(b->Value() + amount);
}

void Wallet::AddCredit(const std::vector<Cost>& costs) {
    if (!HasStore()) return;
    for (const Cost& c : costs)
        if (ObservableDouble* b = Balance(c._type)) b->SetValue(b->Value() + Round(c._cost));
}

void Wallet::SubCredit(const std::vector<Cost>& costs) {
    if (!HasStore()) return;
    for (const Cost& c : costs)
        if (ObservableDouble* b = Balance(c._type)) b->SetValue(b->Value() - Round(c._cost));
}

bool Wallet::ConsumeCredit(CostType type, double amount) {
    double rounded = Round(amount);
    if (!HasStore()) return false;
    // Free has no balance and would be refused below, so it is accepted here; without a store even
    // Free has already failed.
    if (type == CostType::Free) return true;
    ObservableDouble* b = Balance(type);
    if (!b || rounded > b->Value()) return false;
    b->SetValue(b->Value() - rounded);
    return true;
}

bool Wallet::IsExistCredit(const std::vector<Cost>& costs) const {
    if (!HasStore()) return false;
    // What each balance would come to after the whole payment, entry by entry as
    // ConsumeCredit takes it, so that two entries of one kind count together.
    std::map<CostType, double> after;
    for (const Cost& c : costs) {
        ObservableDouble* b = Balance(c._type);
        if (!b) continue;
        // Only the first entry of a kind starts from the real balance; later ones continue from
        // the reduced figure. With a balance of 10, parts of 6 and 5 leave 4, then -1, and the
        // payment is refused.
        auto [it, fresh] = after.try_emplace(c._type, b->Value());
        it->second = Round(it->second - Round(c._cost));
    }
    // An empty map passes, so an empty list or one holding only kinds without a balance counts as
    // payable.
    return std::all_of(after.begin(), after.end(), [](const auto& kv) { return kv.second >= 0; });
}

bool Wallet::ConsumeCredit(const std::vector<Cost>& costs) {
    if (!HasStore()) return false;
    if (!IsExistCredit(costs)) return false;
    // Repeats the arithmetic of IsExistCredit, rounding included, so the results match what was
    // checked; change both together.
    for (const Cost& c : costs)
        if (ObservableDouble* b = Balance(c._type)) b->SetValue(Round(b->Value() - Round(c._cost)));
    return true;
}

double Wallet::ConsumeCreditInLimits(CostType type, double amount) {
    if (!HasStore()) return 0;
    ObservableDouble* b = Balance(type);
    if (!b) return 0;
    // With a balance of 3 and an amount of 7.5, the amount rounds to 8 and 3 is taken, leaving 0.
    double taken = std::min(b->Value(), Round(amount));
    b->SetValue(b->Value() - taken);
    return taken;
}

CostType Wallet::GetLackCostType(const std::vector<Cost>& costs) const {
    if (!_wallet) return CostType::Free;
    std::map<CostType, double> wanted;
    // Only stored kinds enter the map, which is why isShort can dereference Balance without a null
    // check.
    for (const Cost& c : costs)
        if (IsStored(c._type)) wanted[c._type] += c._cost;
    auto isShort = [&](CostType type) {
        auto it = wanted.find(type);
        return it != wanted.end() && Balance(type)->Value() < it->second;
    };
    if (isShort(CostType::Mileage)) return CostType::Mileage;
    if (isShort(CostType::CashPoint)) return CostType::CashPoint;
    if (isShort(CostType::Point)) return CostType::Point;
    return CostType::Free;
}

void Wallet::PopCreditShopModal(const std::vector<Cost>& costs) const {
    PopCreditShopModal(nullptr, nullptr, costs);
}

void Wallet::PopCreditShopModal(std::function<void()> yesCallback, std::function<void()> noCallback,
                                const std::vector<Cost>& costs) const {
    IMenuService* menus = IMenuService::Current();
    if (!menus) return;
    CostType lack = GetLackCostType(costs);
    // Free, the answer when nothing is short or there is no store, is not a stored kind and ends
    // here without a dialog.
    if (!IsStored(lack)) return;
    menus->OpenCreditShopModal(lack, std::move(yesCallback), std::move(noCallback));
}

double Wallet::GetCredit(CostType type) const {
    if (!HasStore()) return 0;
    ObservableDouble* b = Balance(type);
    return b ? b->Value() : 0;
}

}  // namespace QXPackage
