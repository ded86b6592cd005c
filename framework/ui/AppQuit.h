// Ends the application through the platform's quit plug-in (its "Instance" and
// "AN_Exit"). Only the scene graphs call it; the game's own exit dialogs quit
// through the engine.
#pragma once

#include <string_view>

namespace QXPackage {

class AppQuit {
public:
    static constexpr std::string_view ClassName = "QXPackage.AppQuit";
    static void Quit();
};

}  // namespace QXPackage
