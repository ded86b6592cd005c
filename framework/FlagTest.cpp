/*
 * Drives a Flag service over its own store from a repeating timer.
 */
#include "framework/FlagTest.h"

#include <string>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

void FlagTest::Start() {
    _flag = std::make_shared<Flag>(_store);
    InvokeRepeating("SetNextFlag", 1.0f, 2.0f);
}

void FlagTest::SetNextFlag() {
    if (!_flag) return;
    // The first call passes 0, which SetFlag treats as a removal.
    _flag->SetFlag("a" + std::to_string(_k), _k);
    ++_k;
}

ENGINE_REFLECT(FlagTest) {
    type.Method("SetNextFlag", &FlagTest::SetNextFlag);
}

}  // namespace QXPackage
