// The localization data: every language lists every text of the English file with the same
// placeholders, its letters are in the fonts the game draws with, and the shell's dialogs
// hold their longest texts in every language.
#include "foundation/ShellFixture.h"

#include "foundation/DialogApps2.h"
#include "foundation/DialogLoading.h"
#include "foundation/DialogMap.h"
#include "foundation/DialogRate.h"
#include "foundation/WordIDs.h"

#include "platform/Font.h"
#include "platform/Json.h"
#include "platform/RectTransform.h"
#include "platform/RichText.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"

#include <regex>
#include <set>

namespace {

using shell_test::ShellFixture;

// The two parts are joined as adjacent literals, so the macro must expand to a string literal.
const std::string kLangDir = HALLSTEAD_DATA_DIR "/lang";

// Reads the file directly, without the localization object, so the tests have an independent
// source to compare with. A bad file is reported here, but the function still returns whatever
// root it got; callers must check for the keys they need.
nlohmann::json textsOf(const std::string& code)
{
    eng::JsonDocument doc = eng::Json::parseFile(kLangDir + "/" + code + ".json");
    EXPECT_TRUE(doc.ok && doc.root.is_object()) << code << ": " << doc.error;
    return doc.root;
}

// Collects marks such as {0} or {1:N0}, format part included, so {0} and {0:N0} count as
// different. A multiset ignores order, which a translation may change, but keeps repeats: a text
// that uses {0} twice must do so in every language.
std::multiset<std::string> placeholders(const std::string& text)
{
    static const std::regex pattern(R"(\{\d+(:[^}]*)?\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

class LocalizationDataTest : public ShellFixture {};

// Keys are compared in both directions: a missing one ends the test, an extra one is only
// reported.
TEST_F(LocalizationDataTest, EveryLanguageHasEveryTextWithItsPlaceholders)
{
    const auto& languages = eng::Localization::current().languages();
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_GE(languages.size(), 5u);
    EXPECT_EQ(languages.front().code, "en");
    const nlohmann::json english = textsOf("en");
    ASSERT_FALSE(english.empty());
    // The shell's own ids among them.
    for (WordIDs id : {WordIDs::Pleasewaitamoment, WordIDs::Language, WordIDs::Maps, WordIDs::RateTitle,
                       WordIDs::FeedbackHint, WordIDs::Send, WordIDs::MoreGames, WordIDs::OpenStore})
        EXPECT_TRUE(english.contains(std::to_string(static_cast<int>(id)))) << static_cast<int>(id);

    for (const eng::Language& language : languages) {
        SCOPED_TRACE(language.code);
        EXPECT_FALSE(language.name.empty());
        const nlohmann::json texts = textsOf(language.code);
        for (const auto& [key, value] : english.items()) {
            // The check must stop the test: texts is const, and indexing a const JSON object with
            // an absent key is undefined. The next check guards the conversion, which throws on
            // anything but a string.
            ASSERT_TRUE(texts.contains(key)) << "missing text " << key;
            ASSERT_TRUE(texts[key].is_string()) << key;
            const std::string text = texts[key].get<std::string>();
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(placeholders(text), placeholders(value.get<std::string>())) << key;
        }
        for (const auto& [key, value] : texts.items()) EXPECT_TRUE(english.contains(key)) << "extra text " << key;
        // The loaded language gives its own texts, never the English fallback by accident.
        ASSERT_TRUE(eng::Localization::current().setLanguage(language.code));
        // The key is written out, so this also ties WordIDs::Language to the entry 700 of the
        // files.
        EXPECT_EQ(eng::Localization::current().text(WordIDs::Language), texts["700"].get<std::string>());
    }
}

TEST_F(LocalizationDataTest, TheFontsHoldEveryLetterOfEveryLanguage)
{
    // Regular and bold are looked up separately, since a glyph in one face says nothing about the
    // other.
    for (bool bold : {false, true}) {
        eng::Font* font = eng::Font::get(32, bold);
        ASSERT_TRUE(font->hasFace());
        for (const eng::Language& language : eng::Localization::current().languages()) {
            // The language's own name is included, as it is not among the file's texts.
            std::string all = language.name;
            const nlohmann::json texts = textsOf(language.code);
            for (const auto& [key, value] : texts.items()) all += value.get<std::string>();
            std::set<char32_t> missing;
            // The loop has no step of its own: decodeUtf8 moves the position past the bytes it
            // read.
            for (std::size_t at = 0; at < all.size();) {
                const char32_t c = eng::decodeUtf8(all, at);
                // Spaces and control characters such as line breaks need no glyph. The set keeps
                // each missing character once and in order, so the message names the lowest code
                // point.
                if (c > 0x20 && !font->provides(c)) missing.insert(c);
            }
            EXPECT_TRUE(missing.empty()) << language.code << (bold ? " bold" : "") << ": " << missing.size()
                                         << " characters without a glyph, first U+" << std::hex
                                         << static_cast<unsigned>(missing.empty() ? 0 : *missing.begin());
        }
    }
}

// A text fits when its lines stay inside its box: wrapped texts in height and width, shrunk
// ones at no less than two thirds of their size.
std::string overflowOf(const eng::Text& text)
{
    const eng::Vec2 box = eng::RectTransform::of(text.gameObject())->size();
    if (text.text().empty()) return {};
    // A shrinking text is judged by its font size alone: at size 30 it may go down to 20, and
    // anything smaller is returned as a problem. An empty result means the text fits.
    if (text.shrinkToFit()) {
        if (text.fittedFontSize() < text.fontSize() * 2.0f / 3.0f)
            return "shrinks to " + std::to_string(text.fittedFontSize());
        return {};
    }
    // Other texts are laid out again with their own settings and the width of their box, to learn
    // the size they need.
    eng::TextLayoutParams p;
    p.text = text.text();
    p.fontSize = text.fontSize();
    p.boxWidth = box.x;
    p.bold = text.bold();
    p.wrap = text.wrap();
    p.lineSpacing = text.lineSpacing();
    const eng::TextLayoutResult r = eng::TextLayout::layout(p);
    // Half a unit of slack absorbs rounding: a box of 200 by 40 accepts 200.5 by 40.5. Width
    // counts too, since a text that does not wrap can run past the side.
    if (r.width > box.x + 0.5f || r.height > box.y + 0.5f)
        return "needs " + std::to_string(r.width) + "x" + std::to_string(r.height) + " in " +
               std::to_string(box.x) + "x" + std::to_string(box.y);
    return {};
}

TEST_F(LocalizationDataTest, ShellDialogsHoldTheirTextsInEveryLanguage)
{
    load();
    for (const eng::Language& language : eng::Localization::current().languages()) {
        SCOPED_TRACE(language.code);
        // The language is switched before the dialogs are made, so each one is built under the
        // language being measured.
        eng::Localization::current().setLanguage(language.code);
        const std::vector<std::string> paths = {DialogLoading::kTemplatePath,
                                                std::string(ShellDialogs::kLanguageTemplate), DialogMap::kTemplatePath,
                                                DialogRate::kTemplatePath, DialogApps2::kTemplatePath};
        for (const std::string& path : paths) {
            eng::GameObject* go = host.scene().instantiate(eng::Resources::loadTemplate(path), hud->gameObject());
            ASSERT_NE(go, nullptr) << path;
            // The dialog gets two frames before its texts are measured.
            host.frames(2);
            // The rate dialog's second panel too.
            if (auto* rate = go->getComponent<DialogRate>()) rate->panelFeedback->setActive(true);
            for (eng::Text* text : go->getComponentsInChildren<eng::Text>(true)) {
                const std::string problem = overflowOf(*text);
                EXPECT_TRUE(problem.empty()) << path << " " << text->gameObject()->name() << " \"" << text->text()
                                             << "\" " << problem;
            }
            // The dialog goes, and a frame passes, before the next is made, so the tested dialogs
            // do not pile up under the HUD over all languages.
            host.scene().destroy(go);
            host.frame();
        }
    }
}

} // namespace
