// Queued tip dialogues: the dialogues under this object are shown one at a time
// from a queue, each gated by a saved flag and setting saved flags when shown
// and when closed. Tips registered in one frame form a group: the close button
// or the back key drops the rest of the group, paging past a tip's last page
// lets the next one follow.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/QXAction.h"
#include "framework/Singleton.h"

namespace engine {
class Routine;
}

namespace QXPackage {

class UITipDialogue;

class UITipManager : public Singleton<UITipManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.UITipManager";

    struct TipEntity {
        static constexpr std::string_view ClassName = "QXPackage.UITipManager+TipEntity";
        int _openFrame = 0;
        std::string _tipName;
        std::string _checkFlag;
        bool _openWhenNoFlag = false;
        std::string _openFlag;
        std::string _closeFlag;
        bool _useCloseButton = false;
        template <class V>
        void Fields(V& v) {
            v("_openFrame", _openFrame);
            v("_tipName", _tipName);
            v("_checkFlag", _checkFlag);
            v("_openWhenNoFlag", _openWhenNoFlag);
            v("_openFlag", _openFlag);
            v("_closeFlag", _closeFlag);
            v("_useCloseButton", _useCloseButton);
        }
    };

    QXAction<> _onAllOpenedTipClose;
    std::vector<engine::Ref<UITipDialogue>> _tipPool;
    std::vector<TipEntity> _queue;
    bool _isRunQueue = false;
    engine::Ref<UITipDialogue> _currentTipDialogue;
    int _currentTipOpenFrame = -1;
    static inline bool _IsWaitTipClose = false;

    void Awake() override;
    void OnDisable() override;

    static void OpenTip(const std::string& tipName);
    void RegistTip(const std::string& tipName);
    void RegistTip(TipEntity entity);
    UITipDialogue* FindTip(const std::string& tipName) const;
    static bool CheckAndShowTip(const std::string& tipId, const std::string& checkFlag, bool openWhenNoFlag,
                                bool useCloseButton);
    static bool IsTipAvailabled(const std::string& checkFlag, bool openWhenNoFlag);
    static void SetFlag(const std::string& flagText);
    static void CloseTipGroup();
    // The back key: closes the group on screen; false when no tip is on screen.
    static bool BackControl();

private:
    engine::Routine RunQueue();
};

}  // namespace QXPackage
