// The start-up load of "Model" after the first scene: single models, table rows
// and then stable models, in this order, because a stable model's Init may read
// the tables (the first-run defaults of the saved progress are built from the
// ship rows). Scene models follow once every asset is registered.
#pragma once

namespace QXPackage {

class ModelStartup {
public:
    static void OnLoad();
};

}  // namespace QXPackage
