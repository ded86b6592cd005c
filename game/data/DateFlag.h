// A dated flag of the saved progress: a name and an OLE Automation date. The
// game keeps the list but never adds an entry.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "framework/Utility.h"

namespace QXPackage::Vorlane {

struct DateFlag {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DateFlag";

    std::string _id;
    double _date = 0;

    engine::DateTime Time() const { return Utility::GetDateTimeAt(_date); }
    static bool IsNull(const DateFlag& flag) { return flag._id.empty(); }

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_date", _date);
    }
};

}  // namespace QXPackage::Vorlane
