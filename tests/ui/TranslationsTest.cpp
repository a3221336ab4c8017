// The window in each language: a desktop set to German gets German texts, every text the window
// looks up is in each translation, no English text shows where a translation has the language's
// own, and in every language the window keeps its 580-point width with nothing cut off.

#include "CutOffTexts.h"
#include "DesktopLanguage.h"
#include "WindowFixture.h"
#include "WindowTranslation.h"

#include "core/Messages.h"
#include "core/Places.h"
#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"
#include "ui/text/Translations.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildSection.h"
#include "ui/window/GameSection.h"
#include "ui/window/Header.h"
#include "ui/window/SettingsSection.h"
#include "ui/window/StopBuildQuestion.h"
#include "ui/window/ToolsWarning.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// Serves as a language's translation, loaded from the launcher's translations folder, and notes
// every window text the translation lacks. Installed for as long as it lives.
class MissNotingTranslator : public QTranslator {
  public:
    explicit MissNotingTranslator(const std::string& language) {
        loaded_ = translation_.load(QString::fromStdString("tarnveil-launcher_" + language),
                                    QFile::decodeName(placesOfThisProcess().translations.c_str()));
        QCoreApplication::installTranslator(this);
    }
    ~MissNotingTranslator() override { QCoreApplication::removeTranslator(this); }
    MissNotingTranslator(const MissNotingTranslator&) = delete;
    MissNotingTranslator& operator=(const MissNotingTranslator&) = delete;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString translated = translation_.translate(context, source, disambiguation, n);
        if (translated.isEmpty() && qstrcmp(context, "TarnveilLauncher") == 0) {
            misses_.insert(std::string(source) +
                           (disambiguation != nullptr ? std::string(" | ") + disambiguation : ""));
        }
        return translated;
    }
    bool isEmpty() const override { return false; }

    bool loaded() const { return loaded_; }
    const std::set<std::string>& misses() const { return misses_; }

  private:
    QTranslator translation_;
    bool loaded_ = false;
    mutable std::set<std::string> misses_;
};

// The window's English texts that the translation into `language` words otherwise, each as a
// pattern in which a placeholder (%1, …) stands for any text. A text that some entry keeps as it
// is ("OK", a name) is left out, as is one with no letter of its own ("%1: %2"), which says
// nothing of the language.
std::map<std::string, QRegularExpression> englishOnlyTexts(const std::string& language) {
    std::map<std::string, bool> keptByAnEntry;
    for (const WindowTranslationEntry& entry : windowTranslation(language)) {
        bool& kept = keptByAnEntry[entry.source];
        for (const std::string& translation : entry.translations) {
            kept = kept || translation == entry.source;
        }
    }
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    std::map<std::string, QRegularExpression> patterns;
    for (const auto& [source, kept] : keptByAnEntry) {
        const QStringList words = QString::fromStdString(source).split(placeholder);
        const bool hasLetters = std::any_of(words.begin(), words.end(), [](const QString& word) {
            return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
        });
        if (kept || !hasLetters) {
            continue;
        }
        QStringList escaped;
        for (const QString& word : words) {
            escaped.append(QRegularExpression::escape(word));
        }
        patterns.emplace(
            source, QRegularExpression(
                        QRegularExpression::anchoredPattern(escaped.join(QStringLiteral("(.+)"))),
                        QRegularExpression::DotMatchesEverythingOption));
    }
    return patterns;
}

