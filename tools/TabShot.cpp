// Draws a tabbed menu on the software backend and writes it as a PNG: a fleet
// screen with three tabs (Fleet, Techs, Planets) whose pages are menus opened
// and closed by a tab switcher over menu names, the tab buttons coloured by a
// second switcher, with the second tab chosen through its button. The
// labels are localised, so the picture shows the chosen language.
//
// Usage: TabShot <out.png> [--width W] [--height H] [--language NAME]
// Exits 1 when the page does not switch or the PNG fails.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/Localize.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"
#include "framework/ui/TabImageColor.h"
#include "framework/ui/TabMenu.h"

namespace {

using engine::SceneObject;
using namespace QXPackage;

// Attaches the layout component and fills in all four of its values. Callers pass equal anchors
// when the size is the box's own size, as with the 900 by 440 page, and split anchors when the
// size is a difference from the parent's span, so {-60, 64} on a row means 60 narrower than the
// page.
engine::RectTransform* Rect(SceneObject* o, glm::vec2 amin, glm::vec2 amax, glm::vec2 pos, glm::vec2 size) {
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchorMin = amin;
    r->anchorMax = amax;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
}

SceneObject* Box(const std::string& name, SceneObject* parent, glm::vec2 amin, glm::vec2 amax, glm::vec2 pos,
                 glm::vec2 size, engine::Color color) {
    auto* o = SceneObject::Create(name, parent->transform());
    Rect(o, amin, amax, pos, size);
    o->AddComponent<engine::Image>()->color = color;
    return o;
}

// The default arguments stretch the label over its whole parent, which is what the tab buttons
// rely on. The start of the key decides whether the text is literal or looked up through Localize.
engine::Text* Label(SceneObject* parent, const std::string& key, float size, glm::vec2 amin = {0, 0},
                    glm::vec2 amax = {1, 1}, glm::vec2 pos = {0, 0}, glm::vec2 sz = {0, 0},
                    engine::TextAlign align = engine::TextAlign::Center) {
    auto* o = SceneObject::Create("Label", parent->transform());
    Rect(o, amin, amax, pos, sz);
    auto* t = o->AddComponent<engine::Text>();
    t->fontSize = size;
    t->alignment = align;
    t->color = {0.9f, 0.94f, 1, 1};
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. "@Warden" shows "Warden" as it stands, while "fleetTab" becomes a Localize key.
    if (key.rfind("@", 0) == 0)
        t->text = key.substr(1);
    else
        o->AddComponent<Localize>()->key = key;
    return t;
}

// A page of the tabbed screen: a menu under the main panel with a heading and rows.
void Page(SceneObject* panel, const std::string& name, const std::string& heading,
          const std::vector<std::string>& rows) {
    // The object's name is the handle for the page: the tab switcher's menu list and the final
    // check both use it, so renaming a page means changing those strings too.
    auto* page = SceneObject::Create(name, panel->transform());
    Rect(page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {900, 440});
    page->AddComponent<MenuImmediatlyCommon>();
    page->AddComponent<engine::Image>()->color = {0.055f, 0.08f, 0.15f, 0.96f};
    Label(page, heading, 34, {0, 1}, {1, 1}, {0, -40}, {-60, 50}, engine::TextAlign::Left);
    // Rows go downwards from the top edge at -110, -188, -266 and so on. Each is 64 high with a
    // step of 78, which leaves a gap of 14.
    float y = -110;
    for (auto& row : rows) {
        auto* line = Box("Row", page, {0, 1}, {1, 1}, {0, y}, {-60, 64}, {0.09f, 0.13f, 0.23f, 1});
        // The "@" marks the row as literal text, so rows read the same in each language and only
        // headings and tab captions go through Localize.
        Label(line, "@" + row, 26, {0, 0}, {1, 1}, {24, 0}, {-48, 0}, engine::TextAlign::Left);
        y -= 78;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: TabShot <out.png> [--width W] [--height H] [--language NAME]\n");
        // A missing output path gives 2, which keeps it apart from the 1 used for a failed switch
        // or PNG.
        return 2;
    }
    std::string out = argv[1], language = "english";
    int width = 1280, height = 720;
    // Options are read in pairs. A last flag with no value after it is ignored, and an unknown
    // flag is skipped together with its value.
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--width")
            width = std::atoi(argv[i + 1]);
        else if (flag == "--height")
            height = std::atoi(argv[i + 1]);
        else if (flag == "--language")
            language = argv[i + 1];
    }
    engine::SoftwareDevice device(width, height);
    engine::Application::setHeadless(true);
    // The screen gets the same size as the device, and the current dpi is passed back unchanged.
    engine::Application::SetScreen(width, height, engine::Application::dpi());
    engine::Renderer::SetDevice(&device);
    Localization::setLanguage(language);

