/*
 * Turns JSON descriptions into trees of scene objects, in stages. Build creates objects and
 * components in the prototype state and reads their fields, recursing into children. Finish then
 * runs the fixups gathered in the load context, when all objects a reference may point to exist.
 * After that the caller discards the trees, keeps them as prototypes, or calls Release to let them
 * enter a scene. Most errors are recorded in the context without stopping the build, so one load
 * can report several.
 */
#include "engine/resources/ObjectBuilder.h"

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// A key that Build learns to read must be added here too, or its use is reported as an error.
const std::set<std::string> kObjectKeys = {"name",      "active",     "layer",    "tag",
                                           "transform", "components", "children", "template"};
const std::set<std::string> kComponentKeys = {"type", "enabled", "fields"};

}  // namespace

ObjectBuilder::ObjectBuilder(LoadContext& ctx) : _ctx(ctx) {
    // Finish supplies the resolver that references need, so the context may accept them from here
    // on.
    _ctx.allowRefs = true;
}

// Returns null only when the description is not an object or its template cannot be copied. Other
// errors leave an incomplete object and show in the context, so a result alone does not mean
// success. Each Push needs its Pop on every way out, because the recursion shares one context and
// errors are placed by it.
SceneObject* ObjectBuilder::Build(const nlohmann::json& j, Transform* parent) {
    auto& rt = Runtime::Get();
    if (!j.is_object()) {
        _ctx.Error("expected an object description");
        return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!kObjectKeys.count(it.key())) {
            _ctx.Push(it.key());
            _ctx.Error("unknown key '" + it.key() + "'");
            _ctx.Pop();
        }
    SceneObject* o = nullptr;
    if (j.contains("template")) {
        _ctx.Push("template");
        // A value that is not a string becomes an empty path and meets the same error as a
        // template that fails to load.
        std::string path = j["template"].is_string() ? j["template"].get<std::string>() : "";
        SceneObject* proto = path.empty() ? nullptr : Resources::LoadTemplate(path);
        if (!proto) {
            _ctx.Error("template '" + path + "' could not be loaded");
            _ctx.Pop();
            return nullptr;
        }
        _ctx.Pop();
        o = Instantiate(proto, nullptr);
        if (!o) return nullptr;
        // Back into the prototype state until the whole document is built.
        rt.AdoptPrototype(o);
        if (parent) o->transform()->SetParent(parent, false);
    } else {
        o = rt.NewObject("", parent, nullptr, parent == nullptr);
    }
    std::string name = o->name();
    // The current name is the default, so a template copy without a "name" keeps the one it has.
    FromJson(j.value("name", nlohmann::json(name)), name, _ctx);
    o->setName(name);
    if (j.contains("active")) {
        _ctx.Push("active");
        // Written straight to the field, since no hooks may run on a prototype. As with the layer
        // and tag below, an absent key leaves the value as it was.
        FromJson(j["active"], o->_activeSelf, _ctx);
        _ctx.Pop();
    }
    if (j.contains("layer")) {
        _ctx.Push("layer");
        FromJson(j["layer"], o->_layer, _ctx);
        _ctx.Pop();
    }
    if (j.contains("tag")) {
        _ctx.Push("tag");
        FromJson(j["tag"], o->_tag, _ctx);
        _ctx.Pop();
    }
    if (j.contains("transform")) {
        _ctx.Push("transform");
        JsonFieldReader r(j["transform"], _ctx);
        o->transform()->Fields(r);
        r.Finish();
        _ctx.Pop();
    }
    if (j.contains("components")) {
        _ctx.Push("components");
        const auto& list = j["components"];
        if (!list.is_array()) _ctx.Error("expected a list of components");
        // The array test in the condition makes a wrong type cost one error and no iterations.
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            _ctx.Push(i);
            const auto& cj = list[i];
            // The type is tested before it is read, as the JSON library throws on a wrong type. An
            // entry that is not an object thus counts as a component without a type.
            std::string type = cj.is_object() && cj.contains("type") && cj["type"].is_string()
                                   ? cj["type"].get<std::string>()
                                   : "";
            const TypeInfo* info = type.empty() ? nullptr : TypeRegistry::Find(type);
            // A registered type without a component factory, such as a pure asset type, is unknown
            // here.
            if (!info || !info->createComponent) {
                _ctx.Push("type");
                _ctx.Error(type.empty() ? std::string("component without a type")
                                        : "unknown component type '" + type + "'");
                // Two pops: one for "type" and one for the index, because continue skips the pop
                // at the end of the loop.
                _ctx.Pop();
                _ctx.Pop();
                continue;
            }
            for (auto it = cj.begin(); it != cj.end(); ++it)
                if (!kComponentKeys.count(it.key())) {
                    _ctx.Push(it.key());
                    _ctx.Error("unknown key '" + it.key() + "'");
                    _ctx.Pop();
                }
            auto c = info->createComponent();
            c->_owner = o;
            // Set before the fields are read; Resolve also picks components by their type info.
            c->_type = info;
            if (cj.contains("fields")) {
                _ctx.Push("fields");
                if (info->readFields)
                    info->readFields(*c, cj["fields"], _ctx);
                else
                    _ctx.Error(type + " has no fields to set");
                _ctx.Pop();
            }
            if (cj.contains("enabled")) {
                // Other components have no enabled state, so the key is passed over for them.
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                    _ctx.Push("enabled");
                    FromJson(cj["enabled"], b->_enabled, _ctx);
                    _ctx.Pop();
                }
            }
            // Components listed for a template copy are added after those it already has, not
            // merged with them.
            o->_components.push_back(std::move(c));
            _ctx.Pop();
        }
        _ctx.Pop();
    }
    if (j.contains("children")) {
        _ctx.Push("children");
        const auto& list = j["children"];
        if (!list.is_array()) _ctx.Error("expected a list of children");
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            _ctx.Push(i);
            // The child attaches itself through the parent argument. A child that fails has
            // reported its error, and its siblings are still built.
            Build(list[i], o->transform());
            _ctx.Pop();
        }
        _ctx.Pop();
    }
    return o;
}

