/*
 * Tests the INI text helpers. iniValue reads one key from the top level or the [General] section:
 * it trims blanks, undoes quotes and escapes, keeps the last setting and reads the @-forms of the
 * desktop's settings class. iniValues reads every such key at once and must agree with it.
 * withIniValue changes or adds only that key's line, and any value written must read back
 * unchanged. iniHasUnkeptText tells whether the text holds lines another writer would drop.
 */
#include "platform/IniText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(IniText, ReadsAValueAsTheTextThatWasWritten) {
    const struct {
        const char* name;
        std::string text;
        std::optional<std::string> value;
    } cases[] = {
        {"plain", "[General]\nextraEnv=A=1\n", "A=1"},
        {"commas written by hand stay",
         "[General]\nextraEnv=MANGOHUD_CONFIG=fps,cpu_temp DXVK_HUD=1\n",
         "MANGOHUD_CONFIG=fps,cpu_temp DXVK_HUD=1"},
        {"blanks around the value go", "[General]\nextraEnv =  A=1 B  \n", "A=1 B"},
        {"quotes keep blanks and protect commas", "[General]\nextraEnv=\" a, b \"\n", " a, b "},
        {"escapes", "[General]\nextraEnv=\"K\\\"x\\\\y\\tz\"\n", "K\"x\\y\tz"},
        {"bytes that are not UTF-8 stay", "[General]\nextraEnv=CITY=K\xf6ln\n", "CITY=K\xf6ln"},
        {"UTF-8 stays", "[General]\nextraEnv=CITY=K\xc3\xb6ln\n", "CITY=K\xc3\xb6ln"},
        {"keys before any header are top-level", "extraEnv=A=1\n[Other]\nextraEnv=B=2\n", "A=1"},
        {"another section's key is not ours", "[Other]\nextraEnv=B=2\n", std::nullopt},
        {"the last line that sets it counts", "[General]\nextraEnv=A\nextraEnv=B\n", "B"},
        {"no line feed at the end", "[General]\nextraEnv=A", "A"},
        {"CR LF line ends", "[General]\r\nextraEnv=A\r\n", "A"},
        {"an empty value", "[General]\nextraEnv=\n", ""},
        {"notes and comments are skipped", "; note\n[General]\njust a note\nextraEnv=A\n", "A"},
        {"absent", "[General]\nrenderer=gl\n", std::nullopt},
        // What the desktop's settings class writes for values that are not plain text.
        {"an empty value of no type", "[General]\nextraEnv=@Invalid()\n", ""},
        {"a text that starts with @", "[General]\nextraEnv=@@home\n", "@home"},
        {"a text marked as one", "[General]\nextraEnv=@String(A=1)\n", "A=1"},
        {"bytes", "[General]\nextraEnv=\"@ByteArray(A=\\xff)\"\n", "A=\xff"},
        {"another type is no text", "[General]\nextraEnv=\"@Rect(0 0 1 1)\"\n", std::nullopt},
        {"@ alone and unknown forms stay", "[General]\nextraEnv=@home\n", "@home"},
        {"a character beyond 16 bits as a surrogate pair",
         "[General]\nextraEnv=\"\\xd83d\\xde00\"\n", "\xf0\x9f\x98\x80"},
        {"a lone surrogate is a replacement character", "[General]\nextraEnv=\\xd83dA\n",
         "\xef\xbf\xbd"
         "A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iniValue(c.text, "extraEnv"), c.value) << c.name;
    }
}

// One reading of the whole text gives each top-level key what reading that key alone gives.
TEST(IniText, AllValuesReadAtOnceAreTheValuesOfEachKey) {
    // renderer is set at the top level and again in [General], and the later gl wins. screen's
    // @Invalid() reads as empty and fillScreen's @Rect as no text, while the note and the [Other]
    // keys give no entries.
    const std::string text = "renderer=before\n[General]\nextraEnv=\"A=1, B\"\n"
                             "screen=@Invalid()\nrenderer=gl\nfillScreen=\"@Rect(0 0 1 1)\"\n"
                             "a note\n[Other]\nextraEnv=other\nnoVsync=true\n";
    const IniValues expected{
        {"renderer", "gl"}, {"extraEnv", "A=1, B"}, {"screen", ""}, {"fillScreen", std::nullopt}};
    EXPECT_EQ(iniValues(text), expected);
    // Each key of the whole reading, including one whose value is no text, must match what a
    // single-key reading gives.
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(iniValue(text, key), value) << key;
    }
    EXPECT_TRUE(iniValues("").empty());
}

TEST(IniText, AChangeTouchesOnlyItsOwnLineAndReadsBack) {
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"a new file", "", "[General]\nextraEnv=\"A=1\"\n"},
        {"replaced in place, the rest byte for byte",
         "# mine\n[General]\nrenderer=gl\nextraEnv=old\nnote without equals\n[Other]\nx=\xff\n",
         "# mine\n[General]\nrenderer=gl\nextraEnv=\"A=1\"\n"
         "note without equals\n[Other]\nx=\xff\n"},
        {"added after the top-level keys", "[General]\nrenderer=gl\n[Other]\nx=1\n",
         "[General]\nrenderer=gl\nextraEnv=\"A=1\"\n[Other]\nx=1\n"},
        {"added below an empty header", "[General]\n[Other]\nx=1\n",
         "[General]\nextraEnv=\"A=1\"\n[Other]\nx=1\n"},
        {"a header made before other sections", "[Other]\nx=1\n",
         "[General]\nextraEnv=\"A=1\"\n[Other]\nx=1\n"},
    };
    // The new value is always written quoted. It goes after the last key of [General], before the
    // next header, and a missing [General] header is made at the top.
    for (const auto& c : cases) {
        EXPECT_EQ(withIniValue(c.before, "extraEnv", "A=1"), c.after) << c.name;
    }
    // A control character before hex letters: its escape must not take them in.
    const std::string controlThenHex("\0eD=1", 5);
    // Each value must survive writing and reading: commas, blanks, quotes and backslashes, control
    // characters, bytes that are not UTF-8, an empty value, and texts starting with @ that must
    // not read back as one of the @-forms.
    for (const std::string& value : std::initializer_list<std::string>{
             "A=1,B=2", " blanks ", "quote \" back\\slash", "tab\tnew\nline", "K\xc3\xb6ln",
             "K\xf6ln", ";#=,", controlThenHex, "", "@home", "@@x", "@Invalid()",
             "\xf0\x9f\x98\x80"}) {
        EXPECT_EQ(iniValue(withIniValue("[General]\nx=1\n", "extraEnv", value), "extraEnv"), value)
            << value;
    }
}

TEST(IniText, TellsWhatAnotherWriterWouldNotKeep) {
    const struct {
        std::string text;
        bool unkept;
    } cases[] = {
        {"[General]\nextraEnv=\"A=1\"\n\n", false},
        {"", false},
        {"[General]\nnote without equals\n", true},
        {"; a comment\n[General]\n", true},
        {"# a comment\n", true},
        {"[General\nx=1\n", true},
        {"[General]\nextraEnv=K\xf6ln\n", true},
    };
    // Blank lines and an empty text are kept; comments, lines without '=', an unclosed header and
    // bytes that are not UTF-8 are not.
    for (const auto& c : cases) {
        EXPECT_EQ(iniHasUnkeptText(c.text), c.unkept) << c.text;
    }
}
