/*
 * Rewrites the transforms of a selection in place: it deals out shuffled poses, adds random
 * changes, or lays the objects out in a grid, a honeycomb or a circle. The three layout methods
 * share one course: they take the centre of the selection's box before anything moves, place
 * objects by their index in the list, and finish with Recentre. The order of objs therefore
 * decides which object goes where. The random methods draw from one shared random source.
 */
#include "samples/layvex/MultipleSelectionUtility.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "samples/layvex/Base.h"

namespace Quenby::Layvex {

using engine::SceneObject;
using engine::Transform;

namespace {

// Stands for "no limit" on the last axis in use in Grid. It is finite because the counts are
// multiplied together and divided by.
constexpr int64_t NoLimit = 10'000'000;
// Half the square root of 3: the distance between the lines of a honeycomb as a share of the
// distance within a line.
constexpr float HalfRoot3 = 0.8660254f;

// Halves go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(float v) {
    return int(std::nearbyint(v));
}

// Moves every object by the same vector so that the selection's box centre is c0 again.
void Recentre(const MultipleSelectionUtility::Objects& objs, const glm::vec3& c0) {
    // Measured after the layout, so the objects must already be in their new places.
    glm::vec3 c1 = Base::GetSelectObjectBounds(objs, OrientType::Bound).center;
    glm::vec3 d = c0 - c1;
    for (auto* o : objs) o->transform()->setPosition(o->transform()->position() + d);
}

// Reads objs[0], so the list must not be empty; the callers return first when there are fewer than
// two objects. Null means that positions are world positions.
Transform* FrameOf(const MultipleSelectionUtility::Objects& objs, SpaceType spaceType) {
    return spaceType == SpaceType::Local ? objs[0]->transform()->parent() : nullptr;
}

// With a frame, p is in the frame's own axes and units, so the frame's rotation and scale shape
// the layout too.
void PlaceAt(SceneObject* o, const Transform* frame, const glm::vec3& p) {
    o->transform()->setPosition(frame ? frame->TransformPoint(p) : p);
}

}  // namespace

// With unit 0.25, a draw of 0.37 is 1.48 units, which rounds to 1 and gives 0.25. The test for 0
// also keeps the division valid.
float MultipleSelectionUtility::RandomValue(float rangeMin, float rangeMax, float unit) {
    float v = engine::Random::Shared().Range(rangeMin, rangeMax);
    if (unit != 0) v = std::nearbyint(v / unit) * unit;
    return v;
}

// Deals the poses out without putting any back, so each goes to exactly one object, perhaps its
// former owner. One pick decides position, angles and scale together; a null filter lets all three
// through.
void MultipleSelectionUtility::ShuffleObjs(const Objects& objs, const AttribureFilter* filter) {
    // All poses are read before the first write, since the loop below overwrites the transforms
    // they come from.
    std::vector<std::tuple<glm::vec3, glm::vec3, glm::vec3>> poses;
    for (auto* o : objs)
        poses.emplace_back(o->transform()->position(), o->transform()->eulerAngles(),
                           o->transform()->localScale());
    for (auto* o : objs) {
        // The list shrinks by one each turn and pick is an index into it, so this relies on the
        // whole-number Range leaving out its upper bound.
        int pick = engine::Random::Shared().Range(0, int(poses.size()));
        auto [pos, euler, scale] = poses[size_t(pick)];
        poses.erase(poses.begin() + pick);
        Transform* t = o->transform();
        if (!filter || filter->_position) t->setPosition(pos);
        if (!filter || filter->_rotation) t->setEulerAngles(euler);
        if (!filter || filter->_scale) t->setLocalScale(scale);
    }
}

// Each chosen axis gets its own draw; the others add 0. For Local the offset is turned by the
// object's rotation, so x means its own x axis, but its scale plays no part.
void MultipleSelectionUtility::RandomizePosition(const Objects& objs, float rangeMin, float rangeMax,
                                                 float unit, bool x, bool y, bool z, SpaceType spaceType) {
    for (auto* o : objs) {
        glm::vec3 v(0);
        if (x) v.x = RandomValue(rangeMin, rangeMax, unit);
        if (y) v.y = RandomValue(rangeMin, rangeMax, unit);
        if (z) v.z = RandomValue(rangeMin, rangeMax, unit);
        Transform* t = o->transform();
        t->setPosition(t->position() + (spaceType == SpaceType::Local ? t->rotation() * v : v));
    }
}

