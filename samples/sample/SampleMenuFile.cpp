/*
 * Moves one data object between the file cache, the labels and the disk. Enabling the component
 * loads the file, and a failed load puts the current object into the cache under the same name.
 * Changing the values touches the object and the labels; the disk is written by a separate save.
 */
#include "samples/sample/SampleMenuFile.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/RegisterRecord.h"
#include "framework/FileData.h"
#include "framework/FileManager.h"

namespace QXPackage::Sample {

ENGINE_REGISTER_RECORD(SampleDataObj);

ENGINE_REFLECT(SampleMenuFile) {
    type.Method("OnButtonAcrInternalLoad", &SampleMenuFile::OnButtonAcrInternalLoad);
    type.Method("OnButtonActInternalSave", &SampleMenuFile::OnButtonActInternalSave);
    type.Method("OnButtonChangeValue", &SampleMenuFile::OnButtonChangeValue);
    type.Method("OnButtonSave", &SampleMenuFile::OnButtonSave);
    type.Method("OnButtonLoad", &SampleMenuFile::OnButtonLoad);
    type.Method("OnButtonOpenInternalPath", &SampleMenuFile::OnButtonOpenInternalPath);
}

// A copy gets a new data object with default values instead of sharing the other's pointer, so
// changing one sample does not alter the other. The labels are still the same ones.
SampleMenuFile::SampleMenuFile(const SampleMenuFile& other)
    : engine::Behaviour(other),
      data(std::make_shared<SampleDataObj>()),
      aText(other.aText),
      bText(other.bText),
      strText(other.strText) {}

void SampleMenuFile::OnEnable() {
    OnButtonAcrInternalLoad();
}

void SampleMenuFile::OnButtonAcrInternalLoad() {
    auto body = FileManager::ReadFileBodyFromInternalPath<SampleDataObj>(FileName, false);
    if (body) {
        data = body;
    } else {
        engine::Log::Warningf("sample file \"{}\" is missing or cannot be read: the sample keeps its values",
                              FileName);
        // The copy of a null pointer must not reach the cache, and UpdateUI reads data without a
        // check.
        if (!data) data = std::make_shared<SampleDataObj>();
        FileManager::InsertFileDataToCache(FileName, std::make_shared<FileData>(data));
    }
    UpdateUI();
}

void SampleMenuFile::OnButtonActInternalSave() {
    // The object is not passed here: the save goes by name, so OnButtonAcrInternalLoad must have
    // filed something under that name first.
    FileManager::WriteCacheToInternalPath(FileName, true, false);
}

void SampleMenuFile::OnButtonChangeValue() {
    static const char* chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    auto& rnd = engine::Random::Shared();
    data->a = rnd.Range(0, 100);
    data->b.SetValue(rnd.Range(0, 100));
    data->str.clear();
    // The table holds 10 digits and 2 x 26 letters, 62 characters at indexes 0 to 61. This relies
    // on Range leaving out its upper bound, as index 62 is the terminating null.
    for (int i = 0; i < 15; ++i) data->str += chars[rnd.Range(0, 62)];
    UpdateUI();
}

void SampleMenuFile::OnButtonSave() {}

void SampleMenuFile::OnButtonLoad() {
    UpdateUI();
}

void SampleMenuFile::OnButtonOpenInternalPath() {
    engine::Application::OpenLocalFolder(FileManager::internalPath());
}

void SampleMenuFile::UpdateUI() {
    if (aText) aText->text = fmt::format("{}", data->a);
    if (bText) bText->text = fmt::format("{}", data->b.Value());
    if (strText) strText->text = data->str;
}

}  // namespace QXPackage::Sample
