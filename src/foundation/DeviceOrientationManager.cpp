/*
 * Switches a UI piece between a tall and a wide layout when the screen's orientation changes. The
 * static helpers attach the component and take tall sizes and positions from the piece as it
 * stands, so it must have its tall shape before they are called. After start has settled the first
 * layout, the timed update or a size change leads to check, which calls applyLayout only when
 * isPortrait disagrees with the screen.
 */
#include "foundation/DeviceOrientationManager.h"

#include "platform/AppServices.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// The lower and upper insets of a rectangle from its anchors' corners (Unity's offsetMin and
// offsetMax), vertical components only.
float lowerInset(const eng::RectTransform& r) { return r.anchoredPosition().y - r.sizeDelta().y * r.pivot().y; }
float upperInset(const eng::RectTransform& r)
{
    return r.anchoredPosition().y + r.sizeDelta().y * (1.0f - r.pivot().y);
}

// Moves the lower edge and leaves the upper one in place. With pivot 0.5, height 100 and y 0 the
// edges are -50 and 50; a value of 20 gives shift 70, height 30 and y 35, so the edges become 20
// and 50.
void setLowerInset(eng::RectTransform& r, float value)
{
    const float shift = value - lowerInset(r);
    r.setSizeDelta({r.sizeDelta().x, r.sizeDelta().y - shift});
    r.setAnchoredPosition({r.anchoredPosition().x, r.anchoredPosition().y + shift * (1.0f - r.pivot().y)});
}

void setUpperInset(eng::RectTransform& r, float value)
{
    const float shift = value - upperInset(r);
    r.setSizeDelta({r.sizeDelta().x, r.sizeDelta().y + shift});
    // Weighting the shift by the pivot keeps the lower edge where it was.
    r.setAnchoredPosition({r.anchoredPosition().x, r.anchoredPosition().y + shift * r.pivot().y});
}

// A field of -1 means unset, so -1 can't be used as a real size or coordinate.
float orKeep(int field, float current) { return field == -1 ? current : static_cast<float>(field); }

} // namespace

bool DeviceOrientationManager::isScreenLandscape()
{
    const eng::AppServices& app = eng::AppServices::current();
    // A square screen counts as portrait.
    return app.screenWidth() > app.screenHeight();
}

float DeviceOrientationManager::wideScreenScale(float height)
{
    // A wide screen shows about 1080 reference units of height; the panel keeps a margin.
    constexpr float kWideHeight = 1000.0f;
    // A height of 1250 gives 0.8; 1000 or less stays at full size.
    return height > kWideHeight ? kWideHeight / height : 1.0f;
}

float DeviceOrientationManager::scaleForScreen() const
{
    const float scale = isScreenLandscape() ? landscapeScale : portraitScale;
    return scale == -1.0f ? 1.0f : scale;
}

DeviceOrientationManager* DeviceOrientationManager::scaleOnWideScreens(eng::GameObject& panel)
{
    auto* layout = panel.addComponent<DeviceOrientationManager>();
    layout->portraitScale = 1.0f;
    layout->landscapeScale = wideScreenScale(eng::RectTransform::of(&panel)->sizeDelta().y);
    layout->checkMethodUpdate = true;
    return layout;
}

DeviceOrientationManager* DeviceOrientationManager::placeOnWideScreens(eng::GameObject* piece, eng::Vec2 wideAt)
{
    const eng::Vec2 tallAt = eng::RectTransform::of(piece)->anchoredPosition();
    auto* layout = piece->addComponent<DeviceOrientationManager>();
    // The casts drop fractions, so 12.7 is stored as 12.
    layout->portraitX = static_cast<int>(tallAt.x);
    layout->portraitY = static_cast<int>(tallAt.y);
    layout->landscapeX = static_cast<int>(wideAt.x);
    layout->landscapeY = static_cast<int>(wideAt.y);
    layout->checkMethodUpdate = true;
    return layout;
}

DeviceOrientationManager* DeviceOrientationManager::reshapeOnWideScreens(eng::GameObject* piece, eng::Vec2 wideSize)
{
    const eng::Vec2 tallSize = eng::RectTransform::of(piece)->size();
    auto* layout = piece->addComponent<DeviceOrientationManager>();
    // An axis of zero or less is skipped, and neither of its fields is written.
    if (wideSize.x > 0.0f) {
        layout->portraitWidth = static_cast<int>(tallSize.x);
        layout->landscapeWidth = static_cast<int>(wideSize.x);
    }
    if (wideSize.y > 0.0f) {
        layout->portraitHeight = static_cast<int>(tallSize.y);
        layout->landscapeHeight = static_cast<int>(wideSize.y);
    }
    layout->checkMethodUpdate = true;
    return layout;
}

