/*
 * Passes a click straight on to DialogRankList, with -1 as argument.
 */
#include "foundation/RankButton.h"

#include "foundation/DialogRankList.h"

void RankButton::onClick() { DialogRankList::Show(-1); }
