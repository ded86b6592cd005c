/*
 * Checks each cost by itself against the wallet and adds the whole cost, not just the shortfall,
 * when it is not covered.
 */
#include "framework/ui/TuaAddCredit.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Wallet.h"

namespace QXPackage {

ENGINE_REFLECT(TuaAddCredit) {}

void TuaAddCredit::Next(EndCallback endCallback) {
    if (Wallet* wallet = Wallet::Instance.get())
        for (const Cost& cost : addCredit)
            if (!wallet->IsExistCredit({cost})) wallet->AddCredit(std::vector<Cost>{cost});
    Report(endCallback);
}

}  // namespace QXPackage
