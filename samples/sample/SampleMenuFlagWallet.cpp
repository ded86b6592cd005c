/*
 * Serves as the store behind its own Flag and Wallet services. OnEnable builds both services over
 * this component and hooks the label listeners to the balances. The buttons then change flags and
 * credit through the services, not the fields; balance changes come back through the listeners,
 * while the flag list is redrawn by hand after each change.
 */
#include "samples/sample/SampleMenuFlagWallet.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Cost.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuFlagWallet) {
    type.Method("OnButtonAddFlag", &SampleMenuFlagWallet::OnButtonAddFlag);
    type.Method("OnButtonSubFlag", &SampleMenuFlagWallet::OnButtonSubFlag);
    type.Method("OnButtonAddCash", &SampleMenuFlagWallet::OnButtonAddCash);
    type.Method("OnButtonAddPoint", &SampleMenuFlagWallet::OnButtonAddPoint);
    type.Method("OnButtonSubCash", &SampleMenuFlagWallet::OnButtonSubCash);
    type.Method("OnButtonSubPoint", &SampleMenuFlagWallet::OnButtonSubPoint);
}

namespace {
// The stores are this component; the services must not own it.
template <class T>
std::shared_ptr<T> Borrowed(T* self) {
    // Sharing an empty owner gives a pointer with no reference count, so dropping the last copy
    // deletes nothing. It is valid only as long as the component itself lives.
    return std::shared_ptr<T>(std::shared_ptr<void>(), self);
}
}  // namespace

// The balances are rebuilt from their plain values, and _flag and _wallet stay null, because the
// other's services point at the other's stores. The copy gets its own in OnEnable.
SampleMenuFlagWallet::SampleMenuFlagWallet(const SampleMenuFlagWallet& other)
    : engine::Behaviour(other),
      IFlag(),
      IWallet(),
      flagList(other.flagList),
      cashText(other.cashText),
      pointText(other.pointText),
      cash(other.cash.Value()),
      point(other.point.Value()),
      point2(other.point2.Value()),
      flags(other.flags),
      fCount(other.fCount) {}

void SampleMenuFlagWallet::OnEnable() {
    _flag = std::make_shared<Flag>(Borrowed<IFlag>(this));
    _wallet = std::make_shared<Wallet>(Borrowed<IWallet>(this));
    cash += QXListener<double>(this, &SampleMenuFlagWallet::OnCash);
    point += QXListener<double>(this, &SampleMenuFlagWallet::OnPoint);
    UpdateFlag();
}

void SampleMenuFlagWallet::OnDisable() {
    // Removal is given a newly made listener, so it has to match the one added in OnEnable by
    // target and method, not by identity.
    cash -= QXListener<double>(this, &SampleMenuFlagWallet::OnCash);
    point -= QXListener<double>(this, &SampleMenuFlagWallet::OnPoint);
}

void SampleMenuFlagWallet::OnCash(double value) {
    if (cashText) cashText->text = fmt::format("CASH : {}", value);
}

void SampleMenuFlagWallet::OnPoint(double value) {
    if (pointText) pointText->text = fmt::format("POINT : {}", value);
}

void SampleMenuFlagWallet::UpdateFlag() {
    if (!flagList) return;
    std::string text = fmt::format("Flag Count {}", flags.size());
    for (auto& f : flags) text += fmt::format("\n {} : {}", f.key, f.value);
    flagList->text = text;
}

void SampleMenuFlagWallet::OnButtonAddFlag() {
    if (!_flag) return;
    // The key comes from the present number of flags and the value from fCount: with two flags and
    // fCount at 5, "f-2" is set to 5.
    _flag->SetFlag(fmt::format("f-{}", flags.size()), fCount);
    UpdateFlag();
    ++fCount;
}

void SampleMenuFlagWallet::OnButtonSubFlag() {
    // front() on an empty vector is undefined, so the empty case must leave first.
    if (flags.empty() || !_flag) return;
    _flag->RemoveFlag(flags.front().key);
    UpdateFlag();
}

void SampleMenuFlagWallet::OnButtonAddCash() {
    if (_wallet) _wallet->AddCredit(CostType::CashPoint, 100);
}

void SampleMenuFlagWallet::OnButtonAddPoint() {
    if (_wallet) _wallet->AddCredit(CostType::Point, 100);
}

void SampleMenuFlagWallet::Take(CostType type) {
    if (!_wallet) return;
    // A successful take ends here; a refused one, such as 100 out of 60, goes on to offer the shop
    // for that same cost.
    if (_wallet->ConsumeCredit(type, 100)) return;
    _wallet->PopCreditShopModal({Cost(type, 100)});
}

void SampleMenuFlagWallet::OnButtonSubCash() {
    Take(CostType::CashPoint);
}

void SampleMenuFlagWallet::OnButtonSubPoint() {
    Take(CostType::Point);
}

}  // namespace QXPackage::Sample
