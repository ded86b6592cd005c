// The tip service, as far as the back key needs it: BackControl() closes the
// open tips and returns true when it did. Declared for the menu manager's back
// walk; the tips come with their own screens and nothing is open until then.
#pragma once

namespace QXPackage {

class UITipManager {
public:
    static bool BackControl() { return false; }
};

}  // namespace QXPackage
