// One cell of a movement flood: the moves left when the cell is reached and
// whether the flood has already spread from it.
#pragma once

namespace QXPackage::Vorlane {

class MovePoint {
public:
    float _mobility = 0;
    bool _isUse = false;

    explicit MovePoint(float mobility) : _mobility(mobility), _isUse(false) {}

    bool CheckMoveable() const { return !_isUse && _mobility > 0; }
};

}  // namespace QXPackage::Vorlane
