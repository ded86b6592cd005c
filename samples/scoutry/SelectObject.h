// One object of the finder list with its marks: bits 0, 1 and 2 of _showMark
// are the first (yellow), second (blue) and third (red) mark.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace Quenby::Scoutry {

class SelectObject {
public:
    int _showMark = 0;
    engine::Ref<engine::SceneObject> _object;

    SelectObject() = default;
    explicit SelectObject(engine::SceneObject* o) : _object(o) {}

    bool HasMark(int index) const { return (unsigned(_showMark) >> Bit(index)) & 1u; }
    void AddShowMark(int index) { _showMark = int(unsigned(_showMark) | (1u << Bit(index))); }
    void RemoveShowMark(int index) { _showMark = int(unsigned(_showMark) & ~(1u << Bit(index))); }
    int GetMarkCount() const { return HasMark(0) + HasMark(1) + HasMark(2); }

private:
    static unsigned Bit(int index) { return unsigned(((index % 32) + 32) % 32); }
};

}  // namespace Quenby::Scoutry
