/*
 * Gathers stateless helpers for dates, weighted random choice, layers, scene lookups, small
 * collections, real-time waits, random points and bounds. Dates travel as ticks or as OLE
 * Automation doubles, and the calendar helpers convert through FromOADate and ToOADate, which
 * mirror each other's handling of dates before 1899-12-30. The weighted choices share SelectInt
 * and SelectFloat, and their public forms differ in what an empty list returns. Random draws come
 * from the engine's shared generator, so each call advances the sequence that other users of it
 * see.
 */
#include "framework/Utility.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage {
namespace {

using engine::DateTime;

constexpr int64_t TicksPerMillisecond = 10'000;
constexpr int64_t MillisPerDay = 86'400'000;
constexpr int64_t DaysTo1899 = 693'593;
constexpr int64_t DaysTo10000 = 3'652'059;
constexpr int64_t DoubleDateOffset = DaysTo1899 * DateTime::TicksPerDay;
// 36,159 days are 99 years with 24 leap days, so the lowest date allowed is the first day of year
// 100.
constexpr int64_t OADateMinAsTicks = (36'524 - 365) * DateTime::TicksPerDay;
constexpr int64_t MaxMillis = DaysTo10000 * MillisPerDay;
constexpr int64_t MaxTicks = DaysTo10000 * DateTime::TicksPerDay - 1;
// Both double limits are exclusive. 2,958,466 is DaysTo10000 less DaysTo1899, the first day past
// year 9999; -657,435 is the day before the lowest date.
constexpr double OADateMaxAsDouble = 2'958'466.0;
constexpr double OADateMinAsDouble = -657'435.0;

[[noreturn]] void IllegalOADate() {
    throw std::invalid_argument("Not a legal OleAut date.");
}

DateTime FromOADate(double value) {
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(value < OADateMaxAsDouble && value > OADateMinAsDouble)) IllegalOADate();
    // Adding half a millisecond away from zero makes the truncating cast round to the nearest. For
    // -1.25 this gives -108,000,000; the step below takes the remainder -21,600,000 twice and
    // leaves -64,800,000, which is 06:00 on 1899-12-29.
    int64_t millis = int64_t(value * double(MillisPerDay) + (value >= 0 ? 0.5 : -0.5));
    // Before 1899-12-30 the fraction still counts forward from the day's midnight.
    if (millis < 0) millis -= (millis % MillisPerDay) * 2;
    millis += DoubleDateOffset / TicksPerMillisecond;
    // Checked again because rounding can lift a value just under the upper limit onto the first
    // day of year 10000.
    if (millis < 0 || millis >= MaxMillis) IllegalOADate();
    return {millis * TicksPerMillisecond, engine::DateTimeKind::Unspecified};
}

int LayerOrError(const std::string& layerName) {
    int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) engine::Log::Errorf("no layer named '{}'; layers unchanged", layerName);
    return layer;
}

void SetLayerDeep(engine::Transform* trans, int layer) {
    trans->sceneObject()->setLayer(layer);
    for (auto* child : trans->children()) SetLayerDeep(child, layer);
}

// The shared walk of the two weight forms: from the last entry down, the first
// index whose lower cumulative bound is not above the draw.
template <class W, class Total>
int Walk(std::span<const W> weights, Total total, Total r, int fallback) {
    // With weights 2, 3, 5 and a draw of 4, the total falls from 10 to 5, which is above 4, then
    // to 2, so index 1 is returned. Draws 0 to 1 give index 0, 2 to 4 index 1, and 5 to 9 index 2.
    for (int i = int(weights.size()) - 1; i >= 0; --i) {
        total -= Total(weights[size_t(i)]);
        if (r >= total) return i;
    }
    return fallback;
}

int SelectInt(std::span<const int> weights, int fallback) {
    if (weights.empty()) return fallback;
    // Summed in 64 bits so that large weights cannot overflow; the draw itself is an int, hence
    // the limit of INT_MAX.
    int64_t total = 0;
    for (int w : weights) total += w;
    int r = engine::Random::Shared().Range(0, int(std::min<int64_t>(total, INT_MAX)));
    return Walk<int, int64_t>(weights, total, r, fallback);
}

// Entries of weight 0 (or less) are never chosen, also when the draw lands on the
// upper end or rounding leaves the running total a little above it; only when no
// weight is positive does the walk give the last index, as the integer form does.
int SelectFloat(std::span<const float> weights, int fallback) {
    if (weights.empty()) return fallback;
    float total = 0;
    int lowestPositive = -1;
    for (size_t i = 0; i < weights.size(); ++i)
        if (weights[i] > 0) {
            total += weights[i];
            if (lowestPositive < 0) lowestPositive = int(i);
        }
    if (lowestPositive < 0) return int(weights.size()) - 1;
    float r = engine::Random::Shared().Range(0.0f, total);
    for (int i = int(weights.size()) - 1; i >= 0; --i) {
        float w = weights[size_t(i)];
        // Must skip the same entries as the summing loop, or the running total would no longer
        // match the sum the draw was made from.
        if (!(w > 0)) continue;
        total -= w;
        if (r >= total) return i;
    }
    return lowestPositive;
}

}  // namespace

