/*
 * Feeds fixed sample values to the toasts, dialogs and effects of the UI kit. Toasts and dialogs
 * are called directly through their static functions, while the critical-text, coin and confetti
 * effects go out as events, so what appears there depends on who listens. The three toast handlers
 * share one counter, which tells successive toasts apart.
 */
#include "foundation/TestLib_ToastandDialog.h"

#include "foundation/DialogRate.h"

#include "economy/DialogRaceCar.h"
#include "foundation/DialogApps.h"
#include "foundation/DialogConfirm.h"
#include "foundation/DialogFarm.h"
#include "foundation/DialogRankList.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/MessageFaceManager.h"
#include "foundation/Toast.h"

#include <string>

namespace {
constexpr const char* kCountText = "on Show Toast count ";
constexpr const char* kMessage = "This is a message";
} // namespace

void TestLib_ToastandDialog::onShowToast()
{
    // Raised before use, so the first toast reads 1. Pressing the three toast buttons once each in
    // turn gives 1, 2 and 3, not three times 1.
    ++count;
    Toast::show(kCountText + std::to_string(count), Toast::white);
}

// White text on red for 2 s in all: Toast starts the fade at 1.5 s and ends it at 2 s.
void TestLib_ToastandDialog::onShowToast2()
{
    ++count;
    Toast::showToast2("on Show Toast 2 count " + std::to_string(count), Toast::white, {1.0f, 0.0f, 0.0f, 1.0f}, 2.0f);
}

// The final false hides the close button, so this toast leaves by its fade alone, which starts at
// 2.5 s of the 3 s.
void TestLib_ToastandDialog::onShowToastTwoRow()
{
    ++count;
    Toast::showToastTwoRow("ToastTwoRow", kCountText + std::to_string(count), Toast::red, Toast::white, 3.0f, false);
}

// Both callbacks answer with a toast, which shows which of them ran. No second text is passed here
// (std::nullopt), unlike in the icon variant.
void TestLib_ToastandDialog::onShowAleart()
{
    DialogConfirm::show(
        "Dialog Alert", std::string(kMessage), false, [] { Toast::show("Ok", Toast::white); },
        [] { Toast::show("No", Toast::white); }, "Alert", 3, 5, std::nullopt, 0, 0);
}

void TestLib_ToastandDialog::onShowDialogConfirm()
{
    DialogConfirm::show(
        "Dialog Confirm Simple", std::string(kMessage), true, [] { Toast::show("Ok", Toast::red); },
        [] { Toast::show("No", Toast::white); });
}

void TestLib_ToastandDialog::onShowDialogConfirmIcon()
{
    DialogConfirm::show(
        "Dialog Confirm Icon", std::string(kMessage), true, [] { Toast::show("Ok", Toast::red); },
        [] { Toast::show("No", Toast::white); }, "txt1", 1, 1, std::string("txt2"), 2, 2);
}

void TestLib_ToastandDialog::onShowDialogRate()
{
    // A set hook runs instead of the real dialog, not in addition to it.
    if (showDialogRate) showDialogRate();
    else DialogRate::Show();
}

void TestLib_ToastandDialog::onShowTextCrit(eng::GameObject* go)
{
    EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, go, "onShowTextCrit", 0);
}

void TestLib_ToastandDialog::onRanking() { DialogRankList::Show(-1); }

void TestLib_ToastandDialog::onMessageFace(eng::GameObject* go)
{
    // Without a face manager the button does nothing.
    if (MessageFaceManager* faces = MessageFaceManager::instane.get()) faces->showAngry(go, 0.5f);
}

void TestLib_ToastandDialog::onCoinDrop()
{
    EventManager::TriggerEvent(EventNames::EffectManager_CoinDrop, gameObject(), "", 1);
}

void TestLib_ToastandDialog::onConfettiDrop()
{
    EventManager::TriggerEvent(EventNames::EffectManager_Confetti1, gameObject(), "", 1);
}

void TestLib_ToastandDialog::onShowDialogApps() { DialogApps::show(); }

void TestLib_ToastandDialog::onShowDialogFarm() { DialogFarm::Show(100); }

void TestLib_ToastandDialog::onRace() { DialogRaceCar::ShowDialog(); }
