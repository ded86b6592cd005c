// A saved 64-bit float whose listeners hear every assignment: the wallet balances
// and the day pass's most recent date. One process-wide switch silences every
// ObservableDouble, for code that rewrites many balances at once.
#pragma once

#include <string_view>

#include "framework/ObservableValue.h"

namespace QXPackage {

class ObservableDouble : public ObservableValue<ObservableDouble, double> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ObservableDouble";
    using ObservableValue::ObservableValue;

    // While set, assignments and newly added listeners notify nobody; Raise still does.
    static inline bool _BlockEventRaise = false;
    static bool EventsBlocked() { return _BlockEventRaise; }
};

}  // namespace QXPackage
