/*
 * Runs tips through one queue. Registration copies the flag settings of the matching pooled
 * dialogues into entries; the RunQueue routine takes entries from the front, tests their flag,
 * opens the dialogue and waits until its OnDisable clears _IsWaitTipClose. The frame number
 * stamped on an entry ties it to its group, and _currentTipOpenFrame holds that of the tip on
 * screen, or -1, so CloseTipGroup knows what to drop.
 */
#include "framework/ui/UITipManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "framework/Flag.h"
#include "framework/ui/UITipDialogue.h"

namespace QXPackage {

ENGINE_REFLECT(UITipManager) {}

namespace {

// Lets names that differ just by "Over" match: "JumpOver" and "Jump" find the same dialogue.
std::string WithoutOver(std::string name) {
    for (size_t at = name.find("Over"); at != std::string::npos; at = name.find("Over", at))
        name.erase(at, 4);
    return name;
}

}  // namespace

void UITipManager::Awake() {
    Singleton<UITipManager>::Awake();
    _tipPool.clear();
    // A child without a UITipDialogue leaves a null entry, so code that walks the pool must test
    // for it.
    for (auto* child : transform()->children())
        _tipPool.emplace_back(child->sceneObject()->GetComponent<UITipDialogue>());
}

void UITipManager::OnDisable() {
    // The queue routine stops with the object; a later registration starts it again.
    _isRunQueue = false;
}

void UITipManager::OpenTip(const std::string& tipName) {
    if (UITipManager* manager = Instance()) manager->RegistTip(tipName);
}

void UITipManager::RegistTip(const std::string& tipName) {
    const std::string wanted = WithoutOver(tipName);
    bool found = false;
    for (auto& dialogue : _tipPool) {
        if (!dialogue || WithoutOver(dialogue->sceneObject()->name()) != wanted) continue;
        found = true;
        TipEntity e;
        e._tipName = tipName;
        e._checkFlag = dialogue->_openCheckFlag;
        e._openWhenNoFlag = dialogue->_openTipWhenNoFlag;
        e._openFlag = dialogue->_openFlag;
        e._closeFlag = dialogue->_closeFlag;
        e._useCloseButton = false;
        RegistTip(std::move(e));
    }
    if (!found)
        engine::Log::Warningf("UITipManager \"{}\": no tip dialogue named '{}'", sceneObject()->name(),
                              tipName);
}

void UITipManager::RegistTip(TipEntity entity) {
    // This is the group key that CloseTipGroup compares. On an inactive manager the entry just
    // waits in the queue.
    entity._openFrame = engine::Time::frameCount();
    _queue.push_back(std::move(entity));
    if (!_isRunQueue && isActiveAndEnabled()) StartRoutine(RunQueue());
}

UITipDialogue* UITipManager::FindTip(const std::string& tipName) const {
    const std::string wanted = WithoutOver(tipName);
    for (auto& dialogue : _tipPool)
        if (dialogue && WithoutOver(dialogue->sceneObject()->name()) == wanted) return dialogue.get();
    return nullptr;
}

// An empty flag lets the tip through. Without a Flag instance a named flag counts as unset, so the
// tip passes just when openWhenNoFlag is true.
bool UITipManager::IsTipAvailabled(const std::string& checkFlag, bool openWhenNoFlag) {
    if (checkFlag.empty()) return true;
    Flag* flags = Flag::Instance.get();
    bool has = flags && flags->HasFlagFormat(checkFlag);
    return openWhenNoFlag ? !has : has;
}

bool UITipManager::CheckAndShowTip(const std::string& tipId, const std::string& checkFlag,
                                   bool openWhenNoFlag, bool useCloseButton) {
    UITipManager* manager = Instance();
    if (!manager || !IsTipAvailabled(checkFlag, openWhenNoFlag)) return false;
    UITipDialogue* dialogue = manager->FindTip(tipId);
    if (!dialogue) return false;
    dialogue->Init(useCloseButton);
    dialogue->Open();
    manager->_currentTipDialogue = dialogue;
    return true;
}

// Takes a comma-separated list and skips empty parts: "a,,b" sets a and b.
void UITipManager::SetFlag(const std::string& flagText) {
    if (flagText.empty()) return;
    Flag* flags = Flag::Instance.get();
    if (!flags) return;
    size_t start = 0;
    for (;;) {
        size_t at = flagText.find(',', start);
        std::string part = flagText.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!part.empty()) flags->SetFlagFormat(part);
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

void UITipManager::CloseTipGroup() {
    UITipManager* manager = Instance();
    if (!manager || manager->_currentTipOpenFrame < 0) return;
    // RunQueue has already taken the shown tip's entry off the queue, so the dialogue is closed
    // separately. With a tip of frame 50 on screen and entries of 50 and 51 queued, the 50 is
    // erased and the 51 still follows.
    if (UITipDialogue* shown = manager->_currentTipDialogue.get()) shown->Close();
    const int frame = manager->_currentTipOpenFrame;
    for (int i = int(manager->_queue.size()) - 1; i >= 0; --i)
        if (manager->_queue[size_t(i)]._openFrame == frame)
            manager->_queue.erase(manager->_queue.begin() + i);
}

bool UITipManager::BackControl() {
    UITipManager* manager = Instance();
    if (!manager || !manager->_currentTipDialogue) return false;
    CloseTipGroup();
    return true;
}

engine::Routine UITipManager::RunQueue() {
    _isRunQueue = true;
    while (!_queue.empty()) {
        TipEntity entry = _queue.front();
        _queue.erase(_queue.begin());
        // The flag is tested when the entry's turn comes, not at registration, so flags set by
        // earlier tips count. A refused entry is dropped without setting its own flags.
        if (!CheckAndShowTip(entry._tipName, entry._checkFlag, entry._openWhenNoFlag, entry._useCloseButton))
            continue;
        _currentTipOpenFrame = entry._openFrame;
        if (!entry._openFlag.empty()) SetFlag(entry._openFlag);
        // UITipDialogue::OnDisable clears this, so the routine goes on once the dialogue is
        // deactivated, whichever way it was closed.
        _IsWaitTipClose = true;
        while (_IsWaitTipClose) co_await engine::NextFrame();
        _currentTipDialogue = nullptr;
        _currentTipOpenFrame = -1;
        if (!entry._closeFlag.empty()) SetFlag(entry._closeFlag);
        // A listener that registers a tip here just extends the queue, since _isRunQueue is still
        // true, and the loop picks the entry up.
        if (_queue.empty()) _onAllOpenedTipClose.Raise();
    }
    _isRunQueue = false;
}

}  // namespace QXPackage
