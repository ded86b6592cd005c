// A network layer that nothing in the game uses: a setting event, an offline
// switch and a room join that answers through whatever listens to onJoinRoom.
#pragma once

#include <functional>
#include <string_view>

#include "framework/QXAction.h"

namespace QXPackage {

class NetworkBase {
public:
    static constexpr std::string_view ClassName = "QXPackage.NetworkBase";
    using JoinRoomCallback = std::function<void(bool success, int roomId, int characterId)>;

    virtual ~NetworkBase() = default;

    static inline QXAction<> OnSetting;
    static inline QXAction<> onJoinRoom;
    static inline bool isNetworkInit = false;
    static inline bool offLineMode = false;
    static inline JoinRoomCallback joinRoomCallback;

    static void SettingNetwork();
    // Offline mode counts as connected.
    static bool IsConnected();
    static bool OfflineMode() { return offLineMode; }
    static void SetOfflineMode(bool on) { offLineMode = on; }
    // Connected: keeps the callback and raises onJoinRoom; otherwise answers (false, 0, 0) at once.
    static void JoinRoom(JoinRoomCallback callback);
    // Answers the kept callback once.
    static void OnJoinRoom(bool success, int roomId, int characterId);

    static void ResetState();
};

}  // namespace QXPackage
