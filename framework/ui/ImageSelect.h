// Shows one of a set of sprites on an image by index; any other index clears it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace QXPackage {

struct ImageSelect {
    static constexpr std::string_view ClassName = "QXPackage.ImageSelect";

    engine::Ref<engine::Image> targetImg;
    bool setNative = false;
    std::vector<std::shared_ptr<engine::Sprite>> srcImg;

    void Select(int num) {
        if (!targetImg) return;
        if (num >= 0 && num < int(srcImg.size())) {
            targetImg->sprite = srcImg[size_t(num)];
            if (setNative) targetImg->SetNativeSize();
        } else {
            targetImg->sprite = nullptr;
        }
    }

    template <class V>
    void Fields(V& v) {
        v("targetImg", targetImg);
        v("setNative", setNative);
        v("srcImg", srcImg);
    }
};

}  // namespace QXPackage
