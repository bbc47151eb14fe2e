// The texts of each building kind's record: its name, descriptions, the heading of its
// outputs and its skill line, and whether the kind takes a manager.
#pragma once

#include "economy/GameItem.h"
#include "foundation/WordIDs.h"

class KindTexts {
public:
    WordIDs name{};
    // The upgrade dialog's line under the name.
    WordIDs description{};
    // The building list's few words: what the kind gives.
    WordIDs shortDescription{};
    WordIDs outputTitle = WordIDs::Production;
    // The label of the seconds its vehicles stay out; the kinds that send none show no line.
    WordIDs skillLabel = WordIDs::CarTimeOnRoad;
    bool takesManager = false;

    // The texts of the kind with this icon (the car factory's icon is the car's).
    static KindTexts of(GameItem icon);
};
