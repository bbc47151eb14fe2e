/*
 * Runs a lane-dodging race shown under the HUD root: start draws the reward and writes its icon
 * and amount, and once isStart is set update drops a wave of blocks about every three seconds.
 * dropBlock gives each block its own fall and its own destruction at the bottom, while steer
 * slides the player's car sideways and turns it back at the road's edge. Positions are local, with
 * the middle lane at x 0. The modal flag set in start is cleared in onClose.
 */
#include "economy/DialogRaceCar.h"

#include "economy/CarInRaceCarGame.h"
#include "economy/PlayerManager.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <cmath>

using Item = PlayerManager::GameItem;

DialogRaceCar* DialogRaceCar::ShowDialog()
{
    UIControl* hud = UIControl::instane.get();
    if (!hud) return nullptr;
    eng::GameObject* root = hud->gameObject();
    // No look-up for an open dialog comes first, so each call that finds a HUD makes another one.
    eng::GameObject* dialog = root->scene().instantiate(eng::Resources::loadTemplate(kTemplatePath), root);
    return dialog ? dialog->getComponent<DialogRaceCar>() : nullptr;
}

int DialogRaceCar::rewardItem(int h)
{
    if (h <= 3) return static_cast<int>(Item::coin);
    if (h <= 5) {
        static constexpr Item kinds[] = {Item::food, Item::coin};
        return static_cast<int>(kinds[eng::Random::range(0, 2)]);
    }
    if (h <= 7) {
        static constexpr Item kinds[] = {Item::food, Item::wood, Item::coin};
        return static_cast<int>(kinds[eng::Random::range(0, 3)]);
    }
    static constexpr Item kinds[] = {Item::food, Item::wood, Item::woodboard, Item::stone, Item::coin};
    return static_cast<int>(kinds[eng::Random::range(0, 5)]);
}

void DialogRaceCar::start()
{
    SettingLoad::isShowingDialogConfirm = true;
    const int h = PlayerManager::hallLevel;
    currentItem = rewardItem(h);
    // The base value is multiplied by 10 * h + 40: hall level 3 gives 70 times the base, level 8
    // gives 120 times.
    currentValue = PlayerManager::getRewardValue(static_cast<Item>(currentItem)) * static_cast<float>(10 * h + 40);
    if (icon) {
        PlayerManager* player = PlayerManager::instane.get();
        if (player && static_cast<std::size_t>(currentItem) < player->ListGameItemSprite.size())
            icon->setSprite(&player->ListGameItemSprite[static_cast<std::size_t>(currentItem)]);
        else
            icon->setSprite(eng::ResourceImages::load("icon/" + std::string(PlayerManager::gameItemName(static_cast<Item>(currentItem)))));
    }
    if (txt) txt->setText("+" + Funstion::formatGeneral(currentValue));
}

std::vector<float> DialogRaceCar::patternLanes(int pattern)
{
    switch (pattern) {
    case 0: return {-kLane};
    case 1: return {kLane};
    case 3: return {0.0f, -kLane};
    case 4: return {0.0f, kLane};
    case 5: return {-kLane, kLane};
    // Patterns 2 and 6 both land here, so the draw from 0 to 6 in update picks the middle lane
    // alone twice in seven.
    default: return {0.0f};
    }
}

void DialogRaceCar::update()
{
    if (!isStart) return;
    const float now = eng::Time::timeSinceLevelLoad();
    if (now < static_cast<float>(time)) return;
    // Cutting now to whole seconds makes the gap a little short of three: a wave at 7.4 sets 10,
    // so the next comes 2.6 seconds later. time starts at 0, so the first wave falls as soon as
    // the race starts.
    time = static_cast<int>(now) + 3;
    for (float x : patternLanes(eng::Random::range(0, 7))) dropBlock(x);
}

void DialogRaceCar::dropBlock(float x)
{
    if (!road || !carBlock) return;
    eng::GameObject* block = scene().instantiate(carBlock, road.get());
    if (!block) return;
    block->setTag(CarInRaceCarGame::kBlockTag);
    block->transform().setLocalPosition({x, kStartY, 0.0f});
    eng::Ref<eng::GameObject> ref = block;
    // speed is the tween's duration, not a rate: raising it makes the blocks fall more slowly. At
    // 10 seconds a fall, several waves are on the road together.
    eng::Tweens::moveLocalY(block->transform(), targetY, speed)->setEase(ease).onComplete([ref] {
        if (eng::GameObject* go = ref.get()) go->scene().destroy(go);
    });
}

void DialogRaceCar::steer(float by, int tilt)
{
    if (!carMain) return;
    if (auto* car = carMain->getComponent<CarInRaceCarGame>()) {
        car->rorate = tilt;
        car->actionRorate = true;
    }
    eng::Transform& t = carMain->transform();
    eng::Ref<eng::GameObject> carRef = carMain;
    const float back = by < 0.0f ? 50.0f : -50.0f;
    // A new press starts its move from where the car is, beside any move still running.
    eng::TweenPtr move = eng::Tweens::moveLocalX(t, t.localPosition().x + by, 1.0f);
    eng::Tween* self = move.get();
    move->onUpdate([carRef, self, back] {
        eng::GameObject* car = carRef.get();
        if (!car) return;
        const float x = car->transform().localPosition().x;
        // A car is turned back only while heading outwards. From x -234 a left press aims for
        // -468; on the first update past -320, say at -325, the move is killed and the car slides
        // to -275.
        if ((back > 0.0f && x < -kEdge) || (back < 0.0f && x > kEdge)) {
            self->kill();
            eng::Tweens::moveLocalX(car->transform(), x + back, 0.2f);
        }
    });
}

void DialogRaceCar::onLeft() { steer(-kLane, 15); }
void DialogRaceCar::onRight() { steer(kLane, -15); }

void DialogRaceCar::onClose()
{
    // The flag is cleared before onClosed runs, so the callback already finds it off. The object
    // is destroyed last, since the callback is a member of this component.
    SettingLoad::isShowingDialogConfirm = false;
    if (onClosed) onClosed();
    scene().destroy(gameObject());
}
