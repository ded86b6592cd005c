/*
 * Keeps the connection flags and one pending room-join callback in static members shared by all
 * callers.
 */
#include "framework/ui/NetworkBase.h"

#include "engine/core/Application.h"

namespace QXPackage {

void NetworkBase::SettingNetwork() {
    isNetworkInit = true;
    OnSetting.Raise();
}

bool NetworkBase::IsConnected() {
    return offLineMode || engine::Application::internetReachable();
}

void NetworkBase::JoinRoom(JoinRoomCallback callback) {
    if (IsConnected()) {
        // Stored before the event is raised, so a listener that answers from inside Raise finds
        // it.
        joinRoomCallback = std::move(callback);
        onJoinRoom.Raise();
        return;
    }
    if (callback) callback(false, 0, 0);
}

void NetworkBase::OnJoinRoom(bool success, int roomId, int characterId) {
    if (!joinRoomCallback) return;
    // Moved out and cleared first, so a callback that calls JoinRoom again keeps its newly stored
    // callback.
    auto callback = std::move(joinRoomCallback);
    joinRoomCallback = nullptr;
    callback(success, roomId, characterId);
}

void NetworkBase::ResetState() {
    OnSetting = {};
    onJoinRoom = {};
    isNetworkInit = false;
    offLineMode = false;
    joinRoomCallback = nullptr;
}

}  // namespace QXPackage
