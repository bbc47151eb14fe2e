// The record of one building: its id, level, texts, manager and level tables.
#pragma once

#include "economy/GameItem.h"

#include "platform/Component.h"

class BuildingBean : public eng::Component {
public:
    // One amount of one item; inputs of a production row carry negative amounts.
    struct Items {
        GameItem item = GameItem::coin;
        int number = 0;

        Items() = default;
        Items(GameItem item, int number) : item(item), number(number) {}
    };
};
