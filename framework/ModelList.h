// Designer tables: every row of a kind is a data asset under "Model" with an id
// unique within its kind. The start-up load files each row in ModelList<R>::dict
// by id and in ModelList<R>::list, which is sorted by id once the load is done.
// Both stay absent while no row of the kind exists. A row class R derives from
// ModelList<R> and is registered with `type.BaseType<ModelList<>>()`; it may
// override Assign (calling the base first) to keep further indexes of its own.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace QXPackage {

template <class T = void>
class ModelList;

template <>
class ModelList<void> : public engine::Asset, public std::enable_shared_from_this<ModelList<void>> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ModelList";

    // The row's identifier; authored, never set at run time.
    std::string id;

    // Runs once per row class on a blank instance, after every row was assigned.
    virtual void Init() = 0;
    // Files this loaded row in its kind's indexes.
    virtual void Assign() = 0;

    // Start-up: assigns every row found in "Model", then lets each row class sort its kind.
    static void OnLoad();

    // The order of the id sort: letters compare without case (lower case first
    // on a tie), punctuation before digits before letters.
    static bool IdLess(const std::string& a, const std::string& b);

    template <class V>
    void Fields(V& v) {
        v("id", id);
    }

protected:
    // False (with a log line) when the row cannot be filed under its id.
    bool CheckId(bool duplicate) const;
};

template <class T>
class ModelList : public ModelList<void> {
public:
    static inline std::optional<std::vector<std::shared_ptr<T>>> list;
    static inline std::optional<std::map<std::string, std::shared_ptr<T>>> dict;

    void Assign() override {
        if (!list) list.emplace();
        if (!dict) dict.emplace();
        if (!CheckId(dict->count(id) > 0)) return;
        auto self = std::static_pointer_cast<T>(shared_from_this());
        dict->emplace(id, self);
        list->push_back(self);
    }

    // Sorts the kind by id (stable); nothing to do for a kind without rows.
    void Init() override {
        if (!list) return;
        std::vector<std::shared_ptr<T>> sorted = *list;
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return IdLess(a->id, b->id); });
        list = std::move(sorted);
    }
};

}  // namespace QXPackage
