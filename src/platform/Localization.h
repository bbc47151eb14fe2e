// Localized texts by word id: the supported languages, the current one (kept across runs) and look-up.
#pragma once

#include "platform/Language.h"
#include "platform/LocalizationArg.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Localization {
public:
    static Localization& current();

    // Reads <folder>/languages.json and the texts of the chosen language and of the first
    // (fallback) language. Errors are logged; a missing list leaves English alone.
    bool load(const std::string& folder);

    const std::vector<Language>& languages() const { return languages_; }
    const Language& currentLanguage() const;
    const std::string& currentCode() const { return currentLanguage().code; }
    const std::string& currentName() const { return currentLanguage().name; }
    // Switches the texts and stores the choice; an unknown code changes nothing.
    bool setLanguage(const std::string& code);

    // The text of an id in the current language, else in the fallback language, else "".
    std::string text(int id) const;
    template <class E>
        requires std::is_enum_v<E>
    std::string text(E id) const {
        return text(static_cast<int>(id));
    }
    bool has(int id) const;
    // The text of an id, or the given words where no list holds it (a scene built without texts).
    template <class E>
        requires std::is_enum_v<E>
    std::string textOr(E id, const std::string& otherwise) const {
        return has(static_cast<int>(id)) ? text(static_cast<int>(id)) : otherwise;
    }

    // The text with its placeholders filled ("{0}", "{1:00}").
    std::string format(int id, const std::vector<LocalizationArg>& args) const;
    template <class E>
        requires std::is_enum_v<E>
    std::string format(E id, const std::vector<LocalizationArg>& args) const {
        return format(static_cast<int>(id), args);
    }

    // Preference key of the player's choice.
    static constexpr const char* kChoiceKey = "Language";
    // Where the choice is kept across runs: the preferences, unless a test puts in its own.
    std::function<std::string()> readChoice = [] { return readChoiceFromPrefs(); };
    std::function<void(const std::string&)> writeChoice = [](const std::string& code) { writeChoiceToPrefs(code); };
    // The device's language code ("de" from "de_DE.UTF-8"), used until the player picks one.
    std::function<std::string()> systemLanguage = [] { return systemLanguageFromEnvironment(); };

    static std::string systemLanguageFromEnvironment();
    static std::string readChoiceFromPrefs();
    static void writeChoiceToPrefs(const std::string& code);

private:
    using Texts = std::map<int, std::string>;
    bool loadTexts(const std::string& code, Texts& out) const;
    const Language* find(const std::string& code) const;

    std::string folder_;
    std::vector<Language> languages_{{"en", "English"}};
    std::size_t currentIndex_ = 0;
    Texts texts_;
    Texts fallback_;
    mutable std::set<int> reportedMissing_;
};

} // namespace eng
