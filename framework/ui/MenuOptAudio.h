// A menu option that plays an effect when its menu opens, becomes live, closes
// or changes state (each only when its name is set).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/IMenuEventHandler.h"

namespace QXPackage {

class MenuOptAudio : public engine::Behaviour, public IMenuEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuOptAudio";
    std::string openingAudio;
    std::string liveAudio;
    std::string closingAudio;
    std::string stateChangeAudio;

    void OnMenuOpening() override { Play(openingAudio); }
    void OnMenuLive() override { Play(liveAudio); }
    void OnMenuStateChange() override { Play(stateChangeAudio); }
    void OnMenuClosing() override { Play(closingAudio); }

    template <class V>
    void Fields(V& v) {
        v("openingAudio", openingAudio);
        v("liveAudio", liveAudio);
        v("closingAudio", closingAudio);
        v("stateChangeAudio", stateChangeAudio);
    }

private:
    static void Play(const std::string& name);
};

}  // namespace QXPackage
