// Looking rows of a designer table up by id. FindRow is for the lookups whose
// callers skip a missing row; RequireRow for those that need it: a missing row
// there is a fault of the designer data, logged with the table and the id, and
// the callers treat it as absent instead of failing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ModelList.h"

namespace QXPackage::Vorlane {

template <class T>
std::shared_ptr<T> FindRow(const std::string& id) {
    const auto& dict = ModelList<T>::dict;
    if (!dict) return nullptr;
    auto it = dict->find(id);
    return it == dict->end() ? nullptr : it->second;
}

template <class T>
std::shared_ptr<T> RequireRow(const std::string& id) {
    auto row = FindRow<T>(id);
    if (!row) engine::Log::Errorf("{}: no row '{}'", T::ClassName, id);
    return row;
}

// Every row of the table, sorted by id.
template <class T>
const std::vector<std::shared_ptr<T>>& AllRows() {
    static const std::vector<std::shared_ptr<T>> none;
    return ModelList<T>::list ? *ModelList<T>::list : none;
}

}  // namespace QXPackage::Vorlane