// Every text `window` shows or gives screen readers: labels, buttons, titles, menus' choices,
// fields' hints, the log, and names, descriptions and tips for assistive tools.
QStringList shownTexts(const QWidget* window) {
    QStringList texts = {window->windowTitle(), window->accessibleName()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            texts << box->title();
        } else if (const auto* menu = qobject_cast<const QComboBox*>(widget)) {
            for (int item = 0; item < menu->count(); ++item) {
                texts << menu->itemText(item);
            }
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            texts << field->placeholderText() << field->text();
        } else if (const auto* log = qobject_cast<const QPlainTextEdit*>(widget)) {
            texts << log->toPlainText();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The English texts among `texts`, each with the window text it is.
std::vector<std::string> englishAmong(const QStringList& texts,
                                      const std::map<std::string, QRegularExpression>& english) {
    std::vector<std::string> found;
    for (const QString& text : texts) {
        for (const auto& [source, pattern] : english) {
            if (pattern.match(text).hasMatch()) {
                found.push_back("\"" + text.toStdString() + "\" (" + source + ")");
            }
        }
    }
    return found;
}

class TranslationsTest : public WindowFixture {
  protected:
    // Opens the window and takes it through its states: tools missing with no game found, the
    // game being checked, unsupported, then a build (log open, empty, then with output) that
    // ends built, a failure, the game running and its unexpected end, logs and settings that
    // could not be written. `look` is called in each.
    void visitEveryState(const std::function<void(const char* state)>& look) {
        setCompilerOnPath(false);
        LauncherWindow* window = open();
        settle();
        look("tools missing, game missing");

        const std::string game = "/games/Tarnveil Remastered/Tarnveil Remastered.app/Contents";
        model().setToolsInstalled(true);
        ModelTestAccess::setGame(model(), game, GameState::checking);
        look("checking");
        ModelTestAccess::setGame(model(), game, GameState::unsupported);
        ModelTestAccess::setBuild(model(), BuildState::outdated());
        look("unsupported, outdated");
        ModelTestAccess::setUnreadableGame(model(), game,
                                           "Input/output error: " + game + "/MacOS/Tarnveil");
        look("unreadable");

        ModelTestAccess::setGame(model(), game, GameState::ok);
        ModelTestAccess::setBuild(model(), BuildState::notBuilt());
        look("ok, not built");
        ModelTestAccess::setBuild(model(), BuildState::building());
        ModelTestAccess::setStep(model(), "", std::nullopt);
        window->buildSection()->logDisclosure()->click();
        look("building, log open and empty");
        ModelTestAccess::setStep(model(), "Compiling recompiled functions", 0.4);
        ModelTestAccess::setBuildLog(model(), "STEP Compiling recompiled functions\n");
        look("building with progress");
        ModelTestAccess::setBuild(model(), BuildState::built());
        look("built");
        ModelTestAccess::setBuildRefusal(
            model(), messages::buildRunningBy("/home/me/.local/share/TarnveilRecomp", 4242,
                                              "tarnveil-launcher --build"));
        window->buildSection()->detailsDisclosure()->click();
        look("built, a build refused, its details open");
        ModelTestAccess::setBuildRefusal(model(), std::nullopt);
        ModelTestAccess::setBuild(
            model(),
            BuildState::failed(messages::copyFailed(Message::verbatim(
                "No space left on device: /home/me/.local/share/TarnveilRecomp/src/game/main.c"))));
        look("failed to copy");
        ModelTestAccess::setBuild(model(), BuildState::failed(Message::verbatim(
                                               "The compiler stopped in src/recomp/func_1187.c.")));
        look("failed");
        ModelTestAccess::setBuild(model(), BuildState::built());
        ModelTestAccess::setRunning(model(), true, std::nullopt);
        look("running");
        ModelTestAccess::setRunning(model(), false, messages::gameQuit(11));
        look("quit unexpectedly");
        ModelTestAccess::setRunning(model(), false, std::nullopt);
        ModelTestAccess::setLogProblem(
            model(), messages::gameLogFailed(
                         "Permission denied: /home/me/.local/state/TarnveilRecomp/game.log"));
        look("the game log could not be written");
        ModelTestAccess::setSettingsProblem(
            model(), messages::settingsFailed("Permission denied: /home/me/.config"));
        look("the settings could not be saved");
    }
};

} // namespace

TEST_F(TranslationsTest, AGermanDesktopGetsTheWindowInGerman) {
    const DesktopLanguage desktop("de", "de_DE.UTF-8");
    ASSERT_EQ(desktop.translation(), "de");
    setCompilerOnPath(false);
    LauncherWindow* window = open();
    settle();

    EXPECT_EQ(window->windowTitle().toStdString(), "Tarnveil Zozezo");
    EXPECT_EQ(window->header()->versionView()->text().toStdString(),
              "Native Rekompilierung \u00B7 " + model().version());
    EXPECT_EQ(window->toolsWarning()->accessibleName().toStdString(),
              "Zum Erstellen wird ein C-Compiler benötigt.");
    EXPECT_EQ(window->toolsWarning()->checkAgainButton()->text().toStdString(), "Erneut prüfen");
    EXPECT_EQ(window->gameBox()->title().toStdString(), "Spiel");
    EXPECT_EQ(window->gameSection()->status()->accessibleName().toStdString(),
              "Unbekannt: Nicht gefunden. Installieren Sie es mit Steam oder wählen Sie es aus.");
    EXPECT_EQ(window->buildSection()->buildButton()->text().toStdString(), "Erstellen");
    const auto* buildBox = qobject_cast<const QGroupBox*>(window->buildSection()->parentWidget());
    ASSERT_NE(buildBox, nullptr);
    EXPECT_EQ(buildBox->title().toStdString(), "Build") << "the box's title, not the verb";
    EXPECT_EQ(window->settingsSection()->testProfileBox()->text().toStdString(),
              "Testprofil (getrennte Spielstände)");
    EXPECT_EQ(window->settingsSection()->extraEnvironmentField()->placeholderText().toStdString(),
              "NAME=Wert \u2026");
    EXPECT_EQ(window->bottomRow()->playButton()->text().toStdString(), "Spielen");
    // What the launcher composes is German too; the system's words in it stay as they come.
    ModelTestAccess::setBuild(
        model(), BuildState::failed(messages::copyFailed(messages::treesOverlap("/a", "/a/b"))));
    settle();
    EXPECT_EQ(window->buildSection()->status()->titleView()->text().toStdString(),
              "Die Quelltexte konnten nicht kopiert werden: Die Arbeitskopie /a und die "
              "mitgelieferten Quelltexte /a/b sind derselbe Ordner oder liegen ineinander; es "
              "wurde nichts ge\u00E4ndert");
    // Qt's own texts follow, where the system has them: the standard dialogs' buttons.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_de.qm"))) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
                  "Abbrechen");
    }
}

