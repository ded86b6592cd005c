// The selection steps every design list shares: reading the id at the selected
// index without leaving the list, finding an id, and moving the selection mark
// onto a cell (or parking it off screen).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage::Vorlane::ShipListSelection {

// Where a mark waits while its item has no cell on screen.
inline constexpr glm::vec2 kParked{10000, 10000};

// The id at `index`, or "" when the index is -1 or outside the list.
inline std::string IdAt(const std::vector<std::string>& ids, int index) {
    if (index < 0 || index >= int(ids.size())) return {};
    return ids[size_t(index)];
}

// The index of `id`, or -1.
inline int IndexOf(const std::vector<std::string>& ids, const std::string& id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

inline void ParkMark(engine::RectTransform* mark) {
    if (mark) mark->anchoredPosition = kParked;
}

// Puts the mark where the cell stands.
inline void MarkCell(engine::RectTransform* mark, engine::Component* cell) {
    if (!mark || !cell) return;
    if (auto* rt = cell->GetComponent<engine::RectTransform>()) mark->anchoredPosition = rt->anchoredPosition;
}

}  // namespace QXPackage::Vorlane::ShipListSelection
