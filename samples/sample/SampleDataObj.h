// The record the file sample keeps in its enciphered file "dataSample".
#pragma once

#include <string>
#include <string_view>

#include "framework/ObservableInt.h"

namespace QXPackage::Sample {

struct SampleDataObj {
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleDataObj";
    int32_t a = 0;
    ObservableInt b;
    std::string str;

    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("b", b);
        v("str", str);
    }
};

}  // namespace QXPackage::Sample
