/*
 * Plays a dialogue from a page index: OnEnable resets it, OnButtonNext advances it, and UpdateDlg
 * redraws the speaker, sound, typed line and page objects from it. Past the last page OnButtonNext
 * goes through the virtual OnBackEvent, so a subclass can add its own closing steps. Both
 * CloseStory and OnDisable release the wait flag in StoryManager, the latter just when the queue
 * opened this menu. The helpers from AddNote on rewrite _char and _story in bulk and take no part
 * in playback.
 */
#include "game/screens/battle/MenuStory.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/Audio.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/screens/battle/StoryManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuStory) {
    type.BaseType<Menu>();
    type.Method("OnButtonNext", &MenuStory::OnButtonNext);
    type.Method("OnBackEvent", &MenuStory::OnBackEvent);
}

std::string MenuStory::NameText(const CharacterSetup& c) {
    if (c._nameCode.empty()) return "";
    // All four components at zero is the field's default and counts as unset; a colour with any
    // nonzero component is used as it is.
    engine::Color colour = c._nameColor == engine::Color{0, 0, 0, 0} ? engine::Color::White() : c._nameColor;
    return fmt::format("<color={}>{}</color>", colour.ToHex(), Localization::Get(c._nameCode));
}

std::string MenuStory::LineText(const std::string& dialogueCode) {
    std::string text = Localization::Get(dialogueCode);
    std::string out;
    // Runs on the localized text, not on the code. The four characters a, backslash, n, b become
    // three, with a real line break in the middle; a lone backslash at the very end is kept.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void MenuStory::OnEnable() {
    _pageIndex = 0;
    if (_textTween) _textTween->Kill();
    _textTween = nullptr;
    UpdateDlg();
}

void MenuStory::OnDisable() {
    // A story menu that closes any other way (a closed pool, a scene change)
    // still lets the queue that waits for it go on.
    if (_awaitedByQueue) StoryManager::_IsWaitStoryClose = false;
    _awaitedByQueue = false;
    if (_textTween) _textTween->Kill();
    _textTween = nullptr;
}

void MenuStory::OnButtonNext() {
    // With three pages, index 1 moves on to 2, and index 2 closes since 2 + 1 is not below 3. An
    // empty story closes on the first press.
    if (_pageIndex + 1 < int32_t(_story.size())) {
        ++_pageIndex;
        UpdateDlg();
    } else {
        OnBackEvent();
    }
}

void MenuStory::UpdateDlg() {
    if (_pageIndex < 0 || _pageIndex >= int32_t(_story.size())) {
        engine::Log::Warningf("MenuStory '{}': no page {}", sceneObject() ? sceneObject()->name() : "",
                              _pageIndex);
        return;
    }
    const StoryEntity& page = _story[size_t(_pageIndex)];
    // A speaker index outside _char is tolerated: the page still types its line and shows its
    // objects, but has no name and no sound, and the loop below hides every picture.
    bool hasSpeaker = page._charId >= 0 && page._charId < int32_t(_char.size());
    if (hasSpeaker) {
        const CharacterSetup& c = _char[size_t(page._charId)];
        if (_tName) _tName->SetText(NameText(c));
        if (c._oChar) c._oChar->SetActive(true);
        std::string sound = c._chatAudio.empty() ? "chatDefault" : c._chatAudio;
        Audio::PlayOneShotSpawningPitch(sound, glm::vec3(0), 1.0f, c._audioPitchRange.PickFloat());
    } else {
        engine::Log::Warningf("MenuStory: page {} names speaker {} of {}", _pageIndex, page._charId,
                              _char.size());
        if (_tName) _tName->SetText("");
    }
    for (size_t i = 0; i < _char.size(); ++i)
        if (int32_t(i) != page._charId && _char[i]._oChar) _char[i]._oChar->SetActive(false);
    // The old typing tween must end before a new one starts, or both would write to the same label
    // when pages are turned quickly.
    if (_textTween) _textTween->Kill();
    _textTween = nullptr;
    if (_tDialogue) {
        _tDialogue->SetText("");
        _textTween = engine::Tweens::Typing(_tDialogue.get(), LineText(page._dialogueCode), 0.5f);
    }
    for (const auto& o : page._enablePage)
        if (o) o->SetActive(true);
    // Objects listed by other pages are hidden unless this page lists them too. If page 0 has A
    // and B and page 1 has B and C, turning to page 1 hides A alone, and B never flickers.
    for (size_t p = 0; p < _story.size(); ++p) {
        if (int32_t(p) == _pageIndex) continue;
        for (const auto& o : _story[p]._enablePage)
            if (o && std::find(page._enablePage.begin(), page._enablePage.end(), o) == page._enablePage.end())
                o->SetActive(false);
    }
}

