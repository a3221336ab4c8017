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
    // The launcher's translations, and one with a modifier.
    const std::set<std::string> files = {"de",    "es", "fr", "ja", "pt_BR", "it", "pl",      "ru",
                                         "zh_CN", "ko", "nl", "tr", "uk",    "sv", "sr@latin"};
    const auto hasFile = [&](const std::string& name) { return files.count(name) > 0; };
    const struct {
        Names preferred;
        std::string expected;
    } cases[] = {
        {{"de"}, "de"},
        {{"de_DE.UTF-8"}, "de"},
        {{"de_AT.UTF-8@euro"}, "de"},
        {{"ja_JP.eucJP"}, "ja"},
        {{"sr_RS@latin"}, "sr@latin"},
        // Each language from the locales that speak it.
        {{"it_IT.UTF-8"}, "it"},
        {{"it_CH.UTF-8"}, "it"},
        {{"pl_PL.UTF-8"}, "pl"},
        {{"ru_RU.UTF-8"}, "ru"},
        {{"ru_UA.UTF-8"}, "ru"},
        {{"uk_UA.UTF-8"}, "uk"},
        {{"ko_KR.UTF-8"}, "ko"},
        {{"ko_KR.eucKR"}, "ko"},
        {{"nl_NL.UTF-8"}, "nl"},
        {{"nl_BE.UTF-8@euro"}, "nl"},
        {{"tr_TR.UTF-8"}, "tr"},
        {{"sv_SE.UTF-8"}, "sv"},
        {{"sv_FI.UTF-8"}, "sv"},
        // Portuguese: only Brazil's is translated. European Portuguese is not given it unless
        // the list asks for it after its own.
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt_BR"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, ""},
        {{"pt"}, ""},
        {{"pt_PT", "pt_BR"}, "pt_BR"},
        {{"pt_PT", "es"}, "es"},
        // Chinese: simplified characters, however they are asked for, get zh_CN; traditional
        // ones do not.
        {{"zh_CN.UTF-8"}, "zh_CN"},
        {{"zh_CN.GB18030"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh_SG.UTF-8"}, "zh_CN"},
        {{"zh_Hans"}, "zh_CN"},
        {{"zh_Hans_CN"}, "zh_CN"},
        {{"zh_TW.UTF-8"}, ""},
        {{"zh_HK.UTF-8"}, ""},
        {{"zh_Hant_TW"}, ""},
        {{"zh_TW", "ja"}, "ja"},
        // Languages without a file are passed over.
        {{"eo", "cy_GB", "fr_CA.UTF-8", "de"}, "fr"},
        // English is the texts' own language: it needs no file and ends the search.
        {{"en_GB.UTF-8", "de"}, ""},
        {{"en", "ja"}, ""},
        {{"eo", "en_US", "de"}, ""},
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

    asked.clear();
    chosenTranslation({"zh_SG.UTF-8", "zh_CN"}, [&](const std::string& name) {
        asked.push_back(name);
        return false;
    });
    EXPECT_EQ(asked, (Names{"zh_SG", "zh", "zh_CN", "zh_CN", "zh"}));
}
