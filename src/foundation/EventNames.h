// The names of every event raised or heard on the event bus, so no caller spells one by hand.
#pragma once

#include <string>
#include <string_view>

namespace EventNames {

// A change of one stock: the item's name and a signed amount.
inline constexpr std::string_view updateItemUI = "updateItemUI";
// A floating yield text over an object: the text and the icon's item value.
inline constexpr std::string_view EffectManager_TextCrit = "EffectManager_TextCrit";
// Progress of the current mission.
inline constexpr std::string_view Misson = "Misson";
// Suffix of the event that re-runs a building's manager set-up (see buildingChangeManager).
inline constexpr std::string_view ChangeManager = "ChangeManager";
inline constexpr std::string_view CityHallUpgraded = "CityHallUpgraded";
inline constexpr std::string_view DialogTutorialNext = "DialogTutorialNext";
inline constexpr std::string_view BtnBoostUpdate = "BtnBoostUpdate";
inline constexpr std::string_view FreeShopClaim = "FreeShopClaim";
inline constexpr std::string_view WeatherSettingChange = "WeatherSettingChange";
inline constexpr std::string_view ZoneSheepUIReload = "ZoneSheepUIReload";
inline constexpr std::string_view AddSheep = "AddSheep";

// Raised, but nothing listens to them.
inline constexpr std::string_view ToggleListUIHideWhenShowDialog = "ToggleListUIHideWhenShowDialog";
inline constexpr std::string_view LevelTextupdateUI = "LevelTextupdateUI";
inline constexpr std::string_view ZoneCoinUpdate = "ZoneCoinUpdate";
inline constexpr std::string_view StartCoinCollectEffect = "StartCoinCollectEffect";
inline constexpr std::string_view EffectManager_CoinDrop = "EffectManager_CoinDrop";
inline constexpr std::string_view EffectManager_Confetti1 = "EffectManager_Confetti1";

// Listened to, but nothing raises them.
inline constexpr std::string_view Clear = "Clear";
inline constexpr std::string_view DialogPause_Destroy = "DialogPause_Destroy";
inline constexpr std::string_view UpdateTime = "UpdateTime";
inline constexpr std::string_view UpdateTargetTime = "UpdateTargetTime";
inline constexpr std::string_view updateCoinUI = "updateCoinUI";

// A finished construction raises the building's own id; the building's upgrade step answers it.
inline std::string buildingUpgraded(std::string_view idBuilding) { return std::string(idBuilding); }

// The building's id followed by "ChangeManager".
inline std::string buildingChangeManager(std::string_view idBuilding)
{
    std::string name(idBuilding);
    name += ChangeManager;
    return name;
}

} // namespace EventNames
