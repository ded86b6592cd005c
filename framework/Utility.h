// Shared static operations of the framework and the game: local dates and OLE
// Automation dates (days since 1899-12-30 as a double: how the saved progress
// keeps dates), calendar-day differences, Monday-to-Sunday weeks and months,
// weighted random choice, layers, deep copies and a wait counted in real time.
//
// The OLE Automation conversions fail as the platform's do: std::invalid_argument
// ("Not a legal OleAut date.") for values outside 0100-01-01 to 9999-12-31 and
// for NaN. Main thread only, except the date operations, which are pure.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/routines/Routine.h"
#include "framework/BetterList.h"
#include "framework/DeepCopy.h"

namespace engine {
class BoxCollider;
class BoxCollider2D;
class Component;
class RectTransform;
class SceneObject;
class Transform;
struct Bounds;
}  // namespace engine

namespace QXPackage {

// A length of time in 100-nanosecond ticks, like the dates.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, engine::DateTime::TicksPerSecond>>;

class Utility {
public:
    // The one text builder of the number texts: each clears it, fills it and
    // takes its text. Only main-thread code uses it.
    static std::string stringBuilder;

    // ---- dates ----
    static engine::DateTime Now();
    // 0001-01-01 00:00 when the count is outside the valid range.
    static engine::DateTime GetDateTimeAt(int64_t ticks);
    static engine::DateTime GetDateTimeAt(double oaDate);
    // From the moment to now: positive for moments in the past.
    static TimeSpan GetSaveTime(int64_t ticks);
    static TimeSpan GetSaveTime(double oaDate);
    static engine::DateTime GetOnlyDateAt(const engine::DateTime& date);
    static engine::DateTime GetOnlyDateAt(double oaDate);
    static double ToDouble(int64_t ticks);
    static int64_t ToLong(double oaDate);
    static double ToOADate(const engine::DateTime& date);
    // Whole calendar days from the first date to the second (both cut to midnight).
    static int GetDayDifferent(const engine::DateTime& first, const engine::DateTime& second);
    static int GetDayDifferent(double firstOaDate, double secondOaDate);
    static bool DatesAreInTheSameWeek(const engine::DateTime& date1, const engine::DateTime& date2);
    static bool DatesAreInTheSameMonth(const engine::DateTime& date1, const engine::DateTime& date2);
    // Midnight of the next Monday after the day.
    static engine::DateTime NextWeek();
    static engine::DateTime NextWeek(const engine::DateTime& now);
    // Midnight of the last day of the date's month.
    static engine::DateTime NextMonth();
    static engine::DateTime NextMonth(const engine::DateTime& now);
    // The same time of day one calendar month later, the day clamped to the month's end.
    static engine::DateTime AddMonths(const engine::DateTime& date, int months);

    // ---- random choice (the engine's shared generator) ----
    // Index i with probability w[i] / sum; 0 when the list is empty. Weight 0 is
    // never chosen unless every weight is 0, which gives the last index.
    static int GetRandSelect(std::span<const int> weights);
    static int GetRandSelectNullToNegative(std::span<const int> weights);
    static int GetRandSelect(const BetterList<int>& weights, int nonSelectValue);
    static int GetRandSelect(std::span<const float> weights);
    static int GetRandSelectNullToNegative(std::span<const float> weights);
    static int GetRandSelect(const BetterList<float>& weights, int nonSelectValue);
    static bool GetRandRatio(float ratio);
    // A uniform random world point inside the box, turned and scaled with its object.
    static glm::vec3 RandomPos(const engine::BoxCollider* box);
    // A random point of the flat box (rotation ignored, z = 0), its size scaled by sizeRatio.
    static glm::vec3 getRandomPosFromCollider(const engine::BoxCollider2D* collider, float sizeRatio);

