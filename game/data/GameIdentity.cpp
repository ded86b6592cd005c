#include "game/data/GameIdentity.h"

namespace QXPackage::Vorlane {

engine::AppIdentity GameIdentity() {
    engine::AppIdentity identity;
    identity.folderName = "vorlane";
    identity.envPrefix = "VORLANE";
    identity.recordLibrary = "Vorlane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    return identity;
}

namespace {
// Before main, so that the tests, tools and benchmarks that link the game get it too.
[[maybe_unused]] const bool kHandedIn = engine::AppIdentity::Set(GameIdentity());
}  // namespace

}  // namespace QXPackage::Vorlane
