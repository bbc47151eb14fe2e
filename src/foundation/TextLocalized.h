// A text element that shows one localized text by word id, in the current language.
#pragma once

#include "foundation/WordIDs.h"

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <string>

class TextLocalized : public eng::Component {
public:
    WordIDs id = WordIDs::Pleasewaitamoment;
    eng::Ref<eng::Text> text;

    // Reads the text again, after the player picked another language.
    void refresh();
    // Refreshes every localized text under root.
    static void refreshAll(eng::GameObject& root);
    // Shows the text of id on text and keeps it in the current language.
    static eng::Text* bind(eng::Text* text, WordIDs id);

protected:
    // Read again at each showing and whenever the player picks another language.
    void onEnable() override;
    void onDisable() override;

private:
    void onLanguagePicked(eng::GameObject* obj, std::string param, int param2);
    bool listening_ = false;
};
