/*
 * Picks store and developer links by platform from the shared StoreSettings and opens them through
 * the platform services. The button actions RateIt and MoreGameClick choose a link with GetAppLink
 * or GetDevLink and pass it to open; they ignore its result.
 */
#include "foundation/Sevice.h"

#include "foundation/StoreSettings.h"

#include "platform/AppServices.h"

std::string Sevice::GetAppLink(const std::optional<std::string>& packageName, bool native)
{
    return GetAppLink(eng::AppServices::current().platformKind(), packageName, native);
}

std::string Sevice::GetAppLink(eng::PlatformKind platform, const std::optional<std::string>& packageName, bool native)
{
    const StoreSettings& links = StoreSettings::current();
    switch (platform) {
    // The package name plays no part here: the settings hold complete links for this store.
    case eng::PlatformKind::IPhone: return native ? links.appStoreAppLink : links.appStoreWebPage;
    case eng::PlatformKind::Android: {
        const std::string package = packageName && !packageName->empty()
                                        ? *packageName
                                        : eng::AppServices::current().packageIdentifier();
        // The prefix must end so that the package name can follow directly; nothing is put between
        // them.
        return (native ? links.storeAppPagePrefix : links.storeWebPagePrefix) + package;
    }
    case eng::PlatformKind::Desktop: break;
    }
    return links.makerWebSite;
}

std::string Sevice::GetDevLink(eng::PlatformKind platform)
{
    const StoreSettings& links = StoreSettings::current();
    switch (platform) {
    case eng::PlatformKind::IPhone: return links.appStoreDeveloperPage;
    case eng::PlatformKind::Android: return links.storeDeveloperPage;
    case eng::PlatformKind::Desktop: break;
    }
    return links.makerWebSite;
}

bool Sevice::open(const std::string& link)
{
    // An unset link in the settings ends here as false, before the platform is asked.
    if (link.empty()) return false;
    return eng::AppServices::current().openUrl(link);
}

void Sevice::RateIt() { open(GetAppLink(std::nullopt, true)); }

void Sevice::MoreGameClick() { open(GetDevLink(eng::AppServices::current().platformKind())); }
