/*
 * Turns the result of the static call into at most one event, using compareTo and sendEvent as
 * parallel lists.
 */
#include "framework/PMBranchStaticMethod.h"

#include "engine/core/Log.h"
#include "framework/PMCallSupport.h"

namespace QXPackage {

ENGINE_REFLECT(PMBranchStaticMethod) {
    engine::RegisterFsmAction(type);
}

void PMBranchStaticMethod::OnResult(engine::Variant result) {
    // The stored alternative itself is tested, so a result held as anything but int64_t is logged
    // and sends no event.
    if (!std::holds_alternative<int64_t>(result.storage())) {
        engine::Log::Errorf("{}.{} returns no integer or enumeration to branch on", className.value(),
                            methodName.value());
        return;
    }
    const int32_t value = int32_t(result.AsInt());
    for (size_t i = 0; i < compareTo.size(); ++i) {
        if (compareTo[i].value() != value) continue;
        if (i < sendEvent.size())
            SendEvent(sendEvent[i].name());
        else
            engine::Log::Errorf("{}.{}: branch {} has no event", className.value(), methodName.value(), i);
        // The first match ends the search even without an event, so a later duplicate in compareTo
        // is not reached.
        return;
    }
}

}  // namespace QXPackage
