// Sample of the toast service: its button shows "Toaster Message".
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Sample {

class SampleMenuToasterMsg : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuToasterMsg";

    void OnButtonToast();

    template <class V>
    void Fields(V&) {}
};

}  // namespace QXPackage::Sample