// The draws are added to the present Euler angles component by component: 30 with a draw of 15 is
// set to 45.
void MultipleSelectionUtility::RandomizeRotate(const Objects& objs, float rangeMin, float rangeMax,
                                               float unit, bool x, bool y, bool z, SpaceType spaceType) {
    for (auto* o : objs) {
        glm::vec3 v(0);
        if (x) v.x = RandomValue(rangeMin, rangeMax, unit);
        if (y) v.y = RandomValue(rangeMin, rangeMax, unit);
        if (z) v.z = RandomValue(rangeMin, rangeMax, unit);
        Transform* t = o->transform();
        if (spaceType == SpaceType::World)
            t->setEulerAngles(t->eulerAngles() + v);
        else
            t->setLocalEulerAngles(t->localEulerAngles() + v);
    }
}

// The draws are factors on the local scale, so 1 leaves an axis as it is. The space type is
// ignored.
void MultipleSelectionUtility::RandomizeScale(const Objects& objs, float rangeMin, float rangeMax, float unit,
                                              bool x, bool y, bool z, bool uniform, SpaceType) {
    for (auto* o : objs) {
        glm::vec3 f(1);
        // One draw serves all chosen axes, so they keep their proportions to one another.
        if (uniform) {
            float r = RandomValue(rangeMin, rangeMax, unit);
            f = {x ? r : 1.0f, y ? r : 1.0f, z ? r : 1.0f};
        } else {
            if (x) f.x = RandomValue(rangeMin, rangeMax, unit);
            if (y) f.y = RandomValue(rangeMin, rangeMax, unit);
            if (z) f.z = RandomValue(rangeMin, rangeMax, unit);
        }
        o->transform()->setLocalScale(o->transform()->localScale() * f);
    }
}

// Fills lines of perRow objects along the first axis and stacks the lines along the second,
// shifting every other line or column by half a step. Spacing comes from interval; the _interval
// and _useAxis of the two entries are not read.
void MultipleSelectionUtility::HexaGrid(const Objects& objs, const std::vector<GridProp>& propList,
                                        float interval, bool secondDir, int hexaType, SpaceType spaceType) {
    if (objs.size() < 2 || propList.size() < 2) return;
    const Transform* frame = FrameOf(objs, spaceType);
    const GridProp& a = propList[0];
    const GridProp& b = propList[1];
    std::string pair = a._axisName + b._axisName;
    // For these axis pairs types 0 and 1 trade places; everything below uses the swapped value.
    if (pair == "xy" || pair == "xz" || pair == "zy") hexaType = 1 - hexaType;
    glm::vec3 c0 = Base::GetSelectObjectBounds(objs, OrientType::Bound).center;
    int perRow = RoundEven(a._fixedCount);
    // perRow is a divisor below, and a count such as 0.5 rounds to 0.
    if (perRow == 0) return;
    glm::vec3 s1 = GridProp::Direction(a._axisName) * 2.0f * interval;
    // Neighbours end up 2 * interval apart. With interval 1 and type 0, s1 is 2 long and s2 is
    // 1.732; the first object of row 1 sits at 1.732 across and 1 along, which is again 2 from the
    // origin.
    if (hexaType != 0) s1 *= HalfRoot3;
    glm::vec3 s2 = GridProp::Direction(b._axisName) * 2.0f * interval;
    if (hexaType == 0) s2 *= HalfRoot3;
    if (perRow < 0) {
        s1 = -s1;
        perRow = -perRow;
    }
    if (!secondDir) s2 = -s2;
    for (size_t k = 0; k < objs.size(); ++k) {
        int row = int(k) / perRow, column = int(k) % perRow;
        glm::vec3 p = float(row) * s2 + float(column) * s1;
        if (hexaType == 0 && row % 2 == 1) p += s1 * 0.5f;
        if (hexaType == 1 && column % 2 == 1) p += s2 * 0.5f;
        PlaceAt(objs[k], frame, p);
    }
    Recentre(objs, c0);
}

