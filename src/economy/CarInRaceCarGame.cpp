#include "economy/CarInRaceCarGame.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Tweens.h"

void CarInRaceCarGame::awake()
{
    if (auto* collider = getComponent<eng::Collider2D>()) {
        eng::Ref<CarInRaceCarGame> self = this;
        collider->onTriggerEnter = [self](eng::Collider2D& other) {
            if (self) self->onContact(other);
        };
    }
}

void CarInRaceCarGame::onContact(eng::Collider2D& other)
{
    eng::GameObject* block = other.gameObject();
    eng::Log::info(block->tag());
    // The block stays where it hit the car, and so is never destroyed by its fall's end.
    if (block->compareTag(kBlockTag)) eng::Tweens::kill(&block->transform());
}
