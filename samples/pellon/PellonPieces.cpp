// Registers the tip pieces without behaviour of their own.
#include "engine/reflect/TypeRegistry.h"
#include "samples/pellon/OnButtonCloseTipAndReview.h"
#include "samples/pellon/UITipTroveSet.h"

ENGINE_REFLECT(QXPackage::Pellon::OnButtonCloseTipAndReview) {
    type.BaseType<QXPackage::OnButtonAction>();
}
ENGINE_REFLECT(QXPackage::Pellon::UITipTroveSet) {}
