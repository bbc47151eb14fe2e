/*
 * Edits UI text from the frame's keyboard input while the field has focus. processInput gathers
 * typed characters and a Backspace into a copy of the text and hands it to setText, which applies
 * the limit, updates the visuals and notifies listeners once for the lot; Return then ends the
 * editing.
 */
#include "platform/InputField.h"

#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/RichText.h"
#include "platform/Text.h"

namespace eng {

namespace {
int countChars(const std::string& s) {
    int n = 0;
    for (std::size_t at = 0; at < s.size();) {
        decodeUtf8(s, at);
        ++n;
    }
    return n;
}

void dropLastChar(std::string& s) {
    if (s.empty()) return;
    // Walks back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so C3 A9 goes as one
    // character.
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}
} // namespace

void InputField::setText(std::string text) {
    if (characterLimit_ > 0)
        while (countChars(text) > characterLimit_) dropLastChar(text);
    if (text == text_) return;
    text_ = std::move(text);
    refreshVisuals();
    onValueChanged_.invoke(text_);
}

void InputField::refreshVisuals() {
    if (textComponent_) {
        // What the player typed is shown as typed, never read as markup.
        textComponent_->setRichText(false);
        textComponent_->setText(text_);
    }
    if (placeholder_) placeholder_->setEnabled(text_.empty());
}

void InputField::activate() {
    if (isInteractable()) focused_ = true;
}

void InputField::deactivate() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.invoke(text_);
}

void InputField::onPointerClick(const PointerEventData&) { activate(); }

void InputField::processInput() {
    if (!focused_) return;
    std::string next = text_;
    for (char c : Input::inputString())
        if (c != '\n' && c != '\r') next += c;
    if (Input::getKeyDown(KeyCode::Backspace)) dropLastChar(next);
    setText(next);
    // Comes after setText so that end-edit reports this frame's typing too.
    if (Input::getKeyDown(KeyCode::Return)) deactivate();
}

} // namespace eng
