/*
 * Keeps the scene's list of found objects, with lookup, selection by mark and three sort orders.
 * Instance finds or makes the shared component, and the methods reach the entries through GetList,
 * which points _list at the component's own _storage on first use. The sorts are stable, so the
 * order left by one survives among the ties of the next.
 */
#include "samples/scoutry/FindListInScene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Quenby::Scoutry {

ENGINE_REFLECT(FindListInScene) {}

FindListInScene::FindListInScene(const FindListInScene& other)
    : engine::Behaviour(other), _storage(other._storage) {
    // The copy must point at its own storage. Taking over the other's pointer would make both edit
    // one list and leave this one dangling when the other is destroyed.
    if (other._list) _list = &_storage;
}

FindListInScene::~FindListInScene() = default;

// The scene is searched before a holder is made, so a list already in the scene is picked up
// instead of getting a rival.
FindListInScene* FindListInScene::Instance() {
    if (!_instance) {
        _instance = engine::FindObjectOfType<FindListInScene>();
        if (!_instance) {
            auto* holder = engine::SceneObject::Create("[Find List In Scene]");
            holder->transform()->SetAsFirstSibling();
            _instance = holder->AddComponent<FindListInScene>();
        }
    }
    return _instance.get();
}

void FindListInScene::OnEnable() {
    GetList();
}

std::vector<SelectObject>& FindListInScene::GetList() {
    if (!_list) _list = &_storage;
    return *_list;
}

void FindListInScene::AppendList(const Objects& finded) {
    auto& list = GetList();
    for (auto* o : finded) {
        if (!o || !o->scene() || o->isPrototype()) continue;
        // The check runs against the growing list, so an object that appears twice in finded is
        // still added once.
        if (ContainSceneObject(o, false)) continue;
        list.emplace_back(o);
    }
}

// Erases at most one entry per given object, which is enough because AppendList adds no
// duplicates. Objects not in the list are ignored.
void FindListInScene::RemoveList(const Objects& finded) {
    auto& list = GetList();
    for (auto* o : finded) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const SelectObject& s) { return s._object.get() == o; });
        if (it != list.end()) list.erase(it);
    }
}

void FindListInScene::ClearList() {
    GetList().clear();
}

bool FindListInScene::ContainSceneObject(const engine::SceneObject* obj, bool onlyShowMarked) {
    return IndexOf(obj, onlyShowMarked) >= 0;
}

int FindListInScene::IndexOf(const engine::SceneObject* obj, bool onlyShowMarked) {
    auto& list = GetList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]._object.get() != obj) continue;
        if (onlyShowMarked && list[i]._showMark <= 0) continue;
        return int(i);
    }
    return -1;
}

// Option 0 takes every entry, 1 to 3 those with mark bit option - 1, and other values give an
// empty result. Option 2 tests bit 1, so a _showMark of 3 is taken and 5 is not.
FindListInScene::Objects FindListInScene::GetSceneObjectArray(int showMarkOption) {
    Objects out;
    if (showMarkOption < 0 || showMarkOption > 3) return out;
    for (auto& s : GetList())
        if (showMarkOption == 0 || s.HasMark(showMarkOption - 1)) out.push_back(s._object.get());
    return out;
}

// Each step up divides the value so far by 1000 and adds the parent's place, so ancestors outweigh
// descendants. The second child of the third root reads 3 + 2 * 0.001 = 3.002, just after its
// parent at 3. A level needs fewer than 1000 siblings, or a child's share reaches the next whole
// number.
double FindListInScene::GetHierarchyValue(const engine::Transform* t) {
    if (!t) return 0;
    double v = t->GetSiblingIndex() + 1;
    for (const engine::Transform* p = t->parent(); p; p = p->parent())
        v = (p->GetSiblingIndex() + 1) + v * 0.001;
    return v;
}

void FindListInScene::SortWithHierachy() {
    // Entries whose object is gone read 0 and come first.
    auto& list = GetList();
    std::stable_sort(list.begin(), list.end(), [](const SelectObject& a, const SelectObject& b) {
        const engine::Transform* ta = a._object ? a._object->transform() : nullptr;
        const engine::Transform* tb = b._object ? b._object->transform() : nullptr;
        return GetHierarchyValue(ta) < GetHierarchyValue(tb);
    });
}

bool FindListInScene::NameBefore(const std::string& a, const std::string& b) {
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); };
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char fa = static_cast<unsigned char>(fold(static_cast<unsigned char>(a[i])));
        unsigned char fb = static_cast<unsigned char>(fold(static_cast<unsigned char>(b[i])));
        if (fa != fb) return fa < fb;
    }
    // A shorter name comes before a longer one that begins with it, so "box" precedes "Box2".
    // Identical names give false both ways, as the sort requires.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

void FindListInScene::SortName() {
    // Entries whose object is gone sort as an empty name.
    auto& list = GetList();
    std::stable_sort(list.begin(), list.end(), [](const SelectObject& a, const SelectObject& b) {
        static const std::string none;
        return NameBefore(a._object ? a._object->name() : none, b._object ? b._object->name() : none);
    });
}

// Orders by the raw bit value, highest first, not by the number of marks: the third mark alone (4)
// precedes the first and second together (3).
void FindListInScene::SortMark() {
    auto& list = GetList();
    std::stable_sort(list.begin(), list.end(),
                     [](const SelectObject& a, const SelectObject& b) { return a._showMark > b._showMark; });
}

}  // namespace Quenby::Scoutry
