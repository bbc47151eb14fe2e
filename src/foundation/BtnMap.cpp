/*
 * Hands the press to the map dialog's own static opener.
 */
#include "foundation/BtnMap.h"

#include "foundation/DialogMap.h"

void BtnMap::onClick() { DialogMap::ShowDialog(); }
