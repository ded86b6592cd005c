// One node of the tech tree (id "tech{Group}-{member}", e.g. "techGas-a1"): its
// prerequisites (any one learned makes it learnable), successors, effect cards
// and base price in star, which grows with the planets the learning side owns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"
#include "game/data/TechEffect.h"

namespace QXPackage::Vorlane {

class Tech : public ModelList<Tech> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Tech";

    TechType _type = TechType::None;
    int32_t _tier = 0;  // designer value no rule reads
    std::string _categoryId;
    std::vector<TechType> _prevLink;  // empty: a root node
    std::vector<TechType> _nextLink;  // empty: a final node
    std::shared_ptr<engine::Sprite> _icon;
    std::string _note;
    std::vector<std::shared_ptr<TechEffect>> _effect;
    int32_t _cost = 0;

    // The id of a tech type; empty for None and for numbers that name no node.
    static std::string GetTypeToID(TechType type);
    static std::shared_ptr<Tech> GetTech(TechType type);
    static std::shared_ptr<Tech> GetTech(const std::string& id);
    // The node's type; None when the table has no such node.
    static TechType GetIDToType(const std::string& id);

    std::string Name() const;
    std::string Desc() const;
    std::string CaterogyName() const;
    static std::string GetCategoryName(const std::string& categoryId);

    // Whether that team of the current game has learned the node (None always counts).
    static bool IsLearned(TechType type, int32_t team);
    static bool IsLearned(const std::string& id, int32_t team);
    // A root node, or a node with at least one learned prerequisite.
    static bool IsLearnable(TechType type, int32_t team);
    static bool IsLearnable(const std::string& id, int32_t team);

    bool IsRootTech() const { return _prevLink.empty(); }
    bool IsFinalTech() const { return _nextLink.empty(); }
    // The root reached through first prerequisites; null when none within 9 steps.
    std::shared_ptr<Tech> FindRootTech();

    // Price for a side owning `count` planets: cost + (count x cost) / 5.
    int32_t GetCost(int32_t count) const;
    // ... and 40 % off once that team has learned Ice_3.
    int32_t GetCost(int32_t count, int32_t team) const;
    std::string CostString(int32_t count) const;
    std::string CostString(int32_t count, int32_t team) const;

    void UpdateTechEffLinkedIcon();

    template <class V>
    void Fields(V& v) {
        ModelList<Tech>::Fields(v);
        v("_type", _type);
        v("_tier", _tier);
        v("_categoryId", _categoryId);
        v("_prevLink", _prevLink);
        v("_nextLink", _nextLink);
        v("_icon", _icon);
        v("_note", _note);
        v("_effect", _effect);
        v("_cost", _cost);
    }
};

}  // namespace QXPackage::Vorlane
