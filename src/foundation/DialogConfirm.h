// Opens the standard two-button confirm dialog under the HUD root.
#pragma once

#include "platform/Component.h"

#include <functional>
#include <optional>
#include <string>

class DialogConfirmControl;

class DialogConfirm : public eng::Component {
public:
    static constexpr const char* kName = "DialogConfirm";
    static constexpr const char* kTemplatePath = "Tolvane/DialogConfirm";

    // The template's labels, icons and backgrounds stay; no text keeps the template's message.
    // Returns the dialog, or none when there is no HUD root or one is already open.
    static DialogConfirmControl* show(const std::string& title, const std::optional<std::string>& text,
                                      bool isShowClose, std::function<void()> actionYes,
                                      std::function<void()> actionNo);
    // The same with both buttons' labels, icons and backgrounds; no text2 hides No.
    static DialogConfirmControl* show(const std::string& title, const std::optional<std::string>& text,
                                      bool isShowClose, std::function<void()> actionYes,
                                      std::function<void()> actionNo, const std::string& text1, int iconIndex1,
                                      int bgIndex1, const std::optional<std::string>& text2, int iconIndex2,
                                      int bgIndex2);
};
