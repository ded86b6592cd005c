// What a tech node tells when it is tapped: the tree menu opens its details.
#pragma once

#include <memory>

namespace QXPackage::Vorlane {

class Tech;

class ITechSelect {
public:
    virtual ~ITechSelect() = default;
    virtual void SelectTech(std::shared_ptr<Tech> tech) = 0;
};

}  // namespace QXPackage::Vorlane
