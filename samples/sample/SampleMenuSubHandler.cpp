/*
 * Logs one fixed word per notice and keeps no state, so the order of the log lines is the order in
 * which the notices arrived.
 */
#include "samples/sample/SampleMenuSubHandler.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(SampleMenuSubHandler) {}

void SampleMenuSubHandler::OnMenuOpening() {
    engine::Log::Info("opening");
}
void SampleMenuSubHandler::OnMenuLive() {
    engine::Log::Info("live");
}
void SampleMenuSubHandler::OnMenuStateChange() {
    engine::Log::Info("stateChange");
}
void SampleMenuSubHandler::OnMenuClosing() {
    engine::Log::Info("closing");
}
void SampleMenuSubHandler::OnBackEvent() {
    engine::Log::Info("backEvent");
}
