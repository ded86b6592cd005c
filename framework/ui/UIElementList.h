// A layout list that keeps one element per item (no recycling on scroll):
// elements are laid out in lines (axis Y) or columns (axis X) with spacing,
// the content rect is sized to them, off-screen ones can be parked under a
// hide canvas, and a select mark follows the chosen element. Elements come
// from and go back to its pool. elementNumInLine below 1 is logged and the
// list is left as it is.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UISpawnPool.h"

namespace QXPackage {

// UpdateList lays the items out and fills transList; UpdateSelectMark then places the mark by item
// index, so it belongs after UpdateList and has to be called again when the list changes.
class UIElementList {
public:
    static constexpr std::string_view ClassName = "QXPackage.UIElementList";

    // Parking needs hideCanvas; with either anchor unset, elements count as visible and stay under
    // the element rect.
    struct HideElement {
        static constexpr std::string_view ClassName = "QXPackage.UIElementList+HideElement";
        engine::Ref<engine::Transform> hideCanvas;
        engine::Ref<engine::Transform> minAnchor;
        engine::Ref<engine::Transform> maxAnchor;
        template <class V>
        void Fields(V& v) {
            v("hideCanvas", hideCanvas);
            v("minAnchor", minAnchor);
            v("maxAnchor", maxAnchor);
        }
    };
    enum class ListAxis { X = 0, Y = 1 };

    UISpawnPool spawnPool;
    engine::Ref<engine::RectTransform> contentsRect;
    // Parent of the shown elements; UpdateList falls back to contentsRect when it is unset.
    engine::Ref<engine::RectTransform> elementRect;
    HideElement hideElement;
    ListAxis axis = ListAxis::Y;
    int elementNumInLine = 1;
    // Largest number of full lines for which the content is centred; 0 turns centring off.
    int rectToCenterCount = 0;
    glm::vec2 spacing{0.0f};
    engine::Ref<engine::SceneObject> noExistMark;
    engine::Ref<engine::Transform> selectMark;
    // World scale of the content, refreshed by HideOffScreenUI so that IsVisible can compare sizes
    // with world positions.
    float _uiScale = 1;
    // Rects by item index, which the child order stops matching once elements are parked; an entry
    // can be null.
    std::vector<engine::Ref<engine::RectTransform>> transList;

    // Existing elements are reused in child order, missing ones are spawned and surplus ones go
    // back to the pool. onAdd also runs for reused elements, so it must overwrite whatever an
    // earlier item left in them.
    template <class T>
    void UpdateList(const T* original, int count, const std::function<void(int, T*)>& onAdd,
                    const std::function<void(int, T*)>& onRemove) {
        _listed = true;
        if (!elementRect) elementRect = contentsRect;
        if (elementNumInLine < 1) {
            engine::Log::Errorf("lineGroupSize is wrong : {}", elementNumInLine);
            return;
        }
        if (!elementRect) return;
        // Takes the mark out of the element rect first: ChildCount counts every child there, so
        // the mark would be taken for an element.
        if (selectMark) {
            selectMark->SetParent(elementRect->transform()->parent(), false);
            selectMark->sceneObject()->SetActive(false);
        }
        if (count <= 0) {
            if (noExistMark) noExistMark->SetActive(true);
            // Runs from the last index down, so a child that leaves its parent does not shift the
            // ones still to come.
            for (int i = ChildCount() - 1; i >= 0; --i) spawnPool.Despawn(GetChild(i));
            transList.clear();
            return;
        }
        if (noExistMark) noExistMark->SetActive(false);
        const int existing = ChildCount();
        // Recorded before anything is spawned, since new elements join the same parents and would
        // shift GetChild's indexes.
        std::vector<engine::Ref<engine::Transform>> before;
        for (int i = 0; i < existing; ++i) before.emplace_back(GetChild(i));
        // With a hide canvas, new elements start out hidden, and the HideOffScreenUI call below
        // brings out the visible ones.
        engine::Transform* spawnParent =
            hideElement.hideCanvas ? hideElement.hideCanvas.get() : elementRect->transform();
        const bool single = elementNumInLine == 1;
        glm::vec2 pos = Start(single);
        float lineExtent = 0, maxX = 0, minY = 0;
        transList.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            T* element = nullptr;
            if (i < existing && before[size_t(i)])
                element = before[size_t(i)]->sceneObject()->template GetComponent<T>();
            if (!element) element = spawnPool.Spawn(original, spawnParent);
            if (!element) continue;
            // Comes before the size is read, so content set by the callback counts in the layout.
            if (onAdd) onAdd(i, element);
            auto* rect = element->sceneObject()->template GetComponent<engine::RectTransform>();
            transList[size_t(i)] = rect;
            if (!rect) continue;
            rect->anchoredPosition = pos;
            glm::vec2 size = rect->size();
            // Tracks the far edges, half a spacing beyond each element. In a single column with
            // height 50 and spacing 10, the tops are at -5 and -65, and two elements give minY
            // -120, or 60 each.
            maxX = std::max(maxX, pos.x + size.x + spacing.x / 2);
            minY = std::min(minY, pos.y - size.y - spacing.y / 2);
            bool lineEnd = i % elementNumInLine == elementNumInLine - 1;
            if (axis == ListAxis::Y) {
                // The tallest element sets the height of the whole line; under axis X the widest
                // sets the column's width.
                lineExtent = std::max(lineExtent, size.y);
                if (lineEnd) {
                    pos = {single ? 0 : spacing.x / 2, pos.y - lineExtent - spacing.y};
                    lineExtent = 0;
                } else {
                    pos.x += size.x + spacing.x;
                }
            } else {
                lineExtent = std::max(lineExtent, size.x);
                if (lineEnd) {
                    pos = {pos.x + lineExtent + spacing.x, single ? 0 : -spacing.y / 2};
                    lineExtent = 0;
                } else {
                    pos.y -= size.y + spacing.y;
                }
            }
        }
        if (contentsRect) contentsRect->sizeDelta = {std::abs(maxX), std::abs(minY)};
        // Uses the recorded children, as the live order has changed if anything was spawned.
        for (int i = existing - 1; i >= count; --i) {
            engine::Transform* t = before[size_t(i)].get();
            if (!t) continue;
            if (onRemove)
                if (T* element = t->sceneObject()->template GetComponent<T>()) onRemove(i, element);
            spawnPool.Despawn(t);
        }
        HideOffScreenUI();
        if (contentsRect) {
            // Integer division counts full lines: 5 items at 2 a line give 2.
            bool centre = rectToCenterCount > 0 && count / elementNumInLine <= rectToCenterCount;
            if (axis == ListAxis::Y)
                contentsRect->pivot.y = centre ? 0.5f : 1.0f;
            else
                contentsRect->pivot.x = centre ? 0.5f : 0.0f;
        }
    }

