/*
 * Each callback writes its line to the shared trace before sending its event, so whatever that
 * event causes is recorded after it, and both actions are registered by type.
 */
#include "FsmTestActions.h"

namespace fsmtest {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

void Record::OnEnter() {
    Trace().push_back("enter " + label.value());
    // The event goes out before Finish, so a state change it causes is requested first.
    if (!sendOnEnter.isNone()) SendEvent(sendOnEnter.name());
    if (finish) Finish();
}

void Record::OnUpdate() {
    Trace().push_back("update " + label.value());
    if (!sendOnUpdate.isNone()) SendEvent(sendOnUpdate.name());
}

void Record::OnExit() {
    Trace().push_back("exit " + label.value());
    if (!sendOnExit.isNone()) SendEvent(sendOnExit.name());
}

}  // namespace fsmtest

ENGINE_REFLECT(fsmtest::Record) {
    engine::RegisterFsmAction(type);
}
ENGINE_REFLECT(fsmtest::Holders) {
    engine::RegisterFsmAction(type);
}