    auto* cam = SceneObject::Create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.02f, 0.03f, 0.07f, 1};

    auto* ui = SceneObject::Create("MenuUI");
    auto* canvas = ui->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;
    Rect(ui, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* panelObj = SceneObject::Create("PanelMain", ui->transform());
    Rect(panelObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* panel = panelObj->AddComponent<MenuPanel>();
    panel->usedCanvas = panelObj->AddComponent<engine::Canvas>();

    Page(panelObj, "FleetPage", "fleetTab",
         {"<sprite name=warden>  Warden        <sprite name=hp> 120",
          "<sprite name=cruiser>  Cruiser       <sprite name=hp> 64",
          "<sprite name=fighter>  Fighter        <sprite name=hp> 30"});
    Page(panelObj, "TechPage", "techTab",
         {"<sprite name=shipyard>  Orbital shipyard     <sprite name=star> 40",
          "<sprite name=missile>  Missile racks         <sprite name=star> 55",
          "<sprite name=defLaser>  Laser screens         <sprite name=star> 70",
          "<sprite name=power>  Fusion cores           <sprite name=star> 90"});
    Page(panelObj, "PlanetPage", "planetTab",
         {"<sprite name=pFactory>  Factory world   <sprite name=gas> +3",
          "<sprite name=pExplorer>  Survey outpost   <sprite name=exp> +2"});

    // The tab bar sits on the screen itself, above the pages.
    auto* bar = SceneObject::Create("TabBar", ui->transform());
    Rect(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 230}, {900, 70});
    auto* pages = bar->AddComponent<TabMenu>();
    // The order here gives the tab index: entry 1 is TechPage, so keys, the colour targets and the
    // buttons must follow the same order.
    pages->menuList = {"FleetPage", "TechPage", "PlanetPage"};
    auto* looks = bar->AddComponent<TabImageColor>();
    looks->activeColor = {0.16f, 0.42f, 0.78f, 1};
    looks->deactiveColor = {0.12f, 0.16f, 0.26f, 1};
    const char* keys[] = {"fleetTab", "techTab", "planetTab"};
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        // Tabs are placed at 150, 450 and 750 along the 900 wide bar, and a width of 290 on a step
        // of 300 leaves 10 between them.
        auto* b = Box(std::string("Tab") + char('0' + i), bar, {0, 0.5f}, {0, 0.5f}, {150.0f + 300.0f * i, 0},
                      {290, 64}, looks->deactiveColor);
        b->GetComponent<engine::Image>()->raycastTarget = true;
        looks->targetList.emplace_back(b->GetComponent<engine::Image>());
        Label(b, keys[i], 28);
        auto* button = b->AddComponent<engine::Button>();
        // The index is captured by value because the loop variable changes and is gone by the time
        // a click runs. Both switchers get the same index, which keeps the page and the
        // highlighted tab in step.
        button->onClick.AddListener([pages, looks, i] {
            pages->Select(i);
            looks->Select(i);
        });
        buttons.push_back(button);
    }

    auto* mm = SceneObject::Create("[MenuManager]");
    // The object stays inactive while the manager is added and given its panels, and is switched
    // on only once both fields are set.
    mm->SetActive(false);
    auto* menus = mm->AddComponent<MenuManager>();
    menus->mainMenuPanel = panel;
    menus->menuPanel = {panel};
    mm->SetActive(true);

    auto& rt = engine::Runtime::Get();
    // A fixed step makes the simulated time independent of how fast the machine runs.
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 5; ++i) rt.Frame(dt);
    // The first tab is chosen directly, so the later button press has to replace an open page
    // rather than open one on an empty screen.
    pages->Select(0);
    looks->Select(0);
    for (int i = 0; i < 5; ++i) rt.Frame(dt);
    // The second tab's button is pressed.
    buttons[1]->onClick.Invoke();
    for (int i = 0; i < 10; ++i) rt.Frame(dt);

    int status = 0;
    // Both halves matter: TechPage must be among the active menus and FleetPage must have left
    // them.
    auto* tech = menus->FindMenuFromActived<Menu>("TechPage");
    if (!tech || menus->FindMenuFromActived<Menu>("FleetPage")) {
        engine::Log::Error("TabShot: the second tab did not take over the screen");
        status = 1;
    }
    // After a failed switch the PNG is not attempted, so no picture of the wrong page is written.
    if (status == 0 && !engine::Screenshot::SavePng(device, out)) status = 1;
    rt.Shutdown();
    engine::FontLibrary::Shutdown();
    // The device is a local of main, so the renderer's pointer is cleared before returning
    // destroys it.
    engine::Renderer::SetDevice(nullptr);
    return status;
}