std::string Utility::stringBuilder = [] {
    std::string s;
    s.reserve(128);
    return s;
}();

// ---- dates ----

DateTime Utility::Now() {
    return engine::WallClock::Now();
}

DateTime Utility::GetDateTimeAt(int64_t ticks) {
    // Ticks out of range become tick 0 instead of an exception, unlike the overload for doubles,
    // which throws.
    if (ticks < 0 || ticks > MaxTicks) return {0, engine::DateTimeKind::Unspecified};
    return {ticks, engine::DateTimeKind::Unspecified};
}

DateTime Utility::GetDateTimeAt(double oaDate) {
    return FromOADate(oaDate);
}

TimeSpan Utility::GetSaveTime(int64_t ticks) {
    // Negative when the saved moment lies ahead of now. Ticks out of range count as 0, so the span
    // then reaches back to the start of year 1.
    return TimeSpan(Now().ticks - GetDateTimeAt(ticks).ticks);
}

TimeSpan Utility::GetSaveTime(double oaDate) {
    return TimeSpan(Now().ticks - FromOADate(oaDate).ticks);
}

DateTime Utility::GetOnlyDateAt(const DateTime& date) {
    return date.Date();
}

DateTime Utility::GetOnlyDateAt(double oaDate) {
    return FromOADate(oaDate).Date();
}

double Utility::ToOADate(const DateTime& date) {
    int64_t value = date.ticks;
    // Tick 0 maps to 0.0, which FromOADate reads back as 1899-12-30, so this one value does not
    // survive a round trip.
    if (value == 0) return 0.0;
    // A time of day alone counts from 1899-12-30.
    if (value < DateTime::TicksPerDay) value += DoubleDateOffset;
    if (value < OADateMinAsTicks) IllegalOADate();
    int64_t millis = (value - DoubleDateOffset) / TicksPerMillisecond;
    if (millis < 0) {
        int64_t frac = millis % MillisPerDay;
        // Undoes the mirrored fraction of FromOADate. For 06:00 on 1899-12-29, millis is
        // -64,800,000; twice the missing 21,600,000 is taken off, giving -108,000,000 or -1.25.
        if (frac != 0) millis -= (MillisPerDay + frac) * 2;
    }
    return double(millis) / double(MillisPerDay);
}

double Utility::ToDouble(int64_t ticks) {
    return ToOADate(GetDateTimeAt(ticks));
}

int64_t Utility::ToLong(double oaDate) {
    return FromOADate(oaDate).ticks;
}

int Utility::GetDayDifferent(const DateTime& first, const DateTime& second) {
    // Counts midnights, not spans of 24 hours: 23:59 to 00:01 the next day gives 1. The result is
    // negative when second is the earlier day.
    return int((second.Date().ticks - first.Date().ticks) / DateTime::TicksPerDay);
}

int Utility::GetDayDifferent(double firstOaDate, double secondOaDate) {
    return GetDayDifferent(FromOADate(firstOaDate), FromOADate(secondOaDate));
}

namespace {
DateTime WeekMonday(const DateTime& date) {
    DateTime day = date.Date();
    int dow = day.DayOfWeek();
    // Sunday is day 0 but closes the week here, so it goes back 6 days; a Wednesday, day 3, goes
    // back 2.
    return day.AddDays(-(dow == 0 ? 6 : dow - 1));
}
DateTime LastDayOfPreviousMonth(const DateTime& date) {
    DateTime day = date.Date();
    // Taking off the day number, such as 15 days from the 15th, lands on the day before the 1st.
    // That date differs for each month and year, so comparing two of them compares both at once.
    return day.AddDays(-day.Day());
}
}  // namespace

bool Utility::DatesAreInTheSameWeek(const DateTime& date1, const DateTime& date2) {
    return WeekMonday(date1) == WeekMonday(date2);
}

bool Utility::DatesAreInTheSameMonth(const DateTime& date1, const DateTime& date2) {
    return LastDayOfPreviousMonth(date1) == LastDayOfPreviousMonth(date2);
}

DateTime Utility::NextWeek() {
    return NextWeek(Now());
}

DateTime Utility::NextWeek(const DateTime& now) {
    // Gives the next Monday, 1 to 7 days ahead: Monday gets 7, Saturday 2, and Sunday's 8 is
    // brought down to 1. On a Monday the result is therefore a week later, not the same day.
    int add = 8 - now.DayOfWeek();
    if (add > 7) add = 1;
    return now.AddDays(add).Date();
}

