/*
 * Loads the language list and two tables of texts, then answers look-ups by id from the current
 * language first and the first listed language second. The first language's texts live in
 * fallback_ alone, so texts_ stays empty while currentIndex_ is 0. load and setLanguage both
 * change the index and the tables together, and text depends on that pairing.
 */
#include "platform/Localization.h"

#include "platform/Json.h"
#include "platform/LocalizationFormat.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

#include <cctype>
#include <cstdlib>

namespace eng {

Localization& Localization::current() {
    static Localization instance;
    return instance;
}

std::string Localization::systemLanguageFromEnvironment() {
    // The first variable that isn't empty decides, even when it yields no code: LC_ALL set to
    // "C.UTF-8" gives "c", which is cleared, and LANG is not consulted.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code;
        for (const char* p = value; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (code == "c" || code == "posix") code.clear();
        return code;
    }
    return {};
}

std::string Localization::readChoiceFromPrefs() { return Prefs::getString(kChoiceKey); }

void Localization::writeChoiceToPrefs(const std::string& code) { Prefs::setString(kChoiceKey, code); }

const Language* Localization::find(const std::string& code) const {
    for (const auto& l : languages_)
        if (l.code == code) return &l;
    return nullptr;
}

// The index is valid because the list starts with one entry, load never leaves it empty, and
// setLanguage takes only an index that find produced.
const Language& Localization::currentLanguage() const { return languages_[currentIndex_]; }

bool Localization::load(const std::string& folder) {
    folder_ = folder;
    bool ok = true;
    JsonDocument doc = Json::parseFile(folder + "/languages.json");
    std::vector<Language> list;
    if (doc.ok && doc.root.is_array()) {
        for (const auto& entry : doc.root) {
            const nlohmann::json* code = Json::member(entry, "code");
            const nlohmann::json* name = Json::member(entry, "name");
            // Codes name files, so only plain letters, digits, '-' and '_' are taken.
            if (!code || !name || !code->is_string() || !name->is_string()) continue;
            const std::string& c = code->get_ref<const std::string&>();
            bool safe = !c.empty() && c.size() <= 16;
            for (char ch : c)
                if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_') safe = false;
            bool duplicate = false;
            for (const auto& l : list) duplicate = duplicate || l.code == c;
            if (safe && !duplicate) list.push_back({c, name->get<std::string>()});
        }
    }
    // One usable entry is enough to keep the list. With none, English stands in and loading goes
    // on, so its texts are still tried although the result is false.
    if (list.empty()) {
        Log::error("languages list unusable (" + folder + "/languages.json): " +
                   (doc.ok ? std::string("no valid entry") : doc.error));
        list = {{"en", "English"}};
        ok = false;
    }
    languages_ = std::move(list);
    reportedMissing_.clear();

    // find searches languages_, so the new list has to be in place by now. The stored choice wins,
    // then the system's language, then the first entry; a code that is not listed falls through to
    // the next.
    std::string chosen = readChoice ? readChoice() : std::string();
    if (!find(chosen)) chosen = systemLanguage ? systemLanguage() : std::string();
    if (!find(chosen)) chosen = languages_.front().code;
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].code == chosen) currentIndex_ = i;

    fallback_.clear();
    texts_.clear();
    if (!loadTexts(languages_.front().code, fallback_)) ok = false;
    // Index 0 needs no second read, as its texts were just put in fallback_.
    if (currentIndex_ != 0 && !loadTexts(currentCode(), texts_)) ok = false;
    return ok;
}

bool Localization::loadTexts(const std::string& code, Texts& out) const {
    std::string path = folder_ + "/" + code + ".json";
    JsonDocument doc = Json::parseFile(path);
    if (!doc.ok || !doc.root.is_object()) {
        Log::error("texts of language " + code + " unusable (" + path + "): " +
                   (doc.ok ? std::string("not an object") : doc.error));
        return false;
    }
    // A bad entry costs only itself: a key that is no decimal integer or a value that is no string
    // is logged and skipped, and the file still counts as loaded.
    for (const auto& [key, value] : doc.root.items()) {
        int id = 0;
        if (!Json::parseDecimalInt(key, id) || !value.is_string()) {
            Log::warning("texts of language " + code + ": entry \"" + key + "\" skipped");
            continue;
        }
        out[id] = value.get<std::string>();
    }
    return true;
}

bool Localization::setLanguage(const std::string& code) {
    const Language* language = find(code);
    if (!language) {
        Log::warning("unknown language " + code);
        return false;
    }
    // find returns a pointer into languages_, so its distance from the start is the index.
    std::size_t index = static_cast<std::size_t>(language - languages_.data());
    // Filled apart from texts_, so nothing of the old language is left over. If the file can't be
    // read the table is empty and look-ups go to the fallback.
    Texts texts;
    if (index != 0 && !folder_.empty()) loadTexts(code, texts);
    currentIndex_ = index;
    texts_ = std::move(texts);
    reportedMissing_.clear();
    if (writeChoice) writeChoice(code);
    return true;
}

bool Localization::has(int id) const { return texts_.count(id) || fallback_.count(id); }

std::string Localization::text(int id) const {
    if (currentIndex_ != 0) {
        auto it = texts_.find(id);
        if (it != texts_.end()) return it->second;
    }
    auto it = fallback_.find(id);
    if (it != fallback_.end()) return it->second;
    // insert reports true only for a new id, so each missing id is logged once until a load or a
    // language switch empties the set.
    if (reportedMissing_.insert(id).second) Log::warning("no text for word id " + std::to_string(id));
    return {};
}

std::string Localization::format(int id, const std::vector<LocalizationArg>& args) const {
    return LocalizationFormat::apply(text(id), args);
}

} // namespace eng
