/*
 * Copies the poses of objects, singly or as whole hierarchies, into clips and pastes them onto
 * other objects. Both kinds of paste go through PasteByName, which decides which clip lands on
 * which object. Within a hierarchy, clips and objects are matched by their path below the top
 * object, so ChildPath, which serves both copying and pasting, and GetPath must build paths of the
 * same form. Pasting a hierarchy sorts its clips in place, and a preference decides whether clips
 * that found no object are followed up.
 */
#include "samples/layvex/CopyPaste.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "samples/layvex/PrefLayvex.h"

namespace Quenby::Layvex {

using engine::SceneObject;
using engine::Transform;

namespace {

// Pairs items with objects: by name first, then the rest in the fixed order.
template <class T, class Key, class Same, class Paste>
void PasteByName(const std::vector<T*>& items, const CopyPaste::Objects& objs, Key key, Same same,
                 Paste paste) {
    // Without this check the modulo in the last loop would divide by zero.
    if (items.empty()) return;
    std::vector<T*> pending = items, unmatched;
    std::vector<SceneObject*> targets = objs;
    // Each round settles one name: either the front item is set aside as unmatched, or all pending
    // items of that name are removed. The list shrinks every time, so the loop ends.
    while (!pending.empty()) {
        T* current = pending.front();
        const std::string name = key(*current);
        std::vector<SceneObject*> named;
        for (auto* t : targets)
            if (t->name() == name) named.push_back(t);
        if (named.empty()) {
            unmatched.push_back(current);
            pending.erase(pending.begin());
            continue;
        }
        std::vector<T*> sameName;
        for (auto it = pending.begin(); it != pending.end();) {
            if (key(**it) == name) {
                sameName.push_back(*it);
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        // Objects served by name leave the targets, so the last loop does not paste onto them
        // again.
        for (auto* n : named) targets.erase(std::find(targets.begin(), targets.end(), n));
        // Clips of one name are dealt out in turn: two clips "A" and three objects "A" give clips
        // 0, 1, 0. With more clips than objects, the surplus is not used here.
        for (size_t i = 0; i < named.size(); ++i) paste(*sameName[i % sameName.size()], named[i]);
    }
    // Moves the unmatched items behind the matched ones. Items A, B, C with objects A, C, X leave
    // B unmatched, so the order is A, C, B and X receives A. When nothing matched, the original
    // order comes out again.
    std::vector<T*> order = items;
    for (T* u : unmatched) {
        auto it = std::find_if(order.begin(), order.end(), [&](T* o) { return same(*o, *u); });
        if (it != order.end()) order.erase(it);
        order.push_back(u);
    }
    for (size_t i = 0; i < targets.size(); ++i) paste(*order[i % order.size()], targets[i]);
}

// The top object has the path "", its children just their name, and deeper ones the parent's path
// plus "/": "arm", then "arm/hand". Depth 1 is a case of its own to avoid a leading slash.
std::string ChildPath(int depth, const std::string& path, const std::string& name) {
    if (depth == 0) return "";
    if (depth == 1) return name;
    return path + "/" + name;
}

struct Visit {
    Transform* t;
    std::string path;
    int depth;
};

// Lists t and everything below it, parents before children and siblings in order, with paths built
// the way the copy builds them.
void Walk(Transform* t, int depth, const std::string& path, std::vector<Visit>& out) {
    std::string own = ChildPath(depth, path, t->sceneObject()->name());
    out.push_back({t, own, depth});
    for (auto* child : t->children()) Walk(child, depth + 1, own, out);
}

// Returns at least one part: "" gives one empty string, "arm/hand" gives two parts.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Finds or makes the chain of parents a free clip's path needs below obj.
Transform* MakeParents(Transform* obj, const Clipboard& clip) {
    std::vector<std::string> segments = Split(clip._path);
    std::vector<Transform*> chain(segments.size(), nullptr);  // source ancestors, ending with the source
    Transform* src = clip._srcTransform.get();
    // Fills from the end: for "a/b/c" the source goes to chain[2], its parent to chain[1] and its
    // grandparent to chain[0]. Entries stay null where the source has no further parent.
    for (size_t i = segments.size(); i-- > 0 && src;) {
        chain[i] = src;
        src = src->parent();
    }
    Transform* current = obj;
    // The last segment is the clip's own name and is left out, so a path of one segment returns
    // obj itself.
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        Transform* found = nullptr;
        for (auto* child : current->children())
            if (child->sceneObject()->name() == segments[i]) {
                found = child;
                break;
            }
        if (!found) {
            // A parent that already exists is used as it is. A new one takes name, local pose and
            // rectangle from the source's ancestor, or only the segment's name when there is none.
            Transform* ancestor = chain[i];
            SceneObject* made =
                SceneObject::Create(ancestor ? ancestor->sceneObject()->name() : segments[i], current);
            found = made->transform();
            if (ancestor) {
                found->setLocalPosition(ancestor->localPosition());
                found->setLocalScale(ancestor->localScale());
                found->setLocalEulerAngles(ancestor->localEulerAngles());
                if (auto* r = ancestor->sceneObject()->GetComponent<engine::RectTransform>()) {
                    auto* nr = made->AddComponent<engine::RectTransform>();
                    nr->anchoredPosition = r->anchoredPosition;
                    nr->anchorMin = r->anchorMin;
                    nr->anchorMax = r->anchorMax;
                    nr->sizeDelta = r->sizeDelta;
                    nr->pivot = r->pivot;
                }
            }
        }
        current = found;
    }
    return current;
}

}  // namespace

void CopyPaste::CopyTransform(std::vector<Clipboard>& clips, const Objects& objs, SpaceType spaceType) {
    clips.clear();
    for (auto* o : objs) clips.emplace_back(o->name(), o->transform(), spaceType);
}

void CopyPaste::PasteTransform(const std::vector<Clipboard>* clips, const Objects& objs,
                               const AttribureFilter* filter, SpaceType spaceType) {
    if (!clips || clips->empty()) return;
    // The pointers refer into *clips, which is not changed while pasting.
    std::vector<const Clipboard*> items;
    for (auto& c : *clips) items.push_back(&c);
    PasteByName(
        items, objs, [](const Clipboard& c) { return c._path; },
        [](const Clipboard& a, const Clipboard& b) { return a == b; },
        [&](const Clipboard& c, SceneObject* o) { c.PasteTransform(o->transform(), spaceType, filter); });
}

void CopyPaste::CopyTransformHierarchy(std::vector<ClipboardHierarchy>& clipHierarchy, const Objects& objs,
                                       SpaceType spaceType) {
    clipHierarchy.clear();
    // Each object gets its own full hierarchy, so an object selected together with its parent is
    // recorded in both.
    for (auto* o : objs) {
        clipHierarchy.emplace_back();
        clipHierarchy.back()._name = o->name();
        CopyTransformHierarchy(clipHierarchy.back(), o, spaceType);
    }
}

void CopyPaste::CopyTransformHierarchy(ClipboardHierarchy& clipHierarchy, SceneObject* obj,
                                       SpaceType spaceType) {
    clipHierarchy._clips.clear();
    CopyTransformHierarchy(clipHierarchy._clips, obj, 0, "", spaceType);
}

void CopyPaste::CopyTransformHierarchy(std::vector<Clipboard>& clips, SceneObject* obj, int depth,
                                       const std::string& path, SpaceType spaceType) {
    std::string own = ChildPath(depth, path, obj->name());
    clips.emplace_back(own, obj->transform(), spaceType);
    for (auto* child : obj->transform()->children())
        CopyTransformHierarchy(clips, child->sceneObject(), depth + 1, own, spaceType);
}

void CopyPaste::CopyTransformHierarchyOnlySelected(std::vector<ClipboardHierarchy>& clipHierarchy,
                                                   const Objects& selection, SpaceType spaceType) {
    auto selected = [&](const Transform* t) {
        return std::any_of(selection.begin(), selection.end(),
                           [&](SceneObject* o) { return o->transform() == t; });
    };
    // The selected objects that have no selected ancestor at any level; each becomes the top of
    // one hierarchy.
    Objects top;
    for (auto* o : selection) {
        bool under = false;
        for (Transform* p = o->transform()->parent(); p && !under; p = p->parent()) under = selected(p);
        if (!under) top.push_back(o);
    }
    // Nothing selected lies under another selected object, so whole hierarchies are copied,
    // unselected children included. Selecting only A records all of A; selecting A and its child B
    // records just those two.
    if (top == selection) {
        CopyTransformHierarchy(clipHierarchy, selection, spaceType);
        return;
    }
    clipHierarchy.clear();
    for (auto* t : top) {
        clipHierarchy.emplace_back();
        ClipboardHierarchy& h = clipHierarchy.back();
        h._name = t->name();
        h._clips.emplace_back("", t->transform(), spaceType);
        // t has its clip already. Unselected objects between t and o get no clip, but their names
        // are part of o's path.
        for (auto* o : selection)
            if (o != t && o->transform()->IsChildOf(t->transform()))
                h._clips.emplace_back(GetPath(o->transform(), t->transform()), o->transform(), spaceType);
    }
}

void CopyPaste::PasteTransformHierarchy(std::vector<ClipboardHierarchy>* clipHierarchy, const Objects& objs,
                                        const AttribureFilter* filter, SpaceType spaceType) {
    if (!clipHierarchy) return;
    std::vector<ClipboardHierarchy*> items;
    for (auto& h : *clipHierarchy) items.push_back(&h);
    // Hierarchies are told apart by address, as the class has no comparison. They are passed as
    // non-const because pasting sorts their clips.
    PasteByName(
        items, objs, [](const ClipboardHierarchy& h) { return h._name; },
        [](const ClipboardHierarchy& a, const ClipboardHierarchy& b) { return &a == &b; },
        [&](ClipboardHierarchy& h, SceneObject* o) { PasteTransformHierarchy(&h, o, filter, spaceType); });
}

void CopyPaste::PasteTransformHierarchy(ClipboardHierarchy* clipHierarchy, SceneObject* obj,
                                        const AttribureFilter* filter, SpaceType spaceType) {
    if (!clipHierarchy || !obj) return;
    clipHierarchy->SortWithDepth();
    auto& clips = clipHierarchy->_clips;
    // Each clip is pasted at most once, so two siblings of the same name receive the first and the
    // second clip of that path in order.
    std::vector<bool> taken(clips.size(), false);
    std::vector<Visit> visits;
    Walk(obj->transform(), 0, "", visits);
    for (auto& v : visits) {
        for (size_t i = 0; i < clips.size(); ++i) {
            if (taken[i] || clips[i]._path != v.path) continue;
            taken[i] = true;
            // Space and filter apply only to the top object. Everything below gets its full local
            // values, which keeps the copied arrangement relative to the top.
            if (v.depth == 0)
                clips[i].PasteTransform(v.t, spaceType, filter);
            else
                clips[i].PasteTransform(v.t, SpaceType::Local, nullptr);
            break;
        }
    }
    if (!PrefLayvex::Instance()._copyWhenChildrenNoExist) return;
    std::vector<std::string> handled;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (taken[i] || !clips[i]._srcTransform) continue;
        const std::string& path = clips[i]._path;
        // The test for '/' makes "arm" cover "arm/hand" but not "armor". It relies on the sort by
        // depth above, which brings a parent's path before those below it.
        bool below = std::any_of(handled.begin(), handled.end(), [&](const std::string& h) {
            return path.size() > h.size() && path.compare(0, h.size(), h) == 0 && path[h.size()] == '/';
        });
        if (below) continue;
        handled.push_back(path);
        MakeParents(obj->transform(), clips[i]);
    }
}

// Adds to the target's own index, for each ancestor, that ancestor's index times its child count
// plus one. A target at index 2 under a root at index 1 with 4 children gives 2 + 1 * 5 = 7.
int CopyPaste::GetAbsoluteSiblingIndex(const Transform* target) {
    int index = target->GetSiblingIndex();
    for (Transform* p = target->parent(); p; p = p->parent())
        index += p->GetSiblingIndex() * (p->childCount() + 1);
    return index;
}

// Collects names upwards and joins them in reverse. top's own name is left out, so child equal to
// top gives ""; if top is not an ancestor, the path starts at the root.
std::string CopyPaste::GetPath(const Transform* child, const Transform* top) {
    std::vector<std::string> names;
    for (const Transform* t = child; t && t != top; t = t->parent())
        names.push_back(t->sceneObject()->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += "/";
        out += *it;
    }
    return out;
}

}  // namespace Quenby::Layvex
