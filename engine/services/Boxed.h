// A member that holds any registered saved record (a .NET member of type object),
// such as the body of a save-file envelope. It shares the record it holds and
// remembers the record's class, so that a reader asks for the class it expects:
//     auto progress = envelope.fileBody.As<UserData>();   // null for another class
#pragma once

#include <memory>
#include <string_view>

namespace engine {

// A key unique to one C++ type, for identity checks without RTTI.
template <class T>
const void* RecordTypeKey() {
    static const char key = 0;
    return &key;
}

class Boxed {
public:
    Boxed() = default;
    template <class T>
    Boxed(std::shared_ptr<T> record)
        : _record(std::move(record)), _type(RecordTypeKey<T>()), _className(T::ClassName) {
        if (!_record) Reset();
    }

    template <class T>
    static Boxed Of(std::shared_ptr<T> record) {
        return Boxed(std::move(record));
    }
    // Used by the file reader, which knows the class from the registry.
    static Boxed FromErased(std::shared_ptr<void> record, const void* type, std::string_view className) {
        Boxed b;
        if (record) {
            b._record = std::move(record);
            b._type = type;
            b._className = className;
        }
        return b;
    }

    // The record when it is of class T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (_type != RecordTypeKey<T>()) return nullptr;
        return std::static_pointer_cast<T>(_record);
    }
    template <class T>
    bool Is() const {
        return _record && _type == RecordTypeKey<T>();
    }

    // The .NET full class name of the record; empty when nothing is held.
    std::string_view ClassName() const { return _className; }
    const void* TypeKey() const { return _type; }
    const std::shared_ptr<void>& Get() const { return _record; }
    void Reset() {
        _record.reset();
        _type = nullptr;
        _className = {};
    }

    explicit operator bool() const { return _record != nullptr; }
    // The same record (not equal contents).
    bool operator==(const Boxed& other) const { return _record == other._record; }

private:
    std::shared_ptr<void> _record;
    const void* _type = nullptr;
    std::string_view _className;
};

}  // namespace engine
