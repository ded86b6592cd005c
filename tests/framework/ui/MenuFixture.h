// A scene with a menu manager over three panels (0 "Main", 1 "Top", 2 "Modal",
// each with its own canvas under one root canvas), and helpers to place menus
// under a panel before the manager wakes, as a scene file would.
#pragma once

#include <string>
#include <vector>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"

namespace fwtest {

class MenuScene {
public:
    MenuScene() {
        QXPackage::MenuManager::blockBackEvent = false;
        QXPackage::MenuManager::addressMenuLoading = false;
        QXPackage::MenuManager::ClearTemplateCache();
        root = engine::SceneObject::Create("UI");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::RectTransform>();
        for (const char* name : {"Main", "Top", "Modal"}) {
            auto* o = engine::SceneObject::Create(name, root->transform());
            o->AddComponent<engine::RectTransform>();
            auto* panel = o->AddComponent<QXPackage::MenuPanel>();
            panel->usedCanvas = o->AddComponent<engine::Canvas>();
            panels.push_back(panel);
        }
    }
    ~MenuScene() { QXPackage::MenuManager::ClearTemplateCache(); }

    // An immediate menu placed under a panel (before Wake, it is found and pooled).
    QXPackage::MenuImmediatlyCommon* Place(
        const std::string& name, int panel = 0,
        QXPackage::MenuBackEventControlType back = QXPackage::MenuBackEventControlType::CloseMenu) {
        auto* o = engine::SceneObject::Create(name, panels[panel]->transform());
        o->AddComponent<engine::RectTransform>();
        auto* m = o->AddComponent<QXPackage::MenuImmediatlyCommon>();
        m->backControl = back;
        return m;
    }

    QXPackage::MenuManager* Wake(bool withModal = true) {
        auto* o = engine::SceneObject::Create("[MenuManager]");
        o->SetActive(false);
        manager = o->AddComponent<QXPackage::MenuManager>();
        manager->mainMenuPanel = panels[0];
        if (withModal) manager->modalMenuPanel = panels[2];
        o->SetActive(true);
        return manager;
    }

    std::vector<std::string> Open() const {
        std::vector<std::string> out;
        for (auto& m : manager->_menuActived) out.push_back(m ? m->sceneObject()->name() : "(gone)");
        return out;
    }
    std::vector<std::string> Children(int panel) const {
        std::vector<std::string> out;
        for (auto* t : panels[panel]->transform()->children()) out.push_back(t->sceneObject()->name());
        return out;
    }

    FrameworkWorld world;
    engine::SceneObject* root = nullptr;
    std::vector<QXPackage::MenuPanel*> panels;
    QXPackage::MenuManager* manager = nullptr;
};

// A menu template of the resource folder "Menu".
inline std::string MenuTemplate(const std::string& name,
                                const std::string& type = "QXPackage.MenuImmediatlyCommon",
                                const std::string& fields = "{}") {
    return R"({"type": "engine.Template", "root": {"name": ")" + name +
           R"(", "components": [{"type": "engine.RectTransform"}, {"type": ")" + type + R"(", "fields": )" +
           fields + "}]}}";
}

}  // namespace fwtest