// Treats the object's index as a number with one digit per axis, the first axis being the lowest
// digit. With counts 3, 1 and no limit, object 7 gets the digits 1, 0 and 2.
void MultipleSelectionUtility::Grid(const Objects& objs, const std::vector<GridProp>& propList,
                                    SpaceType spaceType, bool useObjectSize) {
    if (objs.size() < 2 || propList.size() < 3) return;
    // The last axis in use takes all objects left over, so its _fixedCount is not read.
    int lastUsed = -1;
    for (int k = 0; k < 3; ++k)
        if (propList[size_t(k)]._useAxis) lastUsed = k;
    if (lastUsed < 0) return;
    const Transform* frame = FrameOf(objs, spaceType);
    glm::vec3 objSize(0);
    if (useObjectSize) {
        // Steps are counted in frame units, so world sizes are divided by the frame's scale: an
        // object 4 wide under a scale of 2 counts as 2. A scale of 0 is taken as 1 to keep the
        // division valid.
        glm::vec3 frameScale = frame ? frame->lossyScale() : glm::vec3(1);
        for (int k = 0; k < 3; ++k)
            if (frameScale[k] == 0) frameScale[k] = 1;
        for (auto* o : objs)
            objSize = glm::max(objSize, Base::GetObjectBounds(o, SpaceType::World).size / frameScale);
    }
    glm::vec3 c0 = Base::GetSelectObjectBounds(objs, OrientType::Bound).center;
    int64_t count[3];
    glm::vec3 step[3];
    for (int k = 0; k < 3; ++k) {
        const GridProp& p = propList[size_t(k)];
        if (!p._useAxis)
            count[k] = 1;
        else if (k < lastUsed)
            count[k] = RoundEven(p._fixedCount);
        else
            count[k] = NoLimit;
        // An axis in use that holds no object places none: nothing to lay out.
        if (count[k] == 0) return;
        glm::vec3 dir = GridProp::Direction(p._axisName);
        int comp = p._axisName == "x" ? 0 : p._axisName == "y" ? 1 : 2;
        // The size takes the sign of the interval, so both push the same way: interval -1 with
        // size 2 gives a step of -3.
        float size = p._interval < 0 ? -objSize[comp] : objSize[comp];
        step[k] = dir * (p._interval + size);
        // A negative count lays the axis out in the opposite direction with the same number of
        // places.
        if (count[k] < 0) {
            step[k] = -step[k];
            count[k] = -count[k];
        }
    }
    // Needs 64 bits: NoLimit times a count of 215 already exceeds a 32-bit int.
    const int64_t capacity = count[0] * count[1] * count[2];
    for (size_t i = 0; i < objs.size() && int64_t(i) < capacity; ++i) {
        int64_t index = int64_t(i);
        int64_t k0 = index % count[0];
        int64_t k1 = (index / count[0]) % count[1];
        int64_t k2 = index / (count[0] * count[1]);
        glm::vec3 p = float(k0) * step[0] + float(k1) * step[1] + float(k2) * step[2];
        PlaceAt(objs[i], frame, p);
    }
    Recentre(objs, c0);
}

// Puts object i at angle i * step on a circle around the axis, then shifts it by i * movePos,
// which makes a spiral or a stair. Outside World each object circles its own parent, not that of
// the first object.
void MultipleSelectionUtility::ArrayRotate(const Objects& objs, int axis, float radius, float angleRange,
                                           bool rangeMode, bool includeEndAngle, bool followRot,
                                           const glm::vec3& movePos, SpaceType spaceType) {
    const size_t n = objs.size();
    if (n < 2) return;
    glm::vec3 c0 = Base::GetSelectObjectBounds(objs, OrientType::Bound).center;
    float step = angleRange;
    // Over 180 degrees, four objects stand 60 apart with the end angle included and 45 apart
    // without it. The early return for fewer than two objects keeps n - 1 above 0.
    if (rangeMode) step = angleRange / float(includeEndAngle ? n - 1 : n);
    glm::vec3 rotAxis = axis == 0 ? glm::vec3(1, 0, 0) : axis == 1 ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    for (size_t i = 0; i < n; ++i) {
        float a = float(i) * step;
        float rad = a * 0.017453292f;
        glm::vec3 o = float(i) * movePos;
        glm::vec3 u = axis == 0   ? glm::vec3(0, std::cos(rad), std::sin(rad))
                      : axis == 1 ? glm::vec3(std::cos(rad), 0, std::sin(rad))
                                  : glm::vec3(std::cos(rad), std::sin(rad), 0);
        // Around y the circle runs from x towards z, which is a negative turn about that axis, so
        // the sign is flipped to make the object turn along with its place.
        float turn = (axis == 1 ? -a : a) * 0.017453292f;
        Transform* t = objs[i]->transform();
        if (spaceType == SpaceType::World) {
            t->setPosition(o + u * radius);
            if (followRot) {
                // Clears the old rotation first, so the result depends on the angle alone and
                // repeated calls do not add up.
                t->setEulerAngles(glm::vec3(0));
                t->setRotation(glm::angleAxis(turn, rotAxis) * t->rotation());
            }
        } else {
            t->setLocalPosition(u * radius);
            if (followRot) {
                t->setLocalEulerAngles(glm::vec3(0));
                t->setLocalRotation(t->localRotation() * glm::angleAxis(turn, rotAxis));
            }
            // Comes after the turn, so movePos is followed along the object's new axes.
            t->setPosition(t->position() + t->rotation() * o);
        }
    }
    Recentre(objs, c0);
}

}  // namespace Quenby::Layvex
