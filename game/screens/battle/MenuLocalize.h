// The language menu: one entry per language of the text table, each with its
// button and a mark on the language in use. Choosing switches the texts at once
// and stores the choice; a language the table has no column for is refused and
// the language in use stays marked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class MenuLocalize : public MenuWithTween<MenuLocalize>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuLocalize";

    struct LanEntity {
        std::string lanCode;
        engine::Ref<engine::SceneObject> oActive;
        engine::Ref<engine::Button> lanButton;

        template <class V>
        void Fields(V& v) {
            v("lanCode", lanCode);
            v("oActive", oActive);
            v("lanButton", lanButton);
        }
    };

    std::vector<LanEntity> lanEntity;

    void OnCreate() override;
    void OnEnable() override;
    void UpdateUI();
    void OnButtonSelect(const std::string& lanCode);
    LanEntity GetLanEntity(const std::string& lanCode) const;
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuLocalize>::Fields(v);
        v("lanEntity", lanEntity);
    }
};

}  // namespace QXPackage::Vorlane
