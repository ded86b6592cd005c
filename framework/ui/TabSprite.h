// A tab switcher (see Tab.h): sprite renderer k shows the active sprite and the others
// the inactive one. The two sprites are looked up by name in the atlas on first
// use; with an asset-bundle name the atlas is first taken from that bundle in
// the bundle cache (the bundle must be loaded). A name the atlas lacks leaves
// that sprite empty, and the lookup runs again at the next use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabSprite : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabSprite";

    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::string assetBundleName;
    std::string atlasName;
    std::string activeSprName;
    std::string deactiveSprName;
    std::vector<engine::Ref<engine::SpriteRenderer>> targetList;
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> deactiveSprite;

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;
    std::vector<std::string> MissingEntries() const override;
    // Looks both sprites up and answers the active or the inactive one.
    std::shared_ptr<engine::Sprite> SpriteInit(bool getActiveSprite);

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("atlas", atlas);
        v("assetBundleName", assetBundleName);
        v("atlasName", atlasName);
        v("activeSprName", activeSprName);
        v("deactiveSprName", deactiveSprName);
        v("targetList", targetList);
    }

private:
    void Apply(int index, bool active);
};

}  // namespace QXPackage