void MenuStory::CloseStory() {
    StoryManager::_IsWaitStoryClose = false;
    // Cleared before the menu closes, so that the OnDisable that follows does not release the
    // queue a second time.
    _awaitedByQueue = false;
    if (auto* menus = MenuManager::Instance())
        menus->CloseMenu<MenuStory>(sceneObject());
    else if (sceneObject())
        sceneObject()->SetActive(false);
}

void MenuStory::OnBackEvent() {
    CloseStory();
}

void MenuStory::AddNote() {
    for (auto& page : _story) page._note = Localization::Get(page._dialogueCode);
}

void MenuStory::CleanUpDialogue() {
    for (auto& page : _story) {
        // The search restarts after each erase, so a run of several spaces behind a backslash-n
        // pair is removed completely.
        std::string& code = page._dialogueCode;
        for (size_t at; (at = code.find("\\n ")) != std::string::npos;) code.erase(at + 2, 1);
    }
}

void MenuStory::ReplaceDialogueCode2() {
    std::string name = sceneObject() ? sceneObject()->name() : "";
    for (size_t i = 0; i < _story.size(); ++i) _story[i]._dialogueCode = fmt::format("{}-{:02}", name, i);
}

void MenuStory::ReplaceDialogueCode() {
    std::string name = sceneObject() ? sceneObject()->name() : "";
    std::string all;
    for (size_t i = 0; i < _story.size(); ++i) {
        std::string code = fmt::format("{}-{:02}", name, i);
        // Keeps the old text behind the new code, parted by a tab, so the logged rows pair each
        // code with its line. Running it again would add another prefix; ReplaceDialogueCode2
        // leaves the bare code, such as "intro-00" for the first page.
        _story[i]._dialogueCode = code + "\t" + _story[i]._dialogueCode;
        all += _story[i]._dialogueCode + "\n";
    }
    engine::Log::Info(all);
}

void MenuStory::SetAudioRange() {
    for (auto& c : _char) c._audioPitchRange = Range(1, 1);
}

// Overwrites sounds set by hand. Other speakers get an empty name, which UpdateDlg plays as
// "chatDefault". It matches codes only, so ReplaceActorName has to run first on data that still
// holds the Korean names.
void MenuStory::MakeAudio() {
    for (auto& c : _char) {
        if (c._nameCode == "actorHero" || c._nameCode == "hero")
            c._chatAudio = "chatHero";
        else if (c._nameCode == "actorGate" || c._nameCode == "gate")
            c._chatAudio = "chatGate";
        else
            c._chatAudio.clear();
    }
}

void MenuStory::ReplaceActorName() {
    static const std::map<std::string, std::string> table = {
        {"주인공", "actorHero"}, {"함장", "actorCaptain"}, {"관문", "actorGate"}, {"적 함장", "actorEnemy"}};
    // The whole name must match, so the fourth entry is not mistaken for the second, which it
    // contains. Names not in the table stay as they are.
    for (auto& c : _char)
        if (auto it = table.find(c._nameCode); it != table.end()) c._nameCode = it->second;
}

}  // namespace QXPackage::Vorlane
