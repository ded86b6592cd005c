/*
 * Files every table row under its id and then has each kind sort itself once. Rows reach their own
 * kind's static containers through the virtual Assign, which uses CheckId to refuse an empty or
 * repeated id; IdLess gives the sort its order.
 */
#include "framework/ModelList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace QXPackage {
namespace {

// Collation class of a character: punctuation and symbols, then digits, then letters.
int CharClass(unsigned char c) {
    if (c >= '0' && c <= '9') return 1;
    // Bytes from 0x80 up, as in UTF-8 text beyond ASCII, count as letters and so sort after
    // digits.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80) return 2;
    return 0;
}

unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

}  // namespace

bool ModelList<void>::IdLess(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = a[i], y = b[i];
        int cx = CharClass(x), cy = CharClass(y);
        if (cx != cy) return cx < cy;
        // Digits compare one by one, not as numbers, so "a10" comes before "a2".
        if (Fold(x) != Fold(y)) return Fold(x) < Fold(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Same letters: the first case difference decides, lower case first.
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return (a[i] >= 'a' && a[i] <= 'z');
    // Equal ids must give false, as std::stable_sort needs a strict order.
    return false;
}

bool ModelList<void>::CheckId(bool duplicate) const {
    if (id.empty()) {
        engine::Log::Errorf("table row '{}' ({}) has no id and is left out", name(), resourcePath());
        return false;
    }
    if (duplicate) {
        engine::Log::Errorf("table row '{}' ({}) repeats the id '{}'; the first row keeps it", name(),
                            resourcePath(), id);
        return false;
    }
    return true;
}

void ModelList<void>::OnLoad() {
    for (auto& row : engine::Resources::LoadAll<ModelList<>>("Model")) row->Assign();
    for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
        if (!type->isAsset() || type->name() == ClassName || !type->IsA(std::string(ClassName))) continue;
        // The blank instance just gives access to the virtual Init, which sorts the static list
        // its class shares.
        auto blank = std::dynamic_pointer_cast<ModelList<>>(type->createAsset());
        if (blank) blank->Init();
    }
}

ENGINE_REFLECT(ModelList<>) {}

}  // namespace QXPackage
