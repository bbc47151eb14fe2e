/*
 * Keeps a label equal to the saved sheep count, read from the save file at start and again on each
 * reload event heard while the component is enabled.
 */
#include "foundation/ZoneSheepUI.h"

#include "foundation/CommonFarming.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/SaveFile.h"
#include "platform/Text.h"

void ZoneSheepUI::onEnable()
{
    EventManager::StartListening(EventNames::ZoneSheepUIReload, this, &ZoneSheepUI::ZoneSheepUIReload);
}

void ZoneSheepUI::onDisable()
{
    // Mirrors onEnable(), so a disabled label gets no reload calls.
    EventManager::StopListening(EventNames::ZoneSheepUIReload, this, &ZoneSheepUI::ZoneSheepUIReload);
}

void ZoneSheepUI::start() { loadValue(); }

void ZoneSheepUI::loadValue()
{
    if (SheepTotal)
        SheepTotal->setText(std::to_string(eng::SaveFile::load(CommonFarming::KEY_SHEEP, 0, CommonFarming::FILECOMMON)));
}

// The event's arguments are ignored; the count comes from the save file.
void ZoneSheepUI::ZoneSheepUIReload(eng::GameObject*, std::string, int) { loadValue(); }
