/*
 * Opens a notice through DialogHost and sets its text; while one is open, Show returns null and
 * the text on screen stays.
 */
#include "foundation/DialogNotEnough.h"

#include "foundation/DialogHost.h"

#include "platform/Scene.h"

DialogNotEnough* DialogNotEnough::Show(const std::string& str)
{
    DialogNotEnough* notice = DialogHost::open<DialogNotEnough>(kName, kTemplatePath);
    if (notice) notice->setText(str);
    return notice;
}

void DialogNotEnough::setText(const std::string& str)
{
    if (eng::Text* t = txt.get()) t->setText(str);
}

void DialogNotEnough::onClose() { scene().destroy(gameObject()); }
