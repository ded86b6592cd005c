// A notice that a tech has been learned: its icon, name and description. The
// back key (or its button) runs the given callback and closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class Tech;

class ModalTechComplete : public MenuWithTween<ModalTechComplete>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalTechComplete";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    std::string _id;
    std::shared_ptr<Tech> _tech;
    std::function<void()> _callback;

    void Init(const std::string& id, std::function<void()> callback);
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalTechComplete>::Fields(v);
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tDesc", _tDesc);
    }
};

}  // namespace QXPackage::Vorlane