DeviceOrientationManager* DeviceOrientationManager::reshapeOnWideScreens(eng::GameObject* piece, eng::Vec2 wideSize,
                                                                          eng::Vec2 wideAt)
{
    DeviceOrientationManager* layout = reshapeOnWideScreens(piece, wideSize);
    const eng::Vec2 tallAt = eng::RectTransform::of(piece)->anchoredPosition();
    layout->portraitX = static_cast<int>(tallAt.x);
    layout->portraitY = static_cast<int>(tallAt.y);
    layout->landscapeX = static_cast<int>(wideAt.x);
    layout->landscapeY = static_cast<int>(wideAt.y);
    return layout;
}

void DeviceOrientationManager::awake() { mainRec = eng::RectTransform::of(gameObject()); }

void DeviceOrientationManager::onEnable()
{
    if (eng::RectTransform* rect = mainRec.get())
        sizeListener_ = rect->addSizeListener([this] { onDimensionsChange(); });
}

void DeviceOrientationManager::onDisable()
{
    // The listener captures this component, so it must not outlive the enabled state.
    if (eng::RectTransform* rect = mainRec.get(); rect && sizeListener_) rect->removeSizeListener(sizeListener_);
    sizeListener_ = 0;
}

void DeviceOrientationManager::start()
{
    if (isScreenLandscape()) {
        applyLayout(false);
        isPortrait = false;
    } else {
        // Nothing is applied here: the piece is taken to stand in its tall layout already.
        isPortrait = true;
    }
    canRotate = true;
}

bool DeviceOrientationManager::maySwitch() const
{
    const eng::GameObject* gate = parrent.get();
    // A piece with no gate set depends only on its own state.
    return (!gate || gate->activeInHierarchy()) && gameObject()->activeInHierarchy() && canRotate;
}

void DeviceOrientationManager::onDimensionsChange()
{
    if (checkMethodDimensionsChange && maySwitch()) startRoutine(checkNextFrame());
}

eng::Routine DeviceOrientationManager::checkNextFrame()
{
    // applyLayout's own resizing can lead back here; by then isPortrait matches the screen and
    // check does nothing.
    co_await eng::nextFrame();
    check();
}

void DeviceOrientationManager::update()
{
    if (!checkMethodUpdate) return;
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    // The next check falls on the next whole second: at 3.4 it is set to 4. It moves on even when
    // maySwitch refuses, so a hidden piece tries again a second later.
    time = static_cast<int>(std::floor(now)) + 1;
    if (maySwitch()) check();
}

void DeviceOrientationManager::check()
{
    const bool landscape = isScreenLandscape();
    if (landscape && isPortrait) applyLayout(false);
    else if (!landscape && !isPortrait) applyLayout(true);
}

void DeviceOrientationManager::applyLayout(bool portrait)
{
    // Recorded even when there is no rectangle to change.
    isPortrait = portrait;
    eng::RectTransform* rect = mainRec.get();
    if (!rect) return;
    const float scale = portrait ? portraitScale : landscapeScale;
    const int width = portrait ? portraitWidth : landscapeWidth;
    const int height = portrait ? portraitHeight : landscapeHeight;
    const int top = portrait ? portraitTop : landscapeTop;
    const int bottom = portrait ? portraitBottom : landscapeBottom;
    const int x = portrait ? portraitX : landscapeX;
    const int y = portrait ? portraitY : landscapeY;

    if (scale != -1.0f) transform().setLocalScale({scale, scale, scale});
    const eng::Vec2 size = rect->size();
    // The order matters: the insets below recompute height and y from this size, so an inset
    // overrides a height given here.
    if (width != -1 || height != -1) rect->setSize({orKeep(width, size.x), orKeep(height, size.y)});
    if (bottom != -1) setLowerInset(*rect, static_cast<float>(bottom));
    // The field counts downwards, hence the sign: 20 puts the upper edge 20 units below the
    // anchor.
    if (top != -1) setUpperInset(*rect, static_cast<float>(-top));
    // Read after the insets, so an unset coordinate keeps the value they produced, while a set y
    // moves both edges together.
    const eng::Vec2 at = rect->anchoredPosition();
    if (x != -1 || y != -1) rect->setAnchoredPosition({orKeep(x, at.x), orKeep(y, at.y)});
}
