/*
 * Turns amounts into short texts and gathers small helpers for timing tables, angles, child
 * removal, a drop-in tween and camera centring. ChangeNumber2 and ChangeNumber3 scale with shorten
 * and print whole tenths or hundredths through fixedText, while ChangeNumber prints through
 * formatGeneral. Both routes take the decimal separator from one shared cached string, so setting
 * it changes all later texts. The camera helpers meet in centerOn, which holds the tutorial check
 * for both.
 */
#include "foundation/Funstion.h"

#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "foundation/CameraManager.h"
#include "economy/Tutorial.h"

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/TweenEngine.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <locale>
#include <memory>
#include <optional>

namespace {

// Empty until the separator is first asked for or set. Once filled, the locale is not consulted
// again, so a separator set beforehand wins over the user's locale.
std::optional<std::string>& separatorOverride()
{
    static std::optional<std::string> value;
    return value;
}

std::string localeSeparator()
{
    try {
        const std::locale user("");
        return std::string(1, std::use_facet<std::numpunct<char>>(user).decimal_point());
    } catch (const std::exception&) {
        // An unknown locale name in the environment: fall back to the classic point.
        return ".";
    }
}

// Divides by 1000 in float until the value is below 1000, as the texts are defined; the
// float's own rounding is part of the result (999,999,999 becomes 1.0B).
float shorten(int amount, int& count)
{
    float x = static_cast<float>(amount);
    count = 0;
    // Divides at least once, so callers handle amounts below 1000 themselves. The largest int
    // needs three divisions, which keeps count between 1 and 3 and inside suffixes.
    do {
        x = x / 1000.0f;
        ++count;
    } while (x >= 1000.0f);
    return x;
}

} // namespace

const std::string& Funstion::decimalSeparator()
{
    auto& value = separatorOverride();
    if (!value) value = localeSeparator();
    return *value;
}

void Funstion::setDecimalSeparator(std::string separator) { separatorOverride() = std::move(separator); }

// Works on integers, so no rounding happens here. 105 with two decimals splits into 1 and 5, and
// the zero padding makes it "1.05" rather than "1.5". The sign is written separately because -5
// with one decimal has a whole part of 0 and would lose it.
std::string Funstion::fixedText(long long scaled, int decimals)
{
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    const bool negative = scaled < 0;
    const long long magnitude = negative ? -scaled : scaled;
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % unit);
        text += decimalSeparator();
        text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string Funstion::ChangeNumber2(int amount)
{
    // Negative amounts leave here too, as plain digits without a suffix.
    if (amount < 1000) return std::to_string(amount);
    int count = 0;
    const float x = shorten(amount, count);
    // floor(x * 10) / 10 shown with one decimal is exactly the tenths counted here.
    const auto tenths = static_cast<long long>(std::floor(x * 10.0f));
    return fixedText(tenths, 1) + std::string(suffixes[static_cast<std::size_t>(count)]);
}

std::string Funstion::ChangeNumber3(int amount)
{
    if (amount < 1000) return std::to_string(amount);
    int count = 0;
    const float x = shorten(amount, count);
    const auto hundredths = static_cast<long long>(std::floor(x * 100.0f));
    const std::string suffix(suffixes[static_cast<std::size_t>(count)]);
    // Only millions keep both decimals: 1,250,000 gives 125 hundredths and "1.25M".
    if (count == 2) return fixedText(hundredths, 2) + suffix;
    // One decimal, the two-decimal value rounded half up: 1.25 shows 1.3.
    return fixedText((hundredths + 5) / 10, 1) + suffix;
}

std::string Funstion::ChangeNumber(float amount)
{
    // The larger unit is tested first, and there is none above it: 2,000,000,000 shows as "2000M".
    // Amounts below 1000, negative ones included, keep their fraction.
    if (amount >= 1000000.0f) return formatGeneral(std::floor(amount / 1000000.0f)) + "M";
    if (amount >= 1000.0f) return formatGeneral(std::floor(amount / 1000.0f)) + "K";
    return formatGeneral(amount);
}

