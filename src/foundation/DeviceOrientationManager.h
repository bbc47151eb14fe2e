// Gives one UI rectangle an authored portrait or landscape layout, by the screen's shape.
// The scene's layout is the portrait one; -1 in a layout field keeps the current value.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class DeviceOrientationManager : public eng::Component {
public:
    // While set and inactive, no switching.
    eng::Ref<eng::GameObject> parrent;
    float portraitScale = -1.0f;
    int portraitWidth = -1;
    int portraitHeight = -1;
    int portraitTop = -1;
    int portraitBottom = -1;
    int portraitX = -1;
    int portraitY = -1;
    float landscapeScale = -1.0f;
    int landscapeWidth = -1;
    int landscapeHeight = -1;
    int landscapeTop = -1;
    int landscapeBottom = -1;
    int landscapeX = -1;
    int landscapeY = -1;
    eng::Ref<eng::RectTransform> mainRec;
    bool canRotate = false;
    bool isPortrait = true;
    // Poll the screen once a second.
    bool checkMethodUpdate = false;
    // React to size changes of the rectangle.
    bool checkMethodDimensionsChange = true;
    // Next poll, whole seconds since the scene loaded.
    int time = 0;

    // Applies the portrait (true) or landscape layout.
    void applyLayout(bool portrait);
    // Switches when the screen's shape no longer matches the layout applied.
    void check();

    // A screen wider than high; a square one counts as portrait.
    static bool isScreenLandscape();
    // The uniform scale the layout of the screen's shape gives, 1 where it sets none: what a
    // panel's pop-in grows back to.
    float scaleForScreen() const;
    // The scale at which a panel of this height, laid out for a tall screen, fits a wide one:
    // never smaller than it must be, so its texts stay as large as the height allows.
    static float wideScreenScale(float height);
    // Gives a dialog panel laid out for a tall screen the scale that fits its height on a wide
    // one. The panel keeps its size when the screen turns, so the switcher looks once a second.
    static DeviceOrientationManager* scaleOnWideScreens(eng::GameObject& panel);
    // Gives a piece of a panel its place on a tall screen (where it stands now) and another on
    // a wide one.
    static DeviceOrientationManager* placeOnWideScreens(eng::GameObject* piece, eng::Vec2 wideAt);
    // Gives a piece its size on a tall screen (as it is now) and another on a wide one; a side
    // of 0 in the wide size stays as it is on both. The second form moves it as well.
    static DeviceOrientationManager* reshapeOnWideScreens(eng::GameObject* piece, eng::Vec2 wideSize);
    static DeviceOrientationManager* reshapeOnWideScreens(eng::GameObject* piece, eng::Vec2 wideSize, eng::Vec2 wideAt);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    bool maySwitch() const;
    void onDimensionsChange();
    eng::Routine checkNextFrame();

    int sizeListener_ = 0;
};
