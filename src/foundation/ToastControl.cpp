/*
 * Writes the notice's text into its "Text" children under "BG" and starts the timer that closes
 * it. The text and the time are read once in start, so setText and setTime must be called before
 * that.
 */
#include "foundation/ToastControl.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"

void ToastControl::start()
{
    isClosed = false;
    const std::string shown = textStr.empty() ? "nothing to show" : textStr;
    for (eng::Transform* bg : transform().children()) {
        if (bg->gameObject()->name() != "BG") continue;
        for (eng::Transform* child : bg->children())
            if (child->gameObject()->name() == "Text")
                if (auto* text = child->gameObject()->getComponent<eng::Text>()) text->setText(shown);
    }
    startRoutine(closeLater(time));
}

eng::Routine ToastControl::closeLater(float seconds)
{
    co_await eng::waitSeconds(seconds);
    // After onClose the removal is already under way, so the timer leaves it alone. Otherwise a
    // time of 3 removes the notice after 3 + 1 = 4 s.
    if (!isClosed) scene().destroy(gameObject(), 1.0f);
}

void ToastControl::onClose()
{
    isClosed = true;
    scene().destroy(gameObject(), 1.0f);
}
