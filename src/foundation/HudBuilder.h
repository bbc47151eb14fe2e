// The City scene's HUD as far as the foundation reaches: the HUD root with its ten fly-target
// icons, the pools and the bubble manager, and the templates of toasts, floating texts,
// flying icons, the location marker, bubbles, fireworks and the touch marker.
#pragma once

#include <string_view>

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class MessageFaceManager;
class Pools;
class UIControl;

class HudBuilder {
public:
    static constexpr std::string_view kToast = "Tolvane/Toast";
    static constexpr std::string_view kToast2 = "Tolvane/Toast2";
    static constexpr std::string_view kToast3 = "Tolvane/Toast3";
    static constexpr std::string_view kToastTwoRow = "Tolvane/ToastTwoRow";
    static constexpr std::string_view kCritText = "Tolvane/CritText";
    static constexpr std::string_view kItemEffect = "Tolvane/ItemEffect";
    static constexpr std::string_view kLocation = "Tolvane/Location";
    static constexpr std::string_view kMessageBubble = "Tolvane/MessageBubble";
    static constexpr std::string_view kFireWork = "Tolvane/FireWork";
    static constexpr std::string_view kTouchEffect = "Tolvane/TouchEffect";
    // The least size, in HUD units, a text that shrinks to fit is drawn at: 14 pixels on a
    // 540 x 960 screen and the same share of any screen's short side.
    static constexpr float kReadableTextSize = 28.0f;

    // Registers every template above; call once before the City scene loads.
    static void registerFoundationTemplates();

    struct Hud {
        UIControl* control = nullptr;
        Pools* pools = nullptr;
        MessageFaceManager* faces = nullptr;
        // The panel of counters; its zones are named "Zone" + the item's name, each with an
        // "Icon" (the fly target) and a "Text" child.
        eng::GameObject* uiPanel = nullptr;
    };
    // Puts the HUD root on hud (a canvas object; the scene's "HUD" or a new one when null) and
    // builds the panel, the pools and the bubble manager beside it.
    static Hud buildHud(eng::Scene& scene, eng::GameObject* hud = nullptr);
};
