// Builds the supermarket's orders dialog template (panel, renewal countdown, the two order
// slots with their row template, the empty-market picture, the upgrade button) and points
// the built supermarket's tap at the dialog.
#pragma once

class SuperMarketHud {
public:
    // Registers the dialog's template; call once before the City scene loads.
    static void registerTemplates();
    // A tap on the built supermarket opens its orders.
    static void link();
};
