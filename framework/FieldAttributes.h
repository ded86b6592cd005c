// Markers on component fields for the authoring tools; nothing in the running
// game reads them. InjectComponentAttribute asks the tools to fill a component
// reference by searching the object (and its children or parents) for a
// component of the field's type.
#pragma once

#include <string>
#include <string_view>

namespace QXPackage {

enum class SearchOptions : int {
    ObjectOnly = 1,
    ObjectAndChildren = 2,
    ObjectAndParents = 4,
    SearchAll = 6,
    AllowDisabled = 8
};
enum class SearchOrder : int { ChildrenFirst = 1, ParentsFirst = 2 };

struct InjectComponentAttribute {
    bool SearchChildren = false;
    bool SearchParents = false;
    bool SearchAll = false;
    bool AllowDisabled = false;
    QXPackage::SearchOrder SearchOrder = QXPackage::SearchOrder::ChildrenFirst;

    InjectComponentAttribute() = default;
    InjectComponentAttribute(int searchOptions, QXPackage::SearchOrder searchOrder)
        : SearchOrder(searchOrder) {
        SearchChildren = (searchOptions & int(SearchOptions::ObjectAndChildren)) != 0;
        SearchParents = (searchOptions & int(SearchOptions::ObjectAndParents)) != 0;
        SearchAll = SearchChildren && SearchParents;
        AllowDisabled = (searchOptions & int(SearchOptions::AllowDisabled)) != 0;
    }
};

// The field is saved but hidden in the ordinary inspector view.
struct HideInNormalInspector {};

// The object field accepts only objects of the named type.
struct TypeConstraintAttribute {
    std::string Type;
};

// The field shows under another label.
struct RenameAttribute {
    std::string NewName;
};

}  // namespace QXPackage
