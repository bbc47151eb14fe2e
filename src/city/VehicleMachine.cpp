/*
 * Holds the steps of a production cycle that the machines put together: check inputs, run the bar,
 * post consumption and send a vehicle. The running bar is one tween kept in bar_, and isDone turns
 * true only when it fills.
 */
#include "city/VehicleMachine.h"

#include "city/Car.h"
#include "city/CarMarket.h"
#include "economy/PlayerManager.h"
#include "economy/ProductionCycle.h"
#include "foundation/MessageFaceManager.h"
#include "foundation/Nofi.h"

#include "platform/Scene.h"
#include "platform/Tweens.h"

#include <cmath>

namespace {

constexpr float kBubbleSize = 0.2f;
constexpr eng::Vec3 kBubbleOffset{-0.4f, 0.3f, 0.0f};

void show(eng::Image* image, bool shown)
{
    if (image) image->gameObject()->setActive(shown);
}

} // namespace

const BuildingBean::BUnlock* VehicleMachine::currentRow() const
{
    const BuildingBean* bean = buildingBean.get();
    return bean ? bean->currentRow() : nullptr;
}

int VehicleMachine::techRounded(int n)
{
    const PlayerManager* player = PlayerManager::instane.get();
    // A missing player and an index outside the list both give 0, so callers can add the result as
    // a bonus unchecked.
    if (!player || n < 0 || n >= static_cast<int>(player->listTechUpgrade.size())) return 0;
    return static_cast<int>(std::nearbyint(player->listTechUpgrade[static_cast<std::size_t>(n)].getCurrentValue()));
}

bool VehicleMachine::inputsCovered() const
{
    const BuildingBean::BUnlock* row = currentRow();
    // With no current row there are no inputs to be short of, so the check passes and the marker
    // is left alone.
    if (!row) return true;
    if (const BuildingBean::Items* shortItem = ProductionCycle::firstShortInput(row->listInput)) {
        ProductionCycle::showShortage(nofi.get(), shortItem->item);
        return false;
    }
    ProductionCycle::hideShortage(nofi.get());
    return true;
}

void VehicleMachine::startBar()
{
    isDone = false;
    show(IconDone.get(), false);
    if (eng::Image* bar = progress.get()) bar->setFillAmount(0.0f);
    // The old tween must go before a new one starts, or both would write the fill amount and the
    // old one could finish the new cycle early.
    killBar();
    // A cycle of no length (or less) completes at the bar's first update.
    const float seconds = maxTime > 0.0f ? maxTime : 0.0f;
    bar_ = eng::Tweens::value(
        0.0f, 1.0f, seconds,
        [this](float f) {
            if (eng::Image* bar = progress.get()) bar->setFillAmount(f);
        },
        this, gameObject());
    bar_->setEase(eng::Ease::Linear).onComplete([this] { onBarFull(); });
}

void VehicleMachine::killBar()
{
    // Killed without completing, so onBarFull() does not run and isDone stays as it was.
    if (bar_) bar_->kill(false);
    bar_.reset();
}

void VehicleMachine::onBarFull()
{
    bar_.reset();
    isDone = true;
    show(IconDone.get(), true);
}

void VehicleMachine::postConsumption()
{
    const BuildingBean::BUnlock* row = currentRow();
    if (allowSubInput && row && !row->listInput.empty()) startRoutine(runConsumption(row->listInput));
}

// The list is taken by value because the routine outlives its caller across the waits. Three
// inputs post at 0, 0.5 and 1 s.
eng::Routine VehicleMachine::runConsumption(std::vector<BuildingBean::Items> inputs)
{
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0) co_await eng::waitSeconds(kPostGap);
        ProductionCycle::post(gameObject(), inputs[i].item, inputs[i].number);
    }
}

void VehicleMachine::resetStall()
{
    if (eng::GameObject* start = startPoint.get())
        if (CarMarket* stall = start->getComponentInChildren<CarMarket>()) stall->onReset();
}

void VehicleMachine::sendVehicle(bool payCoin, int lifetime, int payout)
{
    // The machine's own template wins over a random car.
    const eng::Template tpl = carPrelab ? carPrelab : PlayerManager::getRandomCar();
    // No template anywhere: the cycle goes on without a vehicle.
    if (!tpl) return;
    const eng::GameObject* from = startPoint.get();
    const eng::Vec3 at = (from ? from : gameObject())->transform().position();
    eng::GameObject* vehicle = scene().instantiate(tpl, eng::Vec3{at.x, at.y, 0.0f});
    Car* car = vehicle ? vehicle->getComponent<Car>() : nullptr;
    if (!car) return;
    // The target is set before play(), so the car has its first road node when it sets off.
    car->target = outPoint.get();
    car->play(payCoin, lifetime, payout);
    if (MessageFaceManager* faces = MessageFaceManager::instane.get())
        faces->showHappy(vehicle, kBubbleSize, kBubbleOffset);
}
