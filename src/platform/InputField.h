// UI text input: takes the keyboard while focused (after a click), shows its text in a text
// element and a placeholder while empty.
#pragma once

#include "platform/Selectable.h"
#include "platform/UiEvent.h"

#include <string>

namespace eng {

class Graphic;
class Text;

class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    // Notifies value-changed when the text changes.
    void setText(std::string text);
    // 0: no limit; counted in characters.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
    Text* textComponent() const { return textComponent_; }
    void setTextComponent(Text* t) { textComponent_ = t; refreshVisuals(); }
    Graphic* placeholder() const { return placeholder_; }
    void setPlaceholder(Graphic* g) { placeholder_ = g; refreshVisuals(); }

    bool isFocused() const { return focused_; }
    void activate();
    // Ends editing and fires end-edit.
    void deactivate();
    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void onPointerClick(const PointerEventData& event) override;
    // Applies this frame's typed text, Backspace and Return while focused.
    void processInput();

private:
    void refreshVisuals();

    std::string text_;
    int characterLimit_ = 0;
    Text* textComponent_ = nullptr;
    Graphic* placeholder_ = nullptr;
    bool focused_ = false;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

} // namespace eng
