// The sample stable model: its asset holds the live counters, a copy keeps the authored ones.
#pragma once

#include <string_view>

#include "framework/ModelStable.h"

class SampleGameDataStable : public QXPackage::ModelStable<SampleGameDataStable> {
public:
    static constexpr std::string_view ClassName = "SampleGameDataStable";
    int a = 0;
    int b = 0;

    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("b", b);
    }
};
