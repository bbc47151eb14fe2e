#include "city/NoteRoad.h"

#include "city/Point4.h"

#include "platform/Random.h"

void NoteRoad::start() { setLinks(); }

void NoteRoad::setLinks()
{
    const Point4* p = point4.get();
    if (!p) return;
    // Round the crossing A, B, C, D; over to the neighbour on each node's side, whose facing
    // node is the one before it in that order.
    const auto across = [](const eng::Ref<Point4>& next, eng::Ref<eng::GameObject> Point4::*note) {
        const Point4* n = next.get();
        return n ? (n->*note).get() : nullptr;
    };
    const std::string& name = gameObject()->name();
    if (name == "A") {
        link1 = p->noteB.get();
        link2 = across(p->connectA, &Point4::noteD);
    } else if (name == "B") {
        link1 = p->noteC.get();
        link2 = across(p->connectB, &Point4::noteA);
    } else if (name == "C") {
        link1 = p->noteD.get();
        link2 = across(p->connectC, &Point4::noteB);
    } else if (name == "D") {
        link1 = p->noteA.get();
        link2 = across(p->connectD, &Point4::noteC);
    }
}

eng::GameObject* NoteRoad::getNextLink()
{
    const int r = eng::Random::range(0, 3);
    eng::GameObject* chosen = r != 0 ? link2.get() : link1.get();
    eng::GameObject* other = r != 0 ? link1.get() : link2.get();
    return chosen ? chosen : other;
}
