#include "platform/Languages.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Names = std::vector<std::string>;

} // namespace

TEST(PreferredLanguages, FollowTheOrderGettextReadsTheEnvironmentIn) {
    const struct {
        LanguageSettings settings; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Names expected;
    } cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, {"de_DE.UTF-8"}},
        {{"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"fr_FR.UTF-8"}},
        {{"", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"ja_JP.UTF-8"}},
        // LANGUAGE wins over the locale and is not followed by it.
        {{"es:fr", "", "", "de_DE.UTF-8"}, {"es", "fr"}},
        {{"pt_BR:es", "de_DE.UTF-8", "", ""}, {"pt_BR", "es"}},
        // Empty entries of the list are skipped; an empty list leaves the locale.
        {{"::es::fr:", "", "", "de_DE.UTF-8"}, {"es", "fr"}},
        {{":", "", "", "de_DE.UTF-8"}, {"de_DE.UTF-8"}},
        // In the C locale (also when nothing is set) LANGUAGE is ignored: no translation.
        {{"de", "", "", ""}, {"C"}},
        {{"de", "", "", "C"}, {"C"}},
        {{"de", "", "", "POSIX"}, {"POSIX"}},
        {{"de", "C", "", "fr_FR.UTF-8"}, {"C"}},
        {{"de", "", "C", "fr_FR.UTF-8"}, {"C"}},
        // C.UTF-8 is not the C locale here, as the C library reads it: LANGUAGE counts.
        {{"de", "", "", "C.UTF-8"}, {"de"}},
        {{"", "", "", "C.UTF-8"}, {"C.UTF-8"}},
    };
    for (const auto& c : cases) {
        const LanguageSettings& s = c.settings;
        EXPECT_EQ(preferredLanguages(s), c.expected)
            << "LANGUAGE=" << s.language << " LC_ALL=" << s.lcAll << " LC_MESSAGES=" << s.lcMessages
            << " LANG=" << s.lang;
    }
}

TEST(ChosenTranslation, IsTheFirstWantedLanguageWithAFileEndingAtEnglish) {
    const std::set<std::string> files = {"de", "es", "fr", "ja", "pt_BR", "sr@latin"};
    const auto hasFile = [&](const std::string& name) { return files.count(name) > 0; };
    const struct {
        Names preferred;
        std::string expected;
    } cases[] = {
        {{"de"}, "de"},
        {{"de_DE.UTF-8"}, "de"},
        {{"de_AT.UTF-8@euro"}, "de"},
        {{"ja_JP.eucJP"}, "ja"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, ""},
        {{"sr_RS@latin"}, "sr@latin"},
        // Languages without a file are passed over.
        {{"eo", "nl_NL", "fr_CA.UTF-8", "de"}, "fr"},
        // English is the texts' own language: it needs no file and ends the search.
        {{"en_GB.UTF-8", "de"}, ""},
        {{"en", "ja"}, ""},
        {{"nl", "en_US", "de"}, ""},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"C", "de"}, ""},
        {{"C.UTF-8"}, ""},
        {{}, ""},
        {{"eo"}, ""},
        {{".UTF-8", "@euro", "_DE", "es"}, "es"},
    };
    for (const auto& c : cases) {
        std::string listed;
        for (const std::string& name : c.preferred) {
            listed += name + ":";
        }
        EXPECT_EQ(chosenTranslation(c.preferred, hasFile), c.expected) << listed;
    }
}

TEST(ChosenTranslation, AsksForTheMostSpecificNameFirst) {
    Names asked;
    chosenTranslation({"de_AT.UTF-8@euro", "fr"}, [&](const std::string& name) {
        asked.push_back(name);
        return false;
    });
    EXPECT_EQ(asked, (Names{"de_AT@euro", "de@euro", "de_AT", "de", "fr"}));
}