TEST_F(TranslationsTest, EachDesktopLocaleGetsItsLanguagesTranslation) {
    const struct {
        const char* languageList; // LANGUAGE
        const char* locale;       // LANG
        const char* translation;  // the file installed, or none
    } cases[] = {
        {"", "de_DE.UTF-8", "de"},
        {"", "es_ES.UTF-8", "es"},
        {"", "fr_FR.UTF-8", "fr"},
        {"", "ja_JP.UTF-8", "ja"},
        {"", "pt_BR.UTF-8", "pt_BR"},
        {"", "it_IT.UTF-8", "it"},
        {"", "pl_PL.UTF-8", "pl"},
        {"", "ru_RU.UTF-8", "ru"},
        {"", "zh_CN.UTF-8", "zh_CN"},
        {"", "ko_KR.UTF-8", "ko"},
        {"", "nl_NL.UTF-8", "nl"},
        {"", "tr_TR.UTF-8", "tr"},
        {"", "uk_UA.UTF-8", "uk"},
        {"", "sv_SE.UTF-8", "sv"},
        {"", "nl_BE.UTF-8", "nl"},
        {"", "sv_FI.UTF-8", "sv"},
        {"", "zh_SG.UTF-8", "zh_CN"},
        {"zh", "zh_CN.UTF-8", "zh_CN"},
        {"zh_Hans", "en_US.UTF-8", "zh_CN"},
        {"", "zh_TW.UTF-8", ""},
        {"", "pt_PT.UTF-8", ""},
        {"pt_PT:pt_BR", "pt_PT.UTF-8", "pt_BR"},
        {"", "en_GB.UTF-8", ""},
    };
    for (const auto& c : cases) {
        // A language the desktop has no font for gives way to English (its own test below).
        const std::string expected = languageWithoutAFont(c.translation) ? "" : c.translation;
        const DesktopLanguage desktop(c.languageList, c.locale);
        const std::string where = std::string("LANGUAGE=") + c.languageList + " LANG=" + c.locale;
        EXPECT_EQ(desktop.translation(), expected) << where;
        const QString settings = QCoreApplication::translate("TarnveilLauncher", "Settings");
        EXPECT_EQ(settings == QStringLiteral("Settings"), expected.empty())
            << where << ": " << settings.toStdString();
    }
}

