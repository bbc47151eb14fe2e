// What the bank and ship machines share: a bar that fills over the cycle, the input check with
// its marker, the consumption posted input by input, and the vehicle sent to the road.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Tween.h"

#include <vector>

#include "foundation/Nofi.h"

class VehicleMachine : public eng::Component {
public:
    // Seconds of the current cycle.
    float maxTime = 10.0f;
    // Tech bonuses: seconds added to a vehicle's lifetime, coin added to each payout.
    int addCarDuration = 0;
    int addValueIncome = 0;
    eng::Ref<BuildingBean> buildingBean;
    // The bar (its fill amount) and the image shown while the machine is done.
    eng::Ref<eng::Image> progress;
    eng::Ref<eng::Image> IconDone;
    bool isDone = true;
    bool isAuto = false;
    bool allowSubInput = true;
    // Where vehicles appear, and the road node they drive to first.
    eng::Ref<eng::GameObject> startPoint;
    eng::Ref<eng::GameObject> outPoint;
    // The vehicle sent; a random one of the player state's when empty.
    eng::Template carPrelab;
    eng::Ref<Nofi> nofi;
    // Next auto-collect check, in seconds since the scene loaded.
    float time = 0.0f;

    static constexpr float kPostGap = 0.5f;

    // The current level row of the owner; none while locked or past the table.
    const BuildingBean::BUnlock* currentRow() const;
    // Tech n rounded to the nearest integer (halves to even); 0 when the catalogue lacks it.
    static int techRounded(int n);
    // Whether the stocks cover every input of the row; at the first short one the marker shows
    // that item, and once all are covered a visible marker hides.
    bool inputsCovered() const;

    // Posts the row's consumption input by input, 0.5 s apart.
    eng::Routine runConsumption(std::vector<BuildingBean::Items> inputs);

protected:
    // The cycle's bar from empty to full over maxTime; done when it fills.
    void startBar();
    // Cuts the running bar off without completing it.
    void killBar();
    // The consumption of the row, when inputs are taken and the row has any.
    void postConsumption();
    // A vehicle from the template (or the player state's), to the out point.
    void sendVehicle(bool payCoin, int lifetime, int payout);
    // The stall at the start point closes for a moment as a vehicle leaves.
    void resetStall();
    virtual void onBarFull();

private:
    eng::TweenPtr bar_;
};
