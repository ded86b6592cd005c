// A story dialogue: one speaker and one typed line per page, with the
// speaker's picture and chat sound; "next" turns the page and closes the
// dialogue after the last one. However it closes, the story queue is told that
// no story menu waits any more.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/Range.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class MenuStory : public MenuWithTween<MenuStory>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuStory";

    struct CharacterSetup {
        std::string _nameCode;
        engine::Color _nameColor{0, 0, 0, 0};
        engine::Ref<engine::SceneObject> _oChar;
        std::string _chatAudio;
        Range _audioPitchRange{1, 1};

        template <class V>
        void Fields(V& v) {
            v("_nameCode", _nameCode);
            v("_nameColor", _nameColor);
            v("_oChar", _oChar);
            v("_chatAudio", _chatAudio);
            v("_audioPitchRange", _audioPitchRange);
        }
    };
    struct StoryEntity {
        int32_t _charId = 0;
        std::string _dialogueCode;
        std::string _note;
        std::vector<engine::Ref<engine::SceneObject>> _enablePage;

        template <class V>
        void Fields(V& v) {
            v("_charId", _charId);
            v("_dialogueCode", _dialogueCode);
            v("_note", _note);
            v("_enablePage", _enablePage);
        }
    };
    enum class StoryEndAction { None = 0, SetTracingState = 1, SetCompleteState = 2 };

    std::vector<CharacterSetup> _char;
    std::vector<StoryEntity> _story;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDialogue;
    engine::TweenPtr _textTween;
    std::vector<engine::Ref<engine::SceneObject>> _startDisable;
    int32_t _pageIndex = 0;
    // The story queue opened this menu and waits for it to close.
    bool _awaitedByQueue = false;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonNext();
    virtual void UpdateDlg();
    void OnBackEvent() override;

    // The speaker's name label: empty without a name code, white when no colour is set.
    static std::string NameText(const CharacterSetup& c);
    // The line with every backslash-n pair turned into a line break.
    static std::string LineText(const std::string& dialogueCode);

    // Authoring helpers, run on a menu's data by hand.
    void AddNote();
    void CleanUpDialogue();
    void ReplaceDialogueCode2();
    void ReplaceDialogueCode();
    void SetAudioRange();
    void MakeAudio();
    void ReplaceActorName();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuStory>::Fields(v);
        v("_char", _char);
        v("_story", _story);
        v("_tName", _tName);
        v("_tDialogue", _tDialogue);
        v("_startDisable", _startDisable);
    }

protected:
    void CloseStory();
};

}  // namespace QXPackage::Vorlane
