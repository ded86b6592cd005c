// Sample of flags and the wallet over a store of its own: buttons add and
// remove flags and coins or gems; taking more than there is opens the
// not-enough-currency dialog.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/FlagEntity.h"
#include "framework/IFlag.h"
#include "framework/IWallet.h"
#include "framework/ObservableDouble.h"
#include "framework/Wallet.h"

namespace QXPackage::Sample {

// One component plays both store roles: the Flag and Wallet services reach its fields through the
// two interfaces, so they work on the very values that Fields lists.
class SampleMenuFlagWallet : public engine::Behaviour, public IFlag, public IWallet {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuFlagWallet";

    engine::Ref<engine::Text> flagList;
    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> pointText;
    // Shown by cashText. Its listener is attached only between OnEnable and OnDisable, so changes
    // outside that span do not reach the label.
    ObservableDouble cash;
    ObservableDouble point;
    // The mileage balance; no label listens to it.
    ObservableDouble point2;
    std::vector<FlagEntity> flags;
    // Both services are made anew at each OnEnable and are null before the first, which is why the
    // button handlers check them.
    std::shared_ptr<Flag> _flag;
    std::shared_ptr<Wallet> _wallet;
    // Value for the next added flag. It rises with each add and does not fall when a flag is
    // removed.
    int fCount = 0;

    SampleMenuFlagWallet() = default;
    SampleMenuFlagWallet(const SampleMenuFlagWallet& other);

    // These return references, not copies, so a caller's change lands in this component's own
    // fields.
    ObservableDouble& Point() override { return point; }
    ObservableDouble& CashPoint() override { return cash; }
    ObservableDouble& Mileage() override { return point2; }
    std::vector<FlagEntity>& FlagArray() override { return flags; }

    void OnEnable() override;
    void OnDisable() override;
    void UpdateFlag();
    void OnButtonAddFlag();
    void OnButtonSubFlag();
    void OnButtonAddCash();
    void OnButtonAddPoint();
    void OnButtonSubCash();
    void OnButtonSubPoint();

    template <class V>
    void Fields(V& v) {
        v("flagList", flagList);
        v("cashText", cashText);
        v("pointText", pointText);
        v("cash", cash);
        v("point", point);
        v("point2", point2);
        v("flags", flags);
        v("fCount", fCount);
    }

private:
    void OnCash(double value);
    void OnPoint(double value);
    void Take(CostType type);
};

}  // namespace QXPackage::Sample
