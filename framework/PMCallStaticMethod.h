// State action: calls a public static method of a class found by its full name
// (this is how the graphs drive the game's phase methods) and stores the result.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMStaticMethodAction.h"

namespace QXPackage {

class PMCallStaticMethod : public PMStaticMethodAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMCallStaticMethod";
    engine::FsmVar storeResult;

    std::string ErrorCheck() override { return CheckCall(storeResult); }

    template <class V>
    void Fields(V& v) {
        v("className", className);
        v("methodName", methodName);
        v("parameters", parameters);
        v("actInExitState", actInExitState);
        v("storeResult", storeResult);
        v("everyFrame", everyFrame);
    }

protected:
    void OnResult(engine::Variant result) override;
};

}  // namespace QXPackage
