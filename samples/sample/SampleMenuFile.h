// Sample of the enciphered files: loads "dataSample" from the files directory
// into the labels, changes the values at random and writes the file back.
// Without a readable file (none yet, or a damaged one) the sample keeps its
// values, says why in the log, and files them under the name so that a save
// writes a fresh file.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "samples/sample/SampleDataObj.h"

namespace QXPackage::Sample {

class SampleMenuFile : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuFile";
    static constexpr const char* FileName = "dataSample";

    std::shared_ptr<SampleDataObj> data = std::make_shared<SampleDataObj>();
    engine::Ref<engine::Text> aText;
    engine::Ref<engine::Text> bText;
    engine::Ref<engine::Text> strText;

    SampleMenuFile() = default;
    SampleMenuFile(const SampleMenuFile& other);

    void OnEnable() override;
    void OnButtonAcrInternalLoad();
    void OnButtonActInternalSave();
    void OnButtonChangeValue();
    void OnButtonSave();
    void OnButtonLoad();
    // Shows the files directory in the desktop's file viewer.
    void OnButtonOpenInternalPath();
    void UpdateUI();

    template <class V>
    void Fields(V& v) {
        v("aText", aText);
        v("bText", bText);
        v("strText", strText);
    }
};

}  // namespace QXPackage::Sample
