// One slot of the sheep farm: bought with farm coins, then holds one growing sheep at a time,
// collected for farm coins once grown. Every change is written to the farm's own save file.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

class ItemSheepFarm : public eng::Component {
public:
    static constexpr int kSlotCount = 16;
    static constexpr const char* kTimeTargetKey = "SheepTimeTarget";
    static constexpr const char* kProgressKey = "SheepFarmProgress";

    bool locked = false;
    int unlockPrice = 1000;
    eng::Ref<eng::GameObject> NextSlot;
    std::string key = "SlotSheepFarm";
    eng::Template SheepImagePrelad;
    eng::Ref<eng::Image> bgImage;
    eng::Ref<eng::GameObject> btnTime;
    eng::Ref<eng::Text> btnTimeText;
    double travelTime_Second = -1.0;
    std::string timetarget;
    eng::Ref<eng::GameObject> sheepImage;
    eng::Ref<eng::GameObject> btnCollect;
    eng::Ref<eng::GameObject> btnAdd;
    eng::Ref<eng::GameObject> btnLock;
    eng::Ref<eng::GameObject> CoinPanel;
    eng::Ref<eng::Text> textCoinUnlock;
    eng::Color colorNormal{0.62f, 0.82f, 0.45f, 1.0f};
    eng::Color colorLocker{0.74f, 0.74f, 0.77f, 1.0f};
    int time = 0;

    void onClick();
    void unlock();
    void add();
    void collect();
    // Seconds a sheep placed now grows: an hour more for each sheep already growing.
    int calculatorTime() const;

    // The countdown's text: hours and minutes above an hour, else minutes and seconds.
    static std::string formatRemaining(double seconds);
    // Seconds from now to a saved target; an unreadable target counts as already reached.
    static double secondsUntil(const std::string& target);

    void UpdateTime(eng::GameObject* obj, std::string param, int param2);
    void UpdateTargetTime(eng::GameObject* obj, std::string param, int param2);

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    std::string slotKey(const char* prefix) const;
    void makeSheepImage();
    void setShown(const eng::Ref<eng::GameObject>& go, bool shown);
    eng::Routine sheepLater();
    eng::Routine coinUpdateLater();
};
