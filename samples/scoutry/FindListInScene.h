// The scene's list of found objects with their marks, on a scene object of
// its own ("[Find List In Scene]", made on first use). Entries of destroyed
// objects stay until removed or cleared.
//
// Sorting by name uses one fixed collation, whatever the machine's language:
// names compare byte by byte with ASCII letters folded to lower case, and
// names equal under that fold compare by their raw bytes (so "Apple" comes
// before "apple", and both before "Banana"); entries with equal names keep
// their order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "samples/scoutry/SelectObject.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Quenby::Scoutry {

class FindListInScene : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "Quenby.Scoutry.FindListInScene";
    using Objects = std::vector<engine::SceneObject*>;

    static inline engine::Ref<FindListInScene> _instance;
    std::vector<SelectObject>* _list = nullptr;

    FindListInScene() = default;
    FindListInScene(const FindListInScene& other);
    ~FindListInScene() override;

    static FindListInScene* Instance();
    void OnEnable() override;

    std::vector<SelectObject>& GetList();
    void AppendList(const Objects& finded);
    void RemoveList(const Objects& finded);
    void ClearList();
    bool ContainSceneObject(const engine::SceneObject* obj, bool onlyShowMarked);
    int IndexOf(const engine::SceneObject* obj, bool onlyShowMarked);
    Objects GetSceneObjectArray(int showMarkOption);

    static double GetHierarchyValue(const engine::Transform* t);
    void SortWithHierachy();
    void SortName();
    void SortMark();
    // The fixed name order of SortName: true when a sorts before b.
    static bool NameBefore(const std::string& a, const std::string& b);

private:
    std::vector<SelectObject> _storage;
};

}  // namespace Quenby::Scoutry
