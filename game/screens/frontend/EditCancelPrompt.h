// The question both hangar editors ask before a cancel throws edits away: the
// title "cancelModify" and message "cancelModifyDesc", "cancel" to discard the
// edits and leave, "no" to go on editing.
#pragma once

#include <functional>
#include <string_view>

namespace QXPackage::Vorlane {

class EditCancelPrompt {
public:
    // Opens the question; its yes button runs discard. False, with a log line
    // naming the editor, when no dialog can open: then the edits stay.
    static bool Ask(std::string_view editor, std::function<void()> discard);
};

}  // namespace QXPackage::Vorlane