DateTime Utility::NextMonth() {
    return NextMonth(Now());
}

DateTime Utility::NextMonth(const DateTime& now) {
    // Yields midnight on the last day of the month now is in: 15 March moves to 15 April, and the
    // month before that ends on 31 March.
    return LastDayOfPreviousMonth(AddMonths(now, 1));
}

DateTime Utility::AddMonths(const DateTime& date, int months) {
    // Months are counted from zero so that division carries the year: November 2023 plus 3 is
    // 24,289, giving year 2024, remainder 1, so February.
    int total = date.Year() * 12 + (date.Month() - 1) + months;
    int year = total / 12;
    int month = total % 12 + 1;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    // A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February.
    int day = std::min(date.Day(), last);
    DateTime d = DateTime::FromCivil(year, month, day, 0, 0, 0, date.kind);
    // FromCivil was given midnight, so the time of day is put back here down to the tick.
    d.ticks += date.ticks % DateTime::TicksPerDay;
    return d;
}

// ---- random choice ----

int Utility::GetRandSelect(std::span<const int> weights) {
    // An empty list gives 0, the same as choosing the first entry; the form below returns -1 so
    // that callers can tell them apart.
    return SelectInt(weights, 0);
}

int Utility::GetRandSelectNullToNegative(std::span<const int> weights) {
    return SelectInt(weights, -1);
}

int Utility::GetRandSelect(const BetterList<int>& weights, int nonSelectValue) {
    // Only the first size elements of the buffer take part in the choice.
    return SelectInt(std::span<const int>(weights.buffer.data(), size_t(weights.size)), nonSelectValue);
}

int Utility::GetRandSelect(std::span<const float> weights) {
    return SelectFloat(weights, 0);
}

int Utility::GetRandSelectNullToNegative(std::span<const float> weights) {
    return SelectFloat(weights, -1);
}

int Utility::GetRandSelect(const BetterList<float>& weights, int nonSelectValue) {
    return SelectFloat(std::span<const float>(weights.buffer.data(), size_t(weights.size)), nonSelectValue);
}

bool Utility::GetRandRatio(float ratio) {
    return engine::Random::Shared().Value() < ratio;
}

// ---- layers ----

void Utility::ChangeLayersRecursively(engine::Transform* trans, const std::string& layerName) {
    if (!trans) return;
    // The name is resolved before any object is touched, so an unknown layer changes nothing.
    int layer = LayerOrError(layerName);
    if (layer >= 0) SetLayerDeep(trans, layer);
}

void Utility::SetLayerToChildren(engine::Transform* trans, const std::string& layerName) {
    if (!trans) return;
    int layer = LayerOrError(layerName);
    if (layer < 0) return;
    for (auto* t : trans->sceneObject()->GetComponentsInChildren<engine::Transform>(false))
        t->sceneObject()->setLayer(layer);
}

// ---- scene ----

engine::RectTransform* Utility::FindTopCanvas(engine::Transform* rect) {
    if (!rect) return nullptr;
    // Starts at the parent, so a canvas on rect itself is passed over, and stops at the nearest
    // one above it.
    for (engine::Transform* t = rect->parent(); t; t = t->parent())
        if (t->sceneObject()->GetComponent<engine::Canvas>())
            return t->sceneObject()->GetComponent<engine::RectTransform>();
    return nullptr;
}

bool Utility::IsSceneLoaded(const std::string& sceneName) {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        if (scene->name() == sceneName && scene->isLoaded()) return true;
    return false;
}

float Utility::InverseLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& value) {
    glm::vec3 ab = b - a;
    // Projects value onto the line from a to b: with a at the origin, b at (10,0,0) and value
    // (5,3,0) it is 50 / 100 = 0.5. The result is not limited to 0..1, and a and b must differ or
    // the divisor is zero.
    return glm::dot(value - a, ab) / glm::dot(ab, ab);
}

// ---- collections ----

int Utility::FindNumber(const std::string& str) {
    // Digits are joined wherever they stand, so "a1b23" gives 123, and a minus sign is ignored.
    std::string digits;
    for (char c : str)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return -1;
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Testing after each digit stops long runs before the 64-bit value could overflow; a
        // number too large for int reads as -1, like no number.
        if (value > INT_MAX) return -1;
    }
    return int(value);
}

std::shared_ptr<std::unordered_map<std::string, int>> Utility::DictionaryInit(
    std::shared_ptr<std::unordered_map<std::string, int>> dic, const std::vector<std::string>& keys) {
    if (!dic) dic = std::make_shared<std::unordered_map<std::string, int>>();
    // Keys already present keep their value; a map passed in is changed in place and returned.
    for (const auto& key : keys) dic->try_emplace(key, 0);
    return dic;
}

