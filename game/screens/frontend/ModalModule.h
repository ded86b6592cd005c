// The details of one module: icon, name, full description, the energy it draws
// and the production cost it adds. Opened from a list cell (no callback) or
// from a fitted module on the grid, whose callback hears 0 when the modal is
// left with the back key and -1 when its remove button is pressed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "game/screens/common/RichTextSlot.h"

namespace QXPackage::Vorlane {

class ModuleModel;

class ModalModule : public MenuWithTween<ModalModule>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalModule";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::SceneObject> _oRemove;
    std::shared_ptr<ModuleModel> _module;
    std::function<void(int)> _callback;
    engine::Ref<engine::SceneObject> _oEnergyUse;
    RichTextSlot _tEnergyUse;
    engine::Ref<engine::SceneObject> _oAddesCost;
    RichTextSlot _tAddedProdPoints;
    RichTextSlot _tAddedGas;
    bool _useRemoveButton = false;

    void Init(std::shared_ptr<ModuleModel> module, std::function<void(int)> callback);
    void UpdateUI();
    void OnBackEvent() override;
    void OnButtonRemove();

    // The energy, star and gas lines of a module's details (shared with the
    // bundle details): each object shown only when it has something to say.
    static void DrawCosts(const ModuleModel& module, engine::SceneObject* energyUse, RichTextSlot& energyText,
                          engine::SceneObject* addedCost, RichTextSlot& starText, RichTextSlot& gasText);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalModule>::Fields(v);
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tDesc", _tDesc);
        v("_oRemove", _oRemove);
        v("_oEnergyUse", _oEnergyUse);
        v("_tEnergyUse", _tEnergyUse);
        v("_oAddesCost", _oAddesCost);
        v("_tAddedProdPoints", _tAddedProdPoints);
        v("_tAddedGas", _tAddedGas);
        v("_useRemoveButton", _useRemoveButton);
    }

private:
    void Finish(int result);
};

}  // namespace QXPackage::Vorlane