    // An index outside the list, such as -1, or one without a rect hides the mark and skips
    // onSelect.
    template <class T>
    void UpdateSelectMark(int index, const std::function<void(T*)>& onSelect) {
        if (!selectMark || !_listed || !elementRect) return;
        if (index < 0 || index >= int(transList.size()) || !transList[size_t(index)]) {
            selectMark->SetParent(elementRect->transform()->parent(), false);
            selectMark->sceneObject()->SetActive(false);
            return;
        }
        engine::RectTransform* element = transList[size_t(index)].get();
        // With a hide canvas the mark stays outside the element rect, where HideOffScreenUI would
        // otherwise handle it as an element.
        if (!hideElement.hideCanvas) selectMark->SetParent(elementRect->transform(), false);
        if (auto* markRect = selectMark->sceneObject()->GetComponent<engine::RectTransform>())
            markRect->anchoredPosition = element->anchoredPosition;
        selectMark->sceneObject()->SetActive(true);
        if (onSelect)
            if (T* t = element->sceneObject()->template GetComponent<T>()) onSelect(t);
    }

    void HideOffScreenUI();
    bool IsVisible(const engine::RectTransform* rect) const;
    int ChildCount() const;
    engine::Transform* GetChild(int index) const;

    template <class V>
    void Fields(V& v) {
        v("spawnPool", spawnPool);
        v("contentsRect", contentsRect);
        v("elementRect", elementRect);
        v("hideElement", hideElement);
        v("axis", axis);
        v("elementNumInLine", elementNumInLine);
        v("rectToCenterCount", rectToCenterCount);
        v("spacing", spacing);
        v("noExistMark", noExistMark);
        v("selectMark", selectMark);
    }

private:
    // Position of the first element, half a spacing in from the edge. A single line of elements
    // gets no inset across the scroll axis.
    glm::vec2 Start(bool single) const {
        if (!single) return {spacing.x / 2, -spacing.y / 2};
        return axis == ListAxis::Y ? glm::vec2(0, -spacing.y / 2) : glm::vec2(spacing.x / 2, 0);
    }
    bool _listed = false;
};

}  // namespace QXPackage

template <>
struct engine::EnumNames<QXPackage::UIElementList::ListAxis> {
    static constexpr std::array<std::pair<std::string_view, QXPackage::UIElementList::ListAxis>, 2> entries{
        {{"X", QXPackage::UIElementList::ListAxis::X}, {"Y", QXPackage::UIElementList::ListAxis::Y}}};
};
