/*
 * Shows one screen in two roles: a saved-game picker that owes its caller an answer, and a plain
 * text list that owes none. The static functions open the menu and hand it the content; the
 * pending callback is then kept in the menu until a button, the back key or a new use of the
 * screen answers it. All those paths go through Answer, which clears the callback, so a request is
 * answered once.
 */
#include "game/screens/frontend/MenuPlatformList.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuPlatformList) {
    type.BaseType<Menu>();
    type.Method("OnButtonSlot", &MenuPlatformList::OnButtonSlot);
    type.Method("OnButtonCreate", &MenuPlatformList::OnButtonCreate);
    type.Method("OnButtonClose", &MenuPlatformList::OnButtonClose);
    type.Method("OnBackEvent", &MenuPlatformList::OnBackEvent);
}

namespace {

// Drops the seconds: 5,430,000 ms gives 90 whole minutes and so "1 h 30 min", while 59,999 ms
// gives "0 h 0 min".
std::string PlayedTime(int64_t ms) {
    const int64_t minutes = ms / 60000;
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

}  // namespace

bool MenuPlatformList::OpenPicker(const engine::SavedGamePickerRequest& request,
                                  engine::SavedGamePickerAnswer answer) {
    auto* menus = MenuManager::Instance();
    auto* menu = menus ? menus->OpenMenu<MenuPlatformList>(kMenuName) : nullptr;
    if (!menu) {
        // The caller gets an answer even when the screen cannot open, so its request does not stay
        // pending.
        if (answer) answer(engine::SelectUIStatus::InternalError, {});
        return false;
    }
    menu->ShowPicker(request, std::move(answer));
    return true;
}

bool MenuPlatformList::OpenList(const std::string& title, const std::vector<std::string>& lines) {
    auto* menus = MenuManager::Instance();
    auto* menu = menus ? menus->OpenMenu<MenuPlatformList>(kMenuName) : nullptr;
    if (!menu) return false;
    menu->ShowList(title, lines);
    return true;
}

void MenuPlatformList::ShowPicker(const engine::SavedGamePickerRequest& request,
                                  engine::SavedGamePickerAnswer answer) {
    Answer(engine::SelectUIStatus::UserClosedUI, {});  // a picker left open answers first
    _answer = std::move(answer);
    // Just the first saved game is offered, even if the request holds more. It is kept because
    // OnButtonSlot answers with it later.
    _listed = request.games.empty() ? engine::SavedGameMetadata{} : request.games.front();
    if (_title) _title->SetText(request.title);
    if (_body) _body->SetText(request.games.empty() ? "No saved games." : "");
    if (_slot) _slot->SetActive(!request.games.empty());
    if (_slotLabel && !request.games.empty())
        _slotLabel->SetText(_listed.filename + "\n" + _listed.description + "\n" +
                            PlayedTime(_listed.totalTimePlayedMs));
    if (_create) _create->SetActive(request.allowCreate);
}

void MenuPlatformList::ShowList(const std::string& title, const std::vector<std::string>& lines) {
    // The screen may still hold a picker request, which has to be answered before its buttons are
    // hidden below.
    Answer(engine::SelectUIStatus::UserClosedUI, {});
    if (_title) _title->SetText(title);
    std::string body;
    for (const std::string& line : lines) body += line + "\n";
    if (_body) _body->SetText(lines.empty() ? "-" : body);
    if (_slot) _slot->SetActive(false);
    if (_create) _create->SetActive(false);
}

void MenuPlatformList::OnButtonSlot() {
    Answer(engine::SelectUIStatus::SavedGameSelected, _listed);
    // The request has been answered by now, so the "closed" answer inside OnButtonClose finds no
    // callback and does nothing.
    OnButtonClose();
}

void MenuPlatformList::OnButtonCreate() {
    // A new game is reported as a selection too, with just the file name filled in.
    engine::SavedGameMetadata fresh;
    fresh.filename = "userData";
    Answer(engine::SelectUIStatus::SavedGameSelected, fresh);
    OnButtonClose();
}

void MenuPlatformList::OnButtonClose() {
    Answer(engine::SelectUIStatus::UserClosedUI, {});
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<MenuPlatformList>(sceneObject());
}

void MenuPlatformList::OnBackEvent() {
    OnButtonClose();
}

void MenuPlatformList::Answer(engine::SelectUIStatus status, engine::SavedGameMetadata game) {
    if (!_answer) return;
    // The callback is taken out and the member cleared before the call, so a callback that closes
    // this screen or opens another picker cannot be called twice or have its new request wiped
    // afterwards.
    auto answer = std::move(_answer);
    _answer = nullptr;
    answer(status, std::move(game));
}

}  // namespace QXPackage::Vorlane
