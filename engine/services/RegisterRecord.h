// The one line that lists a saved record class in the record registry, so that
// a Boxed member can hold it and the save-file reader may build it:
//     ENGINE_REGISTER_RECORD(QXPackage::FileData);
// Put it in the record's source file, at namespace scope.
#pragma once

#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"
#include "engine/services/RecordRegistry.h"

namespace engine {

template <class T>
bool RegisterRecord() {
    static_assert(SavedRecord<T>, "only saved records can be registered");
    return RecordRegistry::Add({T::ClassName, RecordTypeKey<T>(), &NrbfReader::ReadRecordObject<T>,
                                &NrbfWriter::WriteRecordObject<T>});
}

}  // namespace engine

#define ENGINE_RECORD_CONCAT2(a, b) a##b
#define ENGINE_RECORD_CONCAT(a, b) ENGINE_RECORD_CONCAT2(a, b)
#define ENGINE_REGISTER_RECORD(Type)                                                      \
    [[maybe_unused]] static const bool ENGINE_RECORD_CONCAT(engineRecord_, __COUNTER__) = \
        ::engine::RegisterRecord<Type>()
