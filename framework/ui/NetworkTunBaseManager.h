// The network layer's single manager; no code creates one.
#pragma once

#include <string_view>

#include "framework/ui/NetworkBase.h"

namespace QXPackage {

class NetworkTunBaseManager : public NetworkBase {
public:
    static constexpr std::string_view ClassName = "QXPackage.NetworkTunBaseManager";
    static inline NetworkTunBaseManager* Instance = nullptr;
    void SetInstance() { Instance = this; }
};

}  // namespace QXPackage
