/*
 * Keeps a static list of timers and completes them from the update loop. Inserting or replaying a
 * timer turns its calendar start into a span on the real-time clock, and OnUpdate checks the end
 * of that span against the current reading. The list is shared by the static calls and the
 * component, so events are raised with copies after the list has been changed, which lets
 * listeners insert or remove timers.
 */
#include "framework/Timer.h"

#include "engine/core/DateTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {
namespace {

// Local now as an OLE Automation date: days since 1899-12-30.
double NowAsOADate() {
    constexpr int64_t oleEpoch = 693'593LL * engine::DateTime::TicksPerDay;
    return double(engine::WallClock::Now().ticks - oleEpoch) / double(engine::DateTime::TicksPerDay);
}

}  // namespace

void TimerEntity::UpdateRealTime() {
    double now = NowAsOADate();
    // The zero is replaced in the entry itself, so a later call measures from the same moment
    // instead of starting over.
    if (startTime == 0) startTime = now;
    // The difference is in days: a start 0.25 days ago gives -21600 seconds, which puts
    // realStartTime that far before the current clock reading.
    realStartTime = engine::Time::realtimeSinceStartup() + float((startTime - now) * 86400.0);
    realEndTime = realStartTime + duration;
}

void Timer::InstallTimer() {
    if (Instance) return;
    auto* object = engine::SceneObject::Create("[Timer]");
    engine::DontDestroyOnLoad(object);
    Instance = object->AddComponent<Timer>();
}

void Timer::InsertTimer(TimerEntity timer, bool stackUp) {
    if (!timerEntities) timerEntities.emplace();
    for (auto& e : *timerEntities)
        if (e.id == timer.id) {
            if (stackUp && e.loopCount >= 0) ++e.loopCount;
            return;
        }
    timer.UpdateRealTime();
    timerEntities->push_back(timer);
    OnNewStartTimer.Raise(timer);
}

void Timer::RemoveTimer(int id) {
    if (!timerEntities) return;
    for (auto it = timerEntities->begin(); it != timerEntities->end(); ++it)
        if (it->id == id) {
            timerEntities->erase(it);
            return;
        }
}

void Timer::SkipTimer(int id) {
    if (!timerEntities) return;
    for (auto& e : *timerEntities)
        if (e.id == id) e.SetSkipFlag(true);
}

TimerEntity Timer::GetTimerEntity(int id) {
    if (timerEntities)
        for (auto& e : *timerEntities)
            if (e.id == id) return e;
    return TimerEntity::Null();
}

void Timer::ReplayTimerEntity() {
    if (!timerEntities) return;
    for (auto& e : *timerEntities) e.UpdateRealTime();
    float now = engine::Time::realtimeSinceStartup();
    auto copy = *timerEntities;
    for (auto& e : copy)
        if (e.realEndTime > now) OnNewStartTimer.Raise(e);
}

void Timer::OnUpdate(float, float, float, float currentRealTime) {
    if (!timerEntities) return;
    // Walking down means that an erase at i shifts only entries already visited.
    for (size_t i = timerEntities->size(); i-- > 0;) {
        if (i >= timerEntities->size()) continue;  // a listener removed timers
        TimerEntity e = (*timerEntities)[i];
        if (!e.skipFlag && !(e.realEndTime < currentRealTime)) continue;
        if (e.loopCount != 0) {
            auto& live = (*timerEntities)[i];
            if (live.loopCount > 0) --live.loopCount;
            live.skipFlag = false;
            // A round that ran out starts again at its old end, so late frames add no drift: a
            // 10-second round ending at 100 and noticed at 100.3 next ends at 110. A skipped round
            // starts now.
            live.realStartTime = e.skipFlag ? currentRealTime : e.realEndTime;
            live.realEndTime = live.realStartTime + live.duration;
            OnInterCompleteTimer.Raise(e);
        } else {
            timerEntities->erase(timerEntities->begin() + std::ptrdiff_t(i));
            OnCompleteTimer.Raise(e);
        }
    }
}

ENGINE_REFLECT(Timer) {
    type.BaseType<UpdatableBehaviour>();
}

}  // namespace QXPackage