std::shared_ptr<std::vector<std::string>> Utility::ListInit(std::shared_ptr<std::vector<std::string>> list,
                                                            const std::vector<std::string>& items) {
    if (!list) list = std::make_shared<std::vector<std::string>>();
    // The search covers items added by this loop, so repeats within items are dropped as well.
    for (const auto& item : items)
        if (std::find(list->begin(), list->end(), item) == list->end()) list->push_back(item);
    return list;
}

// ---- waits ----

engine::Routine Utility::WaitForRealSeconds(float time) {
    // The clock is tested before the first wait, so a time of 0 or less finishes without waiting
    // for a frame.
    double start = engine::Time::realtimeSinceStartupAsDouble();
    while (engine::Time::realtimeSinceStartupAsDouble() < start + double(time)) co_await engine::NextFrame();
}

glm::vec3 Utility::RandomPos(const engine::BoxCollider* box) {
    engine::Transform* t = box->transform();
    glm::vec3 scale = t->lossyScale();
    glm::quat rot = t->rotation();
    // The box centre is local, so it is scaled, then rotated, then moved by the position.
    glm::vec3 centre = t->position() + rot * (box->center * scale);
    auto& r = engine::Random::Shared();
    glm::vec3 half = box->size * scale * 0.5f;
    // Drawn in separate statements because C++ leaves the evaluation order of function arguments
    // open; this fixes the order x, y, z for a given random sequence.
    float x = r.Range(-half.x, half.x);
    float y = r.Range(-half.y, half.y);
    float z = r.Range(-half.z, half.z);
    return centre + rot * glm::vec3(x, y, z);
}

glm::vec3 Utility::getRandomPosFromCollider(const engine::BoxCollider2D* collider, float sizeRatio) {
    engine::Transform* t = collider->transform();
    glm::vec3 scale = t->lossyScale();
    glm::vec3 pos = t->position();
    auto& r = engine::Random::Shared();
    // sizeRatio shrinks the area around its centre: size 4, scale 1 and ratio 0.5 give -1 to 1.
    // The object's rotation is not applied, and z is returned as 0.
    float hx = collider->size.x * scale.x * sizeRatio * 0.5f;
    float hy = collider->size.y * scale.y * sizeRatio * 0.5f;
    float x = collider->offset.x * scale.x + pos.x + r.Range(-hx, hx);
    float y = collider->offset.y * scale.y + pos.y + r.Range(-hy, hy);
    return {x, y, 0};
}

engine::Bounds Utility::UnionRendererBounds(engine::Transform* trans) {
    engine::Bounds b;
    b.center = trans->position();
    auto addBox = [&](const engine::Transform* t, const glm::vec3& lo, const glm::vec3& hi) {
        glm::mat4 m = t->localToWorldMatrix();
        // The bits of i pick low or high per axis, so 5 is high x, low y, high z. All eight
        // corners are transformed because rotation can make any of them the outermost.
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
            b.Encapsulate(glm::vec3(m * glm::vec4(corner, 1)));
        }
    };
    for (auto* mr : trans->sceneObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!mr->enabled() || !mr->mesh || mr->mesh->vertices.empty()) continue;
        glm::vec3 lo = mr->mesh->vertices[0], hi = lo;
        for (auto& v : mr->mesh->vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        addBox(mr->transform(), lo, hi);
    }
    for (auto* sr : trans->sceneObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!sr->enabled() || !sr->sprite) continue;
        // Sprites are 100 pixels to a world unit, placed by their pivot.
        glm::vec2 size = glm::vec2(sr->sprite->rect.z, sr->sprite->rect.w) / 100.0f;
        // A 200 by 100 pixel sprite with pivot (0.5, 0.5) has size (2, 1) and runs from (-1, -0.5)
        // to (1, 0.5).
        glm::vec2 lo = -sr->sprite->pivot * size;
        addBox(sr->transform(), glm::vec3(lo, 0), glm::vec3(lo + size, 0));
    }
    // The centre becomes an offset from trans, while the box stays aligned to the world axes.
    b.center -= trans->position();
    return b;
}

engine::Component* Utility::CopyComponentUntyped(const engine::Component* source,
                                                 engine::SceneObject* destination) {
    if (!source || !destination) return nullptr;
    const engine::TypeInfo* type = source->typeInfo();
    // Copying relies on the clone function of the source's runtime type; without one an error is
    // logged and the destination is left unchanged.
    if (!type || !type->cloneComponent) {
        engine::Log::Error("CopyComponent: the component's type cannot be copied");
        return nullptr;
    }
    return destination->AddComponent(type->cloneComponent(*source));
}

}  // namespace QXPackage
