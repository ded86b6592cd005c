/*
 * Sends _emitNum particles through the PtcExp instance from a randomly drawn source to _target,
 * and registers the command by name. Without an instance or with no sources it does nothing.
 */
#include "game/units/PtcAttractTester.h"

#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/PtcExp.h"

namespace QXPackage::Vorlane {

void PtcAttractTester::Test() {
    auto* exp = PtcExp::Instance();
    if (!exp || _source.empty()) return;
    auto& from = _source[size_t(engine::Random::Shared().Range(0, int(_source.size())))];
    exp->EmitParticle(from.get(), _target.get(), _emitNum);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PtcAttractTester) {
    using T = QXPackage::Vorlane::PtcAttractTester;
    type.Method("Test", &T::Test);
}
