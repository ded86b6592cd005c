/*
 * Each call switches one entry's scene object; index must already lie within objList.
 */
#include "framework/ui/TabSelectValue.h"

namespace QXPackage {

void TabSelectValue::ActivateTab(int index) {
    if (auto* t = objList[index].get()) t->SetActive(true);
}

void TabSelectValue::DeactivateTab(int index) {
    if (auto* t = objList[index].get()) t->SetActive(false);
}

}  // namespace QXPackage
