/*
 * Switches a screen between two fixed displays: enabling it brings back the first, the key S the
 * second. Unset references are skipped.
 */
#include "samples/prototypes/MenuPlanetModule.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(MenuPlanetModule) {
    type.Method("OnDragFix", &MenuPlanetModule::OnDragFix);
}

void MenuPlanetModule::OnEnable() {
    if (_oDragFix) _oDragFix->SetActive(false);
    if (_tFe) _tFe->text = "+3";
    if (_tModule) _tModule->text = "행성모듈 22/40";
    SetCells(0);
}

void MenuPlanetModule::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::S)) return;
    OnDragFix();
    // The slots are filled here, so OnDragFix called by itself changes just the texts and its
    // object.
    SetCells(1);
}

void MenuPlanetModule::OnDragFix() {
    if (_tFe) _tFe->text = "+8";
    if (_tModule) _tModule->text = "행성모듈 26/40";
    if (_oDragFix) _oDragFix->SetActive(true);
}

void MenuPlanetModule::SetCells(int state) {
    for (auto& cell : _cellState)
        if (cell) cell->_state = state;
}
