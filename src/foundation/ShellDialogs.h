// The app shell's dialogs and HUD buttons: the loading panel, the language picker, the map
// dialog, the rate dialog and the more-apps list, with the HUD buttons of the language picker
// and the map (the settings dialog leads to the more-apps list; the new-building tour and the
// test panel open the rate dialog).
#pragma once

#include <string_view>

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class ShellDialogs {
public:
    static constexpr std::string_view kLanguageTemplate = "Tolvane/DialogLanguage";

    // Registers the templates of the dialogs above; call once before the City scene loads.
    static void registerTemplates();

    struct Buttons {
        eng::GameObject* language = nullptr;
        eng::GameObject* map = nullptr;
    };
    // A column of round buttons along the HUD's left edge, under the counters.
    static Buttons buildHudButtons(eng::Scene& scene, eng::GameObject* hud);
};
