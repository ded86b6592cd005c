// State action: calls a public method of a component by name, with the parameter
// holders as arguments, and stores the result. It calls once when its state is
// entered (or, with actInExitState, when it is left), or every frame with
// everyFrame. The method is looked up on the component's registered type with
// exactly the holders' types; the lookup is kept until the component, the method
// name or the variables they are bound to change. Without a component it
// finishes silently; a method that is not found writes an error line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmHolder.h"
#include "engine/fsm/FsmObject.h"
#include "engine/fsm/FsmVar.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

class PMCallMethod : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMCallMethod";
    engine::FsmObject behaviour;
    engine::FsmString methodName;
    std::vector<engine::FsmVar> parameters;
    engine::FsmVar storeResult;
    bool everyFrame = false;
    bool manualUI = false;  // how the graph editor shows the action; no effect here

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    // While the action runs in a machine, the text of its last failure; otherwise
    // the authoring check of its component, method and holders.
    std::string ErrorCheck() override;
    const std::string& errorString() const { return _errorString; }

    template <class V>
    void Fields(V& v) {
        v("behaviour", behaviour);
        v("methodName", methodName);
        v("parameters", parameters);
        v("actInExitState", actInExitState);
        v("storeResult", storeResult);
        v("everyFrame", everyFrame);
        v("manualUI", manualUI);
    }

private:
    // What the cache was built for: the holder's value and the variable it is bound to.
    struct CachedHolder {
        engine::Ref<engine::Object> object;
        std::string value;
        std::string variableName;
    };

    void DoMethodCall();
    bool NeedToUpdateCache() const;
    bool DoCache(bool authoring);
    void ClearCache();

    bool _cached = false;
    CachedHolder _cachedBehaviour;
    CachedHolder _cachedMethodName;
    const engine::TypeInfo* _cachedType = nullptr;
    const engine::MethodInfo* _cachedMethodInfo = nullptr;
    std::vector<std::string> _cachedParameterInfo;
    std::vector<engine::Variant> _parametersArray;
    std::string _errorString;
};

}  // namespace QXPackage
