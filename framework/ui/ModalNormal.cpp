/*
 * Fills the message box from its contents and ties a pause level to its life steps. Opening takes
 * the level through HoldPause; Closing and Disable both give it back through ReleasePause, with
 * _holdsPause keeping the calls balanced.
 */
#include "framework/ui/ModalNormal.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/PauseGame.h"

namespace QXPackage {

ENGINE_REFLECT(ModalNormal) {
    type.BaseType<Menu>();
}

// _holdsPause is left out on purpose of the list: a copy starts with false, so it never resumes a
// level that the other dialog took. A new field must be added here by hand.
ModalNormal::ModalNormal(const ModalNormal& other)
    : MenuModal<ModalNormal>(other),
      _tTitle(other._tTitle),
      _tMessage(other._tMessage),
      _tYes(other._tYes),
      _tNo(other._tNo),
      _tSub(other._tSub),
      _oYes(other._oYes),
      _oNo(other._oNo),
      _oSub(other._oSub),
      _pauseGame(other._pauseGame) {}

void ModalNormal::HoldPause() {
    if (!_pauseGame || _holdsPause) return;
    _holdsPause = true;
    PauseGame::Pause();
}

void ModalNormal::ReleasePause() {
    // Disable after Closing gets here a second time and must not resume twice.
    if (!_holdsPause) return;
    _holdsPause = false;
    PauseGame::Resume();
}

void ModalNormal::Opening() {
    MenuModal<ModalNormal>::Opening();
    HoldPause();
}

void ModalNormal::Closing() {
    MenuModal<ModalNormal>::Closing();
    ReleasePause();
}

void ModalNormal::Disable() {
    MenuModal<ModalNormal>::Disable();
    ReleasePause();
}

void ModalNormal::Init(const ModalContents& contents) {
    MenuModal<ModalNormal>::Init(contents);
    if (_tTitle) _tTitle->SetText(contents.title);
    if (_tMessage) _tMessage->SetText(contents.message);
    if (_tYes) _tYes->SetText(contents.yesCaption);
    if (_tNo) _tNo->SetText(contents.noCaption);
    if (_tSub) _tSub->SetText(contents.subCaption);
    if (_oYes) _oYes->SetActive(!contents.yesCaption.empty());
    if (_oNo) _oNo->SetActive(!contents.noCaption.empty());
    if (_oSub) _oSub->SetActive(!contents.subCaption.empty());
}

}  // namespace QXPackage
