/*
 * Fills the dialog's labels from the contents it is opened with, after the base set-up has run; a
 * label reference that is unset is skipped.
 */
#include "samples/sample/SampleModalMenu.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(SampleModalMenu) {
    type.BaseType<QXPackage::Menu>();
}

void SampleModalMenu::Init(const QXPackage::ModalContents& contents) {
    QXPackage::MenuModal<SampleModalMenu>::Init(contents);
    if (messageText) messageText->text = contents.message;
    if (yesText) yesText->text = contents.yesCaption;
    if (noText) noText->text = contents.noCaption;
    if (subText) subText->text = contents.subCaption;
}
