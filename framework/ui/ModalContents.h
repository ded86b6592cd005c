// What a message dialog shows: its contents object, title, message, the three
// button captions and their callbacks.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace QXPackage {

struct ModalContents {
    engine::Ref<engine::Object> contents;
    std::string title;
    std::string message;
    std::string yesCaption;
    std::string noCaption;
    std::string subCaption;
    std::function<void()> yesCallback;
    std::function<void()> noCallback;
    std::function<void()> subCallback;
};

}  // namespace QXPackage
