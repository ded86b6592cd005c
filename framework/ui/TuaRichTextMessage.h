// A tutorial step that types a localised message into a label over 0.5 s. One
// typing runs at a time: a new message stops the previous one where it stands.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/ui/TutorialAction.h"

namespace engine {
class Text;
class Tween;
}  // namespace engine

namespace QXPackage {

class TuaRichTextMessage : public TutorialAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuaRichTextMessage";

    engine::Ref<engine::Text> text;
    std::string textCode;
    std::string note;

    static inline std::shared_ptr<engine::Tween> _typing;

    void Next(EndCallback endCallback) override;
    void Close() override {}

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("text", text);
        v("textCode", textCode);
        v("note", note);
    }
};

}  // namespace QXPackage
