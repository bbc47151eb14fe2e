/*
 * Fills the grid once at start: children already there are destroyed, then each bean gets an entry
 * with its picture, its name and the lock off.
 */
#include "foundation/ZelMain.h"

#include "foundation/ZelItem.h"

#include "platform/Button.h"
#include "platform/Scene.h"

void ZelMain::start()
{
    eng::GameObject* parent = grid.get();
    if (!parent) return;
    // Counting down keeps the remaining indices valid even if destroying a child shortens the
    // list.
    for (int i = parent->childCount() - 1; i >= 0; --i) scene().destroy(parent->child(i));
    if (!itemPrelab) return;
    for (ZelBean& bean : listZelBean) {
        bean.islook = false;
        eng::GameObject* entry = scene().instantiate(itemPrelab, parent);
        if (!entry) continue;
        if (auto* item = entry->getComponent<ZelItem>()) {
            item->setIcon(bean.img);
            item->setNameTxt(bean.name);
            item->setLock(false);
        }
        // An open entry answers a tap with nothing.
        if (auto* button = entry->getComponent<eng::Button>()) button->onClick().addListener([] {});
    }
}
