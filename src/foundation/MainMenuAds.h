// The menu of promoted-app tiles: fills them from the downloaded list once it arrives, each
// with its picture and name, and opens the app's store page on a tap; now and then one tile
// is a bonus tile instead.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class GameObject;
class RawImage;
class Sprite;
} // namespace eng

class MainMenuAds : public eng::Component {
public:
    struct Bonus {
        std::string name;
        const eng::Sprite* img = nullptr;
        int MinBonus = 0;
        int MaxBonus = 0;
    };
    static constexpr const char* kFirstStartPreference = "friststartads";
    // The state every tile's animations play.
    static constexpr const char* kAnimState = "show";
    // No downloaded picture is kept larger than this on a side, whatever the screen.
    static constexpr int kMaxPictureSide = 512;

    std::vector<eng::Ref<eng::GameObject>> listApp;
    std::vector<Bonus> listBous;
    const eng::Sprite* taked = nullptr;
    int TYPE_BONUS = 1;
    int TYPE_ADS = 2;
    bool loaded = false;
    bool isShowAppName = true;
    bool isFullBonus = false;
    int time = 0;

    void LoadAppsToUI();
    void onItemClick(eng::GameObject* item, std::string package, eng::Animator* anim, int type, std::string bonusName,
                     int bonusNumber);

    // Downloads a picture into a tile's (or entry's) "Image" raw image, scaled down to the
    // pixels that image takes on screen; on success plays the holder's animation and, when
    // showName is set, shows the name a second later.
    static eng::Routine loadPicture(eng::Ref<eng::GameObject> holder, std::string url, bool showName);

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    eng::Routine bonusReveal(eng::Ref<eng::GameObject> tile, const eng::Sprite* picture);
    eng::Routine clickLater(eng::Ref<eng::GameObject> tile, std::string package, int type);
};
