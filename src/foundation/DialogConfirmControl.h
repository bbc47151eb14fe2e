// The two-button confirm dialog: title, message, Yes and No with their actions, an optional
// close button; it marks itself modal from its first frame and fades in and out.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <functional>
#include <optional>
#include <string>

class DialogConfirmControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> buttonClose;
    eng::Ref<eng::GameObject> buttonYes;
    eng::Ref<eng::GameObject> buttonNo;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> content;
    eng::Ref<eng::Text> btnYes_txt;
    eng::Ref<eng::Text> btnNo_txt;
    eng::Ref<eng::Image> btnYes_icon;
    eng::Ref<eng::Image> btnNo_icon;
    std::function<void()> actionYes;
    std::function<void()> actionNo;

    // Without a No action the No button is hidden.
    void setAction(std::function<void()> y, std::function<void()> n);
    void setTitle(const std::string& str);
    void setText(const std::string& str);
    void setVisiableButtonClose(bool isShow);
    // Label, icon (-1 hides it) and background (-1 keeps the template's) from the HUD root's
    // sprite lists.
    void setButtonYes(const std::string& text, int iconIndex, int bgIndex);
    // As setButtonYes; no text hides the No button.
    void setButtonNo(const std::optional<std::string>& text, int iconIndex, int bgIndex);

    // Bound to the buttons.
    void onConfirmPostYes();
    void onConfirmPostNo();
    // The close button answers No, so the modal flag never stays behind.
    void onClose();

    bool isClosing() const { return closing_; }

protected:
    void start() override;

private:
    static void setButton(eng::GameObject* button, eng::Text* label, eng::Image* icon, const std::string& text,
                          int iconIndex, int bgIndex);
    void closeWithFade();
    bool closing_ = false;
};
