/*
 * Creates, copies, switches, messages, searches and destroys scene objects. The tree lives in the
 * Transforms, so questions about a whole branch walk parent or child links, while hooks are
 * started and stopped through the Runtime. Activity is worked out on demand from the switches up
 * the parent chain, and the Runtime is told only when that result changes. Copying builds the full
 * tree first, then repairs references, then places and activates it, and that order must be kept.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/ObjectBuilder.h"

namespace engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    auto& rt = Runtime::Get();
    SceneObject* o = rt.NewObject(std::move(name), parent, nullptr);
    // An object created below an inactive or prototype parent is not activated here.
    if (o->activeInHierarchy()) rt.Activate(o);
    return o;
}

bool SceneObject::activeInHierarchy() const {
    // The walk starts at the object's own transform, so one switched-off or prototype ancestor at
    // any height makes the answer false.
    for (const Transform* t = _transform; t; t = t->parent()) {
        const SceneObject* o = t->sceneObject();
        if (!o->_activeSelf || o->_prototype) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The state is read on both sides of the change because the switch alone does not decide it:
    // below an inactive parent, both reads are false and no hooks run.
    bool was = activeInHierarchy();
    _activeSelf = active;
    bool now = activeInHierarchy();
    if (was && !now) Runtime::Get().Deactivate(this);
    if (!was && now) Runtime::Get().Activate(this);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.createComponent) {
        Log::Errorf("{} is not a component that can be added", type.name());
        return nullptr;
    }
    return AddComponent(type.createComponent());
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    Runtime::Get().AttachComponent(this, std::move(component));
    return c;
}

void SceneObject::SendMessage(const std::string& method) {
    // The receivers are listed before the first call, since a method may add or destroy components
    // and upset a loop over _components. A reference that has become null by its turn is skipped.
    std::vector<Ref<Component>> comps;
    for (auto& c : _components) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c) continue;
        const TypeInfo* t = c->typeInfo();
        if (!t) continue;
        if (const MethodInfo* m = t->FindMethod(method, {})) {
            // A receiver that fails is logged; the others still get the message.
            std::vector<Variant> none;
            try {
                m->Invoke(c, none);
            } catch (const std::exception& e) {
                Log::Errorf("message '{}' failed on '{}' ({}): {}", method, name(), t->name(), e.what());
            } catch (...) {
                Log::Errorf("message '{}' failed on '{}' ({})", method, name(), t->name());
            }
        }
    }
}

void SceneObject::BroadcastMessage(const std::string& method) {
    // The message may destroy this object, so the reference is tested before any member is touched
    // again. The children are read after the object's own turn, so those it has just added are
    // included.
    Ref<SceneObject> self(this);
    SendMessage(method);
    if (!self) return;
    auto children = _transform->children();
    std::vector<Ref<SceneObject>> refs;
    for (auto* c : children) refs.emplace_back(c->sceneObject());
    for (auto& r : refs)
        if (r) r->BroadcastMessage(method);
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is null");
        return nullptr;
    }
    auto& rt = Runtime::Get();
    RefRemap remap;
    std::vector<Component*> cloned;
    // Copy objects and components, then point references at the copies. The copy
    // is built as a prototype so that no hook runs before references are set.
    std::function<SceneObject*(const SceneObject*, Transform*)> copy = [&](const SceneObject* src,
                                                                           Transform* p) -> SceneObject* {
        // Only the root of the copy is asked for as a prototype; activeInHierarchy looks up the
        // chain, so that one flag keeps the whole copy inactive.
        SceneObject* dst = rt.NewObject(src->name(), p, nullptr, p == nullptr);
        dst->_activeSelf = src->_activeSelf;
        dst->_layer = src->_layer;
        dst->_tag = src->_tag;
        Transform* st = src->transform();
        Transform* dt = dst->transform();
        dt->setLocalPosition(st->localPosition());
        dt->setLocalRotation(st->localRotation());
        dt->setLocalScale(st->localScale());
        remap.map[src] = dst;
        remap.map[st] = dt;
        for (auto& c : src->components()) {
            // The new object already has its own Transform, filled in above, so the source's
            // Transform is not cloned a second time.
            if (c.get() == st || c->isDestroyPending()) continue;
            const TypeInfo* t = c->typeInfo();
            if (!t || !t->cloneComponent) {
                Log::Errorf("Instantiate: a component of '{}' cannot be copied", src->name());
                continue;
            }
            auto nc = t->cloneComponent(*c);
            // Owner and type are set by hand because the clone goes straight into the list and not
            // through AddComponent.
            nc->_owner = dst;
            nc->_type = t;
            remap.map[c.get()] = nc.get();
            cloned.push_back(nc.get());
            dst->_components.push_back(std::move(nc));
        }
        for (auto* child : st->children()) copy(child->sceneObject(), dt);
        return dst;
    };
    SceneObject* root = copy(original, nullptr);
    // This needs a second pass because a component may refer to an object copied later, such as a
    // root component that points at a grandchild. By now the map holds the whole tree.
    for (auto* c : cloned)
        if (c->typeInfo()->remapRefs) c->typeInfo()->remapRefs(*c, remap);
    ObjectBuilder::Release(root);
    if (parent) {
        // False keeps the copied local values: local (1,0,0) under an unrotated, unscaled parent
        // at (5,0,0) ends up at world (6,0,0).
        root->transform()->SetParent(parent, false);
    } else {
        rt.MoveToRoot(root, rt.activeScene() ? rt.activeScene() : rt.dontDestroyScene());
    }
    // A copy whose own switch is off, or which lies under an inactive parent, is not activated
    // here.
    if (root->activeInHierarchy()) rt.Activate(root);
    return root;
}

void Destroy(Object* object) {
    Runtime::Get().QueueDestroy(object, 0);
}
void Destroy(Object* object, float delay) {
    Runtime::Get().QueueDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        Runtime::Get().DestroyNow(so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // Every Transform is also a Component, so it must be caught before the general component
        // path; the object's hierarchy links depend on it.
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("a Transform cannot be destroyed; destroy its scene object instead");
            return;
        }
        Runtime::Get().DestroyComponentNow(c);
    }
}

void DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects");
        return;
    }
    Runtime::Get().MoveToRoot(object, Runtime::Get().dontDestroyScene());
}

namespace detail {
void CollectObjects(std::vector<SceneObject*>& out, bool includeInactive) {
    auto& rt = Runtime::Get();
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        // Returning here drops the whole branch, not just this object. The same holds for the
        // inactive test below, where nothing is lost because children of an inactive object are
        // inactive too.
        if (o->isDestroyPending()) return;
        if (!includeInactive && !o->activeInHierarchy()) return;
        out.push_back(o);
        for (auto* c : o->transform()->children()) walk(c->sceneObject());
    };
    // Parents come before their children, and the roots kept across loads come last; the Find
    // functions return their first match in this order.
    for (auto& s : rt.scenes())
        for (auto* r : s->roots()) walk(r);
    for (auto* r : rt.dontDestroyScene()->roots()) walk(r);
}
const std::vector<Transform*>& ChildrenOf(const Transform* t) {
    return t->children();
}
Transform* ParentOf(const Transform* t) {
    return t->parent();
}
SceneObject* ObjectOf(const Transform* t) {
    return t->sceneObject();
}
}  // namespace detail

SceneObject* FindSceneObject(std::string_view name) {
    std::vector<SceneObject*> all;
    // Inactive objects are left out, so a switched-off object cannot be found by name.
    detail::CollectObjects(all, false);
    for (auto* o : all)
        if (o->name() == name) return o;
    return nullptr;
}

}  // namespace engine
