/*
 * Counts animation steps to raise the stall's three boards, and on a reset takes them down and
 * hides the stall's own sprite for a moment. That sprite's enabled flag is the open or closed
 * state.
 */
#include "city/CarMarket.h"

#include "platform/SpriteRenderer.h"

namespace {

void showBoard(const eng::Ref<eng::GameObject>& board, bool shown)
{
    if (eng::GameObject* go = board.get()) go->setActive(shown);
}

} // namespace

void CarMarket::onStep()
{
    const eng::SpriteRenderer* own = getComponent<eng::SpriteRenderer>();
    // Steps are not counted while closed, so board 1 goes up on the first step after reopening.
    if (!own || !own->enabled()) return;
    if (count == 0) showBoard(spriteBoard1, true);
    else if (count == 2) showBoard(spriteBoard2, true);
    else if (count == 4) showBoard(spriteBoard3, true);
    ++count;
}

void CarMarket::onReset()
{
    count = 0;
    showBoard(spriteBoard1, false);
    showBoard(spriteBoard2, false);
    showBoard(spriteBoard3, false);
    if (eng::SpriteRenderer* own = getComponent<eng::SpriteRenderer>()) own->setEnabled(false);
    startRoutine(runReopen());
}

eng::Routine CarMarket::runReopen()
{
    co_await eng::waitSeconds(kClosedSeconds);
    if (eng::SpriteRenderer* own = getComponent<eng::SpriteRenderer>()) own->setEnabled(true);
}