// Finds the object or component a reference names. The part after the first colon is a type and
// replaces typeName: "Main/Door:engine.Lock" gives the object path "Main/Door" and the wanted type
// "engine.Lock". Null when the object or a matching component is not found.
Object* ObjectBuilder::Resolve(const std::vector<SceneObject*>& roots, bool withRootName,
                               const std::string& path, const std::string& typeName) {
    std::string objPath = path;
    std::string wanted = typeName;
    if (auto colon = path.find(':'); colon != std::string::npos) {
        objPath = path.substr(0, colon);
        wanted = path.substr(colon + 1);
    }
    SceneObject* target = nullptr;
    if (withRootName) {
        // "Main/Door/Key" splits into the root "Main" and the rest "Door/Key"; "Main" alone leaves
        // the rest empty.
        std::string first = objPath.substr(0, objPath.find('/'));
        std::string rest =
            objPath.find('/') == std::string::npos ? "" : objPath.substr(objPath.find('/') + 1);
        for (auto* r : roots)
            if (r->name() == first) {
                Transform* t = r->transform()->Find(rest);
                if (t) target = t->sceneObject();
                // Among roots of equal name the first one decides, even when the rest of the path
                // is not found below it.
                break;
            }
    } else if (!roots.empty()) {
        Transform* t = roots.front()->transform()->Find(objPath);
        if (t) target = t->sceneObject();
    }
    if (!target) return nullptr;
    if (wanted.empty()) return target;
    // The first component in list order that matches wins, so the order in the data matters when
    // an object has several of a type.
    for (auto& c : target->components())
        if (c->typeInfo() && c->typeInfo()->IsA(wanted)) return c.get();
    return nullptr;
}

bool ObjectBuilder::Finish(const std::vector<SceneObject*>& roots, bool pathsIncludeRootName) {
    _ctx.resolveRef = [this, &roots, pathsIncludeRootName](const std::string& path, const std::string& type) {
        return Resolve(roots, pathsIncludeRootName, path, type);
    };
    // Moved out first, so that a fixup that touches the list cannot disturb the loop, and a second
    // call does not run the same ones again.
    auto fixups = std::move(_ctx.fixups);
    _ctx.fixups.clear();
    for (auto& f : fixups) f();
    // The resolver refers to the caller's list of roots, so it must not outlive this call.
    _ctx.resolveRef = nullptr;
    // Errors from Build count as well: one unknown key is enough for LoadTemplate to reject a
    // template.
    return !_ctx.failed();
}

void ObjectBuilder::Discard(const std::vector<SceneObject*>& roots) {
    for (auto* r : roots)
        if (r) Runtime::Get().DestroyNow(r);
}

void ObjectBuilder::Release(SceneObject* root) {
    // An explicit stack instead of recursion, so the depth of the tree does not use up the call
    // stack. Every descendant needs the flag cleared, not just the root.
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->_prototype = false;
        for (auto* c : o->transform()->children()) stack.push_back(c->sceneObject());
    }
}

}  // namespace engine