// The window's tests see each language drawn only where a font has its letters; install-deps.sh
// installs one for each (Japanese, Chinese and Korean need their own).
TEST_F(TranslationsTest, EveryLanguageHasAFontOnThisDesktop) {
    std::string missing;
    for (const std::string& language : translatedLanguages()) {
        if (const auto name = languageWithoutAFont(language)) {
            missing += " " + *name;
        }
    }
    if (!missing.empty()) {
        GTEST_SKIP() << "no installed font has the letters of" << missing
                     << ": the window's tests leave those languages out";
    }
}

TEST_F(TranslationsTest, EachTranslationHasEveryTextTheWindowLooksUp) {
    for (const std::string& language : translatedLanguages()) {
        SCOPED_TRACE(language);
        const MissNotingTranslator translator(language);
        ASSERT_TRUE(translator.loaded());
        visitEveryState([](const char*) { settle(); });
        // The question asked when the last window is closed during a build.
        QTimer::singleShot(0, window_, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        EXPECT_FALSE(askToStopTheBuild(window_));
        EXPECT_TRUE(translator.misses().empty())
            << "untranslated: " << *translator.misses().begin();
    }
}

TEST_F(TranslationsTest, InEveryLanguageTheWindowKeepsItsWidthAndShowsEveryTextWhole) {
    std::vector<std::string> languages = {"en"};
    const auto drawable = drawableLanguages();
    languages.insert(languages.end(), drawable.begin(), drawable.end());
    for (const std::string& language : languages) {
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        ASSERT_EQ(desktop.translation(), language == "en" ? "" : language);
        visitEveryState([&](const char* state) {
            settle();
            EXPECT_EQ(window_->width(), 580) << language << ", " << state;
            expectNothingCutOff(window_, language + ", " + state);
        });
    }
}

TEST_F(TranslationsTest, InEveryLanguageTheWindowShowsNoEnglishWhereATranslationExists) {
    // Without a translation the window is English throughout, as the check sees.
    const auto germanOnly = englishOnlyTexts("de");
    visitEveryState([&](const char* state) {
        settle();
        EXPECT_FALSE(englishAmong(shownTexts(window_), germanOnly).empty()) << state;
    });
    for (const std::string& language : drawableLanguages()) {
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        ASSERT_EQ(desktop.translation(), language);
        const auto english = englishOnlyTexts(language);
        const auto expectNone = [&](const QWidget* window, const std::string& where) {
            for (const std::string& text : englishAmong(shownTexts(window), english)) {
                ADD_FAILURE() << language << ", " << where << ": " << text;
            }
        };
        visitEveryState([&](const char* state) {
            settle();
            expectNone(window_, state);
        });
        // The question asked when the last window is closed during a build.
        QTimer::singleShot(0, window_, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                settle();
                expectNone(dialog, "the question on closing");
                dialog->reject();
            }
        });
        EXPECT_FALSE(askToStopTheBuild(window_));
    }
}
