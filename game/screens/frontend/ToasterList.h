// The game's stacked toasts with an icon (a ship developed, a module gained, a
// building finished), beside the framework's one-at-a-time warning toast. A
// fixed pool of message objects: a new toast takes the first free one at the
// bottom and pushes the shown ones up, closing the gaps expired toasts left;
// when every entry is busy the toast is dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "game/screens/frontend/ToasterListMessage.h"

namespace QXPackage::Vorlane {

class ToasterList : public Singleton<ToasterList> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ToasterList";

    std::vector<engine::Ref<ToasterListMessage>> _pools;
    std::vector<bool> _blowEmpty;

    void Awake() override;
    void OnEnable() override;

    void AddMessage(std::shared_ptr<engine::Sprite> icon, const std::string& value);
    void StackUp(int exceptIndex);

    template <class V>
    void Fields(V& v) {
        v("_pools", _pools);
    }

private:
    bool Active(size_t i) const;
};

}  // namespace QXPackage::Vorlane