    // An element at a uniform random index; std::out_of_range on an empty list.
    template <class T>
    static const T& PickRandom(const std::vector<T>& list) {
        return list.at(size_t(engine::Random::Shared().Range(0, int(list.size()))));
    }
    // The same, drawn from a generator made for this call, not the shared one.
    template <class T>
    static const T& PickRandomFixed(const std::vector<T>& list) {
        engine::Random fresh(std::random_device{}());
        return list.at(size_t(fresh.Range(0, int(list.size()))));
    }
    // The elements in random order; the given list ends empty.
    template <class E>
    static std::vector<E> ShuffleList(std::vector<E>& list) {
        engine::Random fresh(std::random_device{}());
        std::vector<E> out;
        out.reserve(list.size());
        while (!list.empty()) {
            size_t i = size_t(fresh.Range(0, int(list.size())));
            out.push_back(std::move(list[i]));
            list.erase(list.begin() + std::ptrdiff_t(i));
        }
        return out;
    }

    // ---- layers ----
    // The named layer on the object and every descendant, inactive ones included.
    static void ChangeLayersRecursively(engine::Transform* trans, const std::string& layerName);
    // The named layer on the object and every active descendant; an inactive
    // object and everything below it keep their layer.
    static void SetLayerToChildren(engine::Transform* trans, const std::string& layerName);

    // ---- scene ----
    // The first ancestor (from the parent up) that carries a canvas, as a rect
    // transform; null when that ancestor has none or no ancestor carries a canvas.
    static engine::RectTransform* FindTopCanvas(engine::Transform* rect);
    // An open scene of exactly that name, fully loaded.
    static bool IsSceneLoaded(const std::string& sceneName);
    // The box around the position and every active renderer below (itself included),
    // its centre relative to the position.
    static engine::Bounds UnionRendererBounds(engine::Transform* trans);
    // dot(value - a, b - a) / dot(b - a, b - a), not clamped (not finite when a == b).
    static float InverseLerp(const glm::vec3& a, const glm::vec3& b, const glm::vec3& value);

    // ---- collections and copies ----
    // The decimal digits of the text as a 32-bit integer; -1 when there are none
    // or they do not fit.
    static int FindNumber(const std::string& str);
    // Adds the missing keys with 0; existing values stay. Makes the dictionary when null.
    static std::shared_ptr<std::unordered_map<std::string, int>> DictionaryInit(
        std::shared_ptr<std::unordered_map<std::string, int>> dic, const std::vector<std::string>& keys);
    // Appends the items not yet present, in order. Makes the list when null.
    static std::shared_ptr<std::vector<std::string>> ListInit(std::shared_ptr<std::vector<std::string>> list,
                                                              const std::vector<std::string>& items);
    // std::out_of_range on an empty list.
    template <class T>
    static const T& OfLast(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("OfLast of an empty list");
        return list.back();
    }
    // Each distinct element once, in order of first occurrence.
    template <class T>
    static std::vector<T> RemoveDuplicates(const std::vector<T>& list) {
        std::vector<T> out;
        for (const T& item : list)
            if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
        return out;
    }
    // Every listed field of the source into the destination (classes list their
    // fields with Fields; the copy is deep for records, shared for assets).
    template <class T>
    static void CopyValue(const T& source, T& destination) {
        DeepCopy::Into(source, destination);
    }
    // Adds a copy of the component (its exact type, every field) to the object.
    template <class T>
    static T* CopyComponent(const T* source, engine::SceneObject* destination) {
        return dynamic_cast<T*>(CopyComponentUntyped(source, destination));
    }
    static engine::Component* CopyComponentUntyped(const engine::Component* source,
                                                   engine::SceneObject* destination);
    // A deep copy of a record graph (see DeepCopy): shared records and cycles
    // keep their shape, unlisted fields come back at their defaults; null for a
    // null source. A type that is not a saved record does not compile.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
        static_assert(DeepCopy::Copyable<T>, "The type must be serializable.");
        return DeepCopy::Of(source);
    }

    // ---- waits ----
    // Finishes once `time` seconds of real time have passed since its first step
    // (at once for 0 or less); time scale and pause do not stretch it.
    static engine::Routine WaitForRealSeconds(float time);
};

}  // namespace QXPackage
