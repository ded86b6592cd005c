/*
 * Stores the result of the static call through the shared helper, which drops it when the holder
 * is none.
 */
#include "framework/PMCallStaticMethod.h"

#include "framework/PMCallSupport.h"

namespace QXPackage {

ENGINE_REFLECT(PMCallStaticMethod) {
    engine::RegisterFsmAction(type);
}

void PMCallStaticMethod::OnResult(engine::Variant result) {
    pmcall::StoreResult(storeResult, std::move(result));
}

}  // namespace QXPackage
