// A scene that needs work before its flow may go on places a subclass of this
// component on one of its objects. The scene-load and wait actions call
// InitScene; the subclass starts its work and calls the callback once when it is
// done. The object's name tells the actions which component to use.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class InitSceneFromPM : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.InitSceneFromPM";

    virtual void InitScene(std::function<void()> callback) = 0;

    // The first live one, or the first whose object has that name (name not empty).
    static InitSceneFromPM* Find(const std::string& objectName);
};

}  // namespace QXPackage
