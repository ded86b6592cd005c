// The process-wide balance service over the saved balances (IWallet): it adds
// rewards, checks and takes payments, and opens the not-enough-currency dialog.
// The saved progress makes a new one over itself each time it is initialised.
//
// Amounts are rounded to whole numbers with halves to the even neighbour (2.5
// gives 2, 3.5 gives 4). Only Point (coins), CashPoint (gems) and Mileage have
// balances; entries of other kinds are ignored, and a Free cost always succeeds.
// A payment of several parts takes nothing unless every kind's balance covers
// the sum of that kind's parts; two entries of one kind count together, so coins
// 60 and coins 60 do not pass against 100. Without a store every operation logs
// "no wallet!" and changes nothing. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/Cost.h"
#include "framework/IWallet.h"

namespace QXPackage {

class Wallet {
public:
    static inline std::shared_ptr<Wallet> Instance;

    Wallet() = default;
    explicit Wallet(std::shared_ptr<IWallet> store) : _wallet(std::move(store)) {}
    void Init(std::shared_ptr<IWallet> store) { _wallet = std::move(store); }

    // Adds the amount as it is (not rounded) to a stored kind.
    void AddCredit(CostType type, double amount);
    // Adds each entry's rounded amount, entry by entry.
    void AddCredit(const std::vector<Cost>& costs);
    // Subtracts each entry's rounded amount without any check.
    void SubCredit(const std::vector<Cost>& costs);
    // A payment of one kind: the rounded amount when the balance covers it.
    bool ConsumeCredit(CostType type, double amount);
    // A payment of several parts: all or nothing.
    bool ConsumeCredit(const std::vector<Cost>& costs);
    // Takes the smaller of the balance and the rounded amount; returns what was taken.
    double ConsumeCreditInLimits(CostType type, double amount);
    // Whether ConsumeCredit(costs) would succeed.
    bool IsExistCredit(const std::vector<Cost>& costs) const;
    // The kind that is short (its balance below its entries' amounts, not rounded):
    // Mileage before CashPoint before Point; Free when nothing is.
    CostType GetLackCostType(const std::vector<Cost>& costs) const;
    // Opens the not-enough-currency dialog for the short kind through the menu
    // service; nothing without a menu service or when no stored kind is short.
    void PopCreditShopModal(const std::vector<Cost>& costs) const;
    void PopCreditShopModal(std::function<void()> yesCallback, std::function<void()> noCallback,
                            const std::vector<Cost>& costs) const;
    // The balance of a stored kind; 0 for other kinds (and, with an error line,
    // without a store).
    double GetCredit(CostType type) const;

    // Rounding of the wallet: to the nearest whole number, halves to even.
    static double Round(double amount);
    static bool IsStored(CostType type);

private:
    ObservableDouble* Balance(CostType type) const;
    bool HasStore() const;

    std::shared_ptr<IWallet> _wallet;
};

}  // namespace QXPackage
