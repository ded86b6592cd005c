// The saved record classes by .NET class name: the schema the save-file reader
// is bound to. A Boxed member (a .NET object member) can only hold a class listed
// here, and the reader builds nothing else for it. Each record class is listed
// with one line in a source file:
//     ENGINE_REGISTER_RECORD(QXPackage::FileData);
// (the macro is in engine/services/RegisterRecord.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class NrbfReader;
class NrbfWriter;

struct RecordType {
    std::string_view className;
    const void* key = nullptr;  // RecordTypeKey<T>()
    // Builds the record of stream node `node` (shared, with its identity kept).
    std::shared_ptr<void> (*read)(NrbfReader& reader, uint32_t node) = nullptr;
    // Writes the record object with the given id.
    void (*write)(NrbfWriter& writer, const void* record, int32_t id) = nullptr;
};

class RecordRegistry {
public:
    // Adds a record class. Adding the same class again is harmless; a second class
    // under a name already taken is refused with an error line.
    static bool Add(const RecordType& type);
    static const RecordType* Find(std::string_view className);
    static const RecordType* FindByKey(const void* key);
};

}  // namespace engine
