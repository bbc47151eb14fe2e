// The offline-earnings watcher on the HUD root: notes when the app goes to the background and,
// on its return (the cold start's first resume included), offers what the city earned while
// it stood idle for more than two minutes.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Template.h"

class OfflineManager : public eng::Component {
public:
    // Set while the offline-earnings loading panel or dialog shows.
    inline static bool dialogOfflineShowing = false;

    // The moment of the last pause, kept until the absence it measures is paid (or found too
    // short): an app that quits or dies while the offer shows offers it again at its return.
    static constexpr const char* kOfflineTimeKey = "OfflineTIme";
    // The name the dialog takes under the HUD root.
    static constexpr const char* kDialogName = "DialogOffline";
    // An absence must be longer than this to be paid for.
    static constexpr double kThresholdSeconds = 120.0;
    // How long the loading panel shows before the dialog, in game seconds.
    static constexpr double kLoadingSeconds = 1.0;

    eng::Template dialogOfflinePrelab;
    eng::Template dialogLoadingPrelab;

    // Measures the time away from the saved pause and offers it when it is long enough; a
    // short absence uses the saved moment up, an offered one keeps it until it is paid.
    void showDialog();
    // An offer of that absence was claimed: its moment goes from the save file (in the same
    // write as the stocks it paid), or moves on past it while another offer waits.
    static void offerPaid(double away);

protected:
    // A scene that loads shows no dialog yet.
    void awake() override;
    void onApplicationPause(bool paused) override;

private:
    eng::Routine loadingStage(double away);
    // Writes the moment that measures the unpaid offers' absences up to now.
    static void keepUnpaidMoment();

    // The absences offered and not yet paid: a pause while they wait keeps them in the saved
    // moment, and a resume measures only the time away after them.
    inline static double unpaidSeconds_ = 0.0;
};
