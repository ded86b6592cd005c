// One wall-clock timer: when it starts (a local-time OLE Automation date; 0 means
// now), how long it runs, how many more rounds it loops, and its span on the
// real-time clock (seconds since the game started) worked out from those.
#pragma once

namespace QXPackage {

struct TimerEntity {
    bool isValidate = false;
    int id = 0;
    double startTime = 0;
    float duration = 0;
    int loopCount = 0;
    bool skipFlag = false;
    float realStartTime = 0;
    float realEndTime = 0;

    static TimerEntity Null() { return {}; }

    // A start of 0 becomes now; the real span follows from the start and the duration.
    void UpdateRealTime();
    void SetSkipFlag(bool flag) { skipFlag = flag; }
    void SetLoopCount(int count) { loopCount = count; }

    template <class V>
    void Fields(V& v) {
        v("isValidate", isValidate);
        v("id", id);
        v("startTime", startTime);
        v("duration", duration);
        v("loopCount", loopCount);
        v("skipFlag", skipFlag);
        v("realStartTime", realStartTime);
        v("realEndTime", realEndTime);
    }
};

}  // namespace QXPackage
