/*
 * Drives reward ad loading and the delayed answer to the code that asked for an ad. One component
 * on an object kept across scene loads does both, and Instance creates it on first use. OnUpdate
 * polls the shared RewardAdHandler flags, while WaitCalBack starts a routine that reports isReward
 * after its wait.
 */
#include "framework/ui/AdvertiseUpdatable.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "framework/ui/RewardAdHandler.h"

namespace QXPackage {

ENGINE_REFLECT(AdvertiseUpdatable) {
    type.BaseType<UpdatableBehaviour>();
}

AdvertiseUpdatable* AdvertiseUpdatable::Instance() {
    InstallAdvertise();
    return _instance.get();
}

void AdvertiseUpdatable::InstallAdvertise() {
    if (_instance) return;
    auto* object = engine::SceneObject::Create("[AdvertiseUpdatable]");
    engine::DontDestroyOnLoad(object);
    _instance = object->AddComponent<AdvertiseUpdatable>();
}

void AdvertiseUpdatable::WaitCalBack(std::function<void(bool)> callback) {
    // Cancels a wait still in progress, so a second call within the half second replaces the first
    // and the earlier callback is not run.
    StopAllRoutines();
    StartRoutine(RewardWait(std::move(callback)));
}

engine::Routine AdvertiseUpdatable::RewardWait(std::function<void(bool)> callback) {
    engine::Log::Info("---> 보상형 대기 시간 시작 : " + std::to_string(engine::Time::time()));
    co_await engine::WaitRealSeconds(0.5);
    engine::Log::Info(std::string(RewardAdHandler::isReward ? "True" : "False") +
                      "---> 보상형 대기 시간 끝 : " + std::to_string(engine::Time::time()));
    // The flag is read after the wait, so a reward set during it still counts.
    if (callback) callback(RewardAdHandler::isReward);
}

void AdvertiseUpdatable::OnUpdate(float deltaTime, float, float, float) {
    // The local ad stand-in needs no network; a platform service would.
    if (RewardAdHandler::isEditor || RewardAdHandler::isFullAdOpen) return;
    if (!engine::Application::internetReachable() && !RewardAdHandler::localService) return;
    // The timer stands still during the early returns above, so only time in which loading is
    // allowed adds up.
    timer += deltaTime;
    if (timer > 5.0f) {
        timer = 0;
        if (!RewardAdHandler::IsVideoReady()) RewardAdHandler::RequestRewardVideo();
    }
}

}  // namespace QXPackage
