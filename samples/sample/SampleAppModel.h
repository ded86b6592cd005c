// The sample application model: one asset under "Model" with two counters.
#pragma once

#include <string_view>

#include "framework/Model.h"

class SampleAppModel : public QXPackage::Model<SampleAppModel> {
public:
    static constexpr std::string_view ClassName = "SampleAppModel";
    int a = 0;
    int b = 0;

    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("b", b);
    }
};
