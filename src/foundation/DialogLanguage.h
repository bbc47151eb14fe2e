// The language picker: one row per language of the localization data, the current one
// highlighted; a tap makes that language current (kept across runs) and the dialog stays.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Language.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

class DialogLanguage : public eng::Component {
public:
    // A row: an image, a child "text" with a text field, and a press-scale button.
    eng::Template itemsPrelad;
    eng::Ref<eng::GameObject> grid;
    const eng::Sprite* itemColorDefault = nullptr;
    const eng::Sprite* itemColorSelected = nullptr;

    void onItemClick(const eng::Language& item);
    void Close();

protected:
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void highlightCurrent();
};
