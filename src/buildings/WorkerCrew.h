// The crew steps the lumber camp and the mine share: workers hired up to the level's machine
// count, idle workers pointed at free targets, and the pick of a free target.
#pragma once

#include "foundation/IListExtensions.h"

#include "platform/GameObject.h"
#include "platform/Template.h"

#include <functional>
#include <vector>

namespace eng {
class Scene;
}

class WorkerCrew {
public:
    using Picker = std::function<eng::GameObject*()>;

    // Adds wanted minus the crew's size workers (at most cap of them; no cap when cap < 0),
    // each made from prelab at the output point under workers and given a pick.
    static int hire(eng::Scene& scene, eng::GameObject* workers, eng::GameObject* outputPoint,
                    const eng::Template& prelab, int wanted, int cap, const Picker& pick);
    // Each idle worker of the crew, in order, gets a fresh pick (a busy one keeps its target).
    static void retarget(eng::GameObject* workers, const Picker& pick);

    // The periodic idiom in whole seconds: due once the seconds since the scene loaded reach
    // next, which then becomes their whole part plus period.
    static bool takeDue(int& next, int period);

    // A child of parent whose Target has two points or more and is unclaimed, drawn at random
    // among them; none when there is no such child.
    template <class Target> static eng::GameObject* pickFree(const eng::GameObject* parent)
    {
        if (!parent) return nullptr;
        std::vector<eng::GameObject*> free;
        for (int i = 0; i < parent->childCount(); ++i) {
            eng::GameObject* child = parent->child(i);
            const Target* t = child ? child->getComponent<Target>() : nullptr;
            if (t && t->Healh() >= 2 && !t->IsTargeted()) free.push_back(child);
        }
        if (free.empty()) return nullptr;
        IListExtensions::Shuffle(free);
        return free.front();
    }
};