std::string Funstion::ChangeNumberAuto(int amount)
{
    // Exactly 1,000,000 still goes to ChangeNumber and shows "1M".
    if (amount > 1000000) return ChangeNumber3(amount);
    return ChangeNumber(static_cast<float>(amount));
}

std::string Funstion::getDau(int value) { return std::to_string(value); }

std::vector<int> Funstion::getListTime(int maxSize, int startTime, int per)
{
    std::vector<int> list;
    if (maxSize <= 0 || per <= 0) return list;
    list.reserve(static_cast<std::size_t>(maxSize));
    // Summed wide and held at the int limits, so an oversized table cannot overflow.
    long long v = startTime;
    for (int i = 1; i <= maxSize; ++i) {
        list.push_back(static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
        // Integer division sets the step. With startTime 10 and per 2 the list runs 10, 20, 40,
        // 60: the step is 10 after entry 1, then 20 after entries 2 and 3.
        v += static_cast<long long>(startTime) * (i / per + 1);
        v = std::clamp<long long>(v, INT_MIN, INT_MAX);
    }
    return list;
}

float Funstion::AngleBetweenVector2(eng::Vec2 vec1, eng::Vec2 vec2)
{
    const eng::Vec2 d = vec2 - vec1;
    const float length = d.length();
    // Coinciding points have no direction; returning here also avoids dividing by zero.
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float cosine = std::clamp(d.x / length, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 57.29578f;
    // acos yields 0 to 180 and cannot tell up from down, so the sign comes from y: straight down
    // is -90.
    return vec2.y < vec1.y ? -degrees : degrees;
}

void Funstion::RemoveAllChild(eng::Transform& panel)
{
    // Iterates over its own copy of the list, so destroying children cannot disturb the loop.
    const std::vector<eng::Transform*> children = panel.children();
    for (eng::Transform* child : children) child->gameObject()->scene().destroy(child->gameObject());
}

void Funstion::EffectBuilingUpgrade(eng::Transform& transform)
{
    eng::GameObject* owner = transform.gameObject();
    const eng::Ref<eng::GameObject> ref = owner;
    // Read before the lift below; read afterwards, the landing height would be one unit too high.
    const float endY = transform.localPosition().y;
    auto tween = std::make_shared<eng::Tween>(&transform, owner, 2.0f);
    tween->setEase(eng::Ease::OutBounce);
    tween->apply = [ref, endY](float eased, float) {
        // The tween outlives this call, so the object is looked up again on each step and skipped
        // once it is gone.
        if (eng::GameObject* g = ref.get()) {
            eng::Vec3 p = g->transform().localPosition();
            p.y = (endY + 1.0f) + (endY - (endY + 1.0f)) * eased;
            g->transform().setLocalPosition(p);
        }
    };
    eng::Vec3 start = transform.localPosition();
    start.y = endY + 1.0f;
    // Lifts the building at once instead of leaving it at its final height until the tween's first
    // step.
    transform.setLocalPosition(start);
    eng::TweenEngine::current().add(tween);
}

void Funstion::centerOn(float x, float y)
{
    if (Tutorial::isTutorialRunning) return;
    if (eng::GameObject* pan = CameraManager::targetPan.get()) pan->transform().setPosition({x, y, -10.0f});
}

void Funstion::centerBuildingTarget(const eng::Transform& target)
{
    const eng::Vec3 p = target.position();
    centerOn(p.x, p.y - 2.0f);
}

void Funstion::centerBuildingTarget_DialogBuiling(const eng::Transform& target)
{
    const eng::Vec3 p = target.position();
    centerOn(p.x - 1.5f, p.y);
}

std::string Funstion::formatGeneral(float value)
{
    // Negative zero compares equal to zero, so it loses its sign here.
    if (value == 0.0f) return "0"; // also "-0"
    char buffer[64];
    // to_chars ignores the locale and writes a point, which is why the separator is swapped in
    // afterwards.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator());
    // 10^7 and above come with an exponent, written as the device writes it: "1E+09".
    const auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

void Funstion::DialogClose()
{
    // Cleared before the HUD lookup, so the flag drops even when there is no HUD.
    SettingLoad::isShowingDialogConfirm = false;
    if (UIControl* hud = UIControl::instane.get()) hud->removeLocation();
}
