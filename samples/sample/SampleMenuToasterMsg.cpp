/*
 * Passes a button press to the shared toast service; if no service instance exists, the press does
 * nothing.
 */
#include "samples/sample/SampleMenuToasterMsg.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/ToasterMessage.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuToasterMsg) {
    type.Method("OnButtonToast", &SampleMenuToasterMsg::OnButtonToast);
}

void SampleMenuToasterMsg::OnButtonToast() {
    if (auto* toaster = ToasterMessage::Instance()) toaster->PopMessage("Toaster Message");
}

}  // namespace QXPackage::Sample
