/*
 * Lays a line between two map cells. Init stores the cells and InitComp turns them into world
 * positions, then stretches and turns the line object and sets its line renderer if it has one.
 * SetState only recolours, so it can run without a new layout.
 */
#include "game/screens/battle/StarLinkLine.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/CheckHexaGrid.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(StarLinkLine) {}

namespace {

void Colour(engine::SceneObject* o, const engine::Color& c) {
    if (!o) return;
    if (auto* s = o->GetComponent<engine::SpriteRenderer>()) s->color = c;
    if (auto* l = o->GetComponent<engine::LineRenderer>()) {
        l->startColor = c;
        l->endColor = c;
    }
}

}  // namespace

// atan2(dx, dz) measures from the z axis; taking it from 90 degrees measures from the x axis
// instead. (1, 0) gives 0, (1, 1) gives 45 and (0, 1) gives 90.
float StarLinkLine::LineAngle(float dx, float dz) {
    return glm::degrees(glm::half_pi<float>() - std::atan2(dx, dz));
}

void StarLinkLine::Init(Point fromPos, Point toPos) {
    _fromPos = fromPos;
    _toPos = toPos;
    InitComp();
}

void StarLinkLine::InitComp() {
    auto* grid = CheckHexaGrid::Instance();
    if (!grid) return;
    glm::vec3 from = grid->GetPointFromMat(_fromPos);
    glm::vec3 to = grid->GetPointFromMat(_toPos);
    transform()->setPosition(from);
    if (!_linkLine) return;
    engine::Transform* line = _linkLine->transform();
    line->setPosition((from + to) * 0.5f);
    glm::vec3 run = to - from;
    // Only the ground distance counts, height is ignored: a run of 3 in x and 4 in z gives 5, then
    // multiplied by _lengthFactor.
    float length = std::sqrt(run.x * run.x + run.z * run.z);
    glm::vec3 scale = line->localScale();
    line->setLocalScale({length * _lengthFactor, scale.y, scale.z});
    line->setEulerAngles({90, 0, LineAngle(run.x, run.z)});
    if (auto* ribbon = _linkLine->GetComponent<engine::LineRenderer>()) {
        // The positions below are world coordinates, so the object's own scale and turn must not
        // be applied to them. They are raised by 0.3 above the cells.
        ribbon->useWorldSpace = true;
        ribbon->positions = {from + glm::vec3(0, 0.3f, 0), to + glm::vec3(0, 0.3f, 0)};
    }
}

void StarLinkLine::SetState(int state) {
    // A state without a colour is ignored and the line keeps its present one.
    if (state < 0 || size_t(state) >= _colors.size()) return;
    Colour(_sprStarLink.get(), _colors[size_t(state)]);
    Colour(_linkLine.get(), _colors[size_t(state)]);
}

}  // namespace QXPackage::Vorlane
