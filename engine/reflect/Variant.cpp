/*
 * Reads a boxed value back as whichever kind the caller wants. Each conversion tries the stored
 * alternatives in turn and falls back to zero, false, null or an empty string instead of failing.
 * Text is the widest target: AsString passes whatever is not a string to ToString, which calls
 * itself for array elements.
 */
#include "engine/reflect/Variant.h"

#include <fmt/format.h>

namespace engine {

// Strings and arrays are false even when they have content.
bool Variant::AsBool() const {
    if (auto* b = std::get_if<bool>(&_value)) return *b;
    if (auto* i = std::get_if<int64_t>(&_value)) return *i != 0;
    if (auto* d = std::get_if<double>(&_value)) return *d != 0;
    if (auto* o = std::get_if<Ref<Object>>(&_value)) return bool(*o);
    return false;
}

int64_t Variant::AsInt() const {
    if (auto* i = std::get_if<int64_t>(&_value)) return *i;
    // Cuts off the fraction: 2.9 gives 2 and -2.9 gives -2. A string is not parsed, so "5" ends at
    // the 0 below.
    if (auto* d = std::get_if<double>(&_value)) return int64_t(*d);
    if (auto* b = std::get_if<bool>(&_value)) return *b ? 1 : 0;
    return 0;
}

double Variant::AsDouble() const {
    if (auto* d = std::get_if<double>(&_value)) return *d;
    if (auto* i = std::get_if<int64_t>(&_value)) return double(*i);
    if (auto* b = std::get_if<bool>(&_value)) return *b ? 1 : 0;
    return 0;
}

std::string Variant::AsString() const {
    if (auto* s = std::get_if<std::string>(&_value)) return *s;
    return ToString();
}

Variant Variant::FromArray(const std::string& elementTypeName, Array items) {
    return Variant(elementTypeName + "[]", std::make_shared<const Array>(std::move(items)));
}

// The pointer is borrowed and holds only while some Variant still shares the array.
const Variant::Array* Variant::AsArray() const {
    if (auto* a = std::get_if<std::shared_ptr<const Array>>(&_value)) return a->get();
    return nullptr;
}

Object* Variant::AsObject() const {
    if (auto* o = std::get_if<Ref<Object>>(&_value)) return o->get();
    return nullptr;
}

std::string Variant::ToString() const {
    if (auto* s = std::get_if<std::string>(&_value)) return *s;
    if (auto* b = std::get_if<bool>(&_value)) return *b ? "True" : "False";
    if (auto* i = std::get_if<int64_t>(&_value)) return std::to_string(*i);
    // Gives the shortest text that reads back as the same number: 0.5 becomes "0.5", where
    // std::to_string would give "0.500000".
    if (auto* d = std::get_if<double>(&_value)) return fmt::format("{}", *d);
    if (auto* o = std::get_if<Ref<Object>>(&_value)) return o->get() ? o->get()->name() : "null";
    if (const Array* a = AsArray()) {
        std::string out = "[";
        // The integers 1 and 2 become "[1, 2]". Strings inside are not quoted.
        for (size_t i = 0; i < a->size(); ++i) out += (i ? ", " : "") + (*a)[i].ToString();
        return out + "]";
    }
    return "";
}

}  // namespace engine
