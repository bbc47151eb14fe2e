/*
 * Passes an entry's name, picture and lock state to its UI elements, skipping any that is not set.
 */
#include "foundation/ZelItem.h"

void ZelItem::setNameTxt(const std::string& txt)
{
    if (eng::Text* t = nameTxt.get()) t->setText(txt);
}

void ZelItem::setIcon(const eng::Sprite* vale)
{
    if (eng::Image* i = icon.get()) i->setSprite(vale);
}

void ZelItem::setLock(bool isLock)
{
    if (eng::GameObject* mark = lockIcon.get()) mark->setActive(isLock);
}
