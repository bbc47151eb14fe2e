/*
 * Turns a fixed table of apps into banner rows and appends them to the list on awake. The image
 * addresses are built from the store settings at that moment, so replaced settings must be in
 * place before then.
 */
#include "foundation/TLBannerList.h"

#include "foundation/StoreSettings.h"

#include "platform/AppServices.h"

#include <array>

namespace {

struct AuthoredApp {
    const char* id;
    const char* name;
    const char* icon;
};

// The maker's apps; the first is this game.
constexpr std::array<AuthoredApp, 9> kApps = {{
    {eng::AppServices::kDefaultPackageIdentifier, "Hallstead: Idle City", "appHallstead"},
    {"com.hallstead.farmdays", "Hallstead Farm Days", "appFarm"},
    {"com.hallstead.harbour", "Harbour Tycoon", "appHarbour"},
    {"com.hallstead.rails", "Rail Baron Idle", "appRails"},
    {"com.hallstead.bakery", "Sweet Bakery Story", "appBakery"},
    {"com.hallstead.mine", "Deep Mine Empire", "appMine"},
    {"com.hallstead.colony", "Tiny Space Colony", "appColony"},
    {"com.hallstead.garden", "Zen Garden Merge", "appGarden"},
    {"com.hallstead.airport", "Sky Airport Manager", "appAirport"},
}};

} // namespace

std::vector<TLBannerList::Bean> TLBannerList::builtInApps()
{
    const std::string promo = StoreSettings::current().makerWebSite + "promo/";
    std::vector<Bean> rows;
    // The icon name serves twice: appFarm is the row's icon and also gives an address ending in
    // promo/appFarm.png.
    for (const AuthoredApp& app : kApps) rows.push_back({app.id, app.name, app.icon, promo + app.icon + ".png"});
    return rows;
}

void TLBannerList::awake()
{
    // Rows already in the list stay ahead of these.
    for (Bean& row : builtInApps()) list.push_back(std::move(row));
}
