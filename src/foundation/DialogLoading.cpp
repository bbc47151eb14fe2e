/*
 * Reads its message in the language current at start and moves last among its siblings once, so a
 * sibling appended later comes after it.
 */
#include "foundation/DialogLoading.h"

#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"

void DialogLoading::start()
{
    if (eng::Text* t = txt.get()) t->setText(eng::Localization::current().text(WordIDs::Pleasewaitamoment));
    transform().setAsLastSibling();
}
