/*
 * Opens the confirm dialog through DialogHost and hands the texts and actions to the
 * DialogConfirmControl on it. The longer show builds on the shorter one and then dresses the two
 * buttons, so both return null when no dialog could be opened.
 */
#include "foundation/DialogConfirm.h"

#include "foundation/DialogConfirmControl.h"
#include "foundation/DialogHost.h"

DialogConfirmControl* DialogConfirm::show(const std::string& title, const std::optional<std::string>& text,
                                          bool isShowClose, std::function<void()> actionYes,
                                          std::function<void()> actionNo)
{
    DialogConfirmControl* dialog = DialogHost::open<DialogConfirmControl>(kName, kTemplatePath);
    if (!dialog) return nullptr;
    // The dialog owns both actions from here on; an empty actionNo also hides the No button.
    dialog->setAction(std::move(actionYes), std::move(actionNo));
    dialog->setTitle(title);
    if (text) dialog->setText(*text);
    dialog->setVisiableButtonClose(isShowClose);
    return dialog;
}

DialogConfirmControl* DialogConfirm::show(const std::string& title, const std::optional<std::string>& text,
                                          bool isShowClose, std::function<void()> actionYes,
                                          std::function<void()> actionNo, const std::string& text1, int iconIndex1,
                                          int bgIndex1, const std::optional<std::string>& text2, int iconIndex2,
                                          int bgIndex2)
{
    DialogConfirmControl* dialog = show(title, text, isShowClose, std::move(actionYes), std::move(actionNo));
    if (!dialog) return nullptr;
    dialog->setButtonYes(text1, iconIndex1, bgIndex1);
    // This changes the No button's looks or hides it, but does not show it again: with a text2 and
    // no actionNo the button stays hidden.
    dialog->setButtonNo(text2, iconIndex2, bgIndex2);
    return dialog;
}
