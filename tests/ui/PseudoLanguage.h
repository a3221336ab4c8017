#pragma once

#include <QString>
#include <QTranslator>

// A language made for tests, as localisation teams make one: every text looked up among the
// translations comes back between the markers ⟦ and ⟧ and about a third longer, its places (%1,
// %n) kept. A text on screen without the markers was never looked up; one cut off shows where a
// longer language would not fit. Installed for as long as it lives, and asked before the
// translations installed before it.
class PseudoLanguage : public QTranslator {
  public:
    PseudoLanguage();
    ~PseudoLanguage() override;
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    static constexpr QChar opening{0x27E6};
    static constexpr QChar closing{0x27E7};

    // `text` as this language words it.
    static QString worded(const QString& text);
    // `text` without the parts worded in this language (markers included, nested ones too).
    static QString withoutWordedParts(const QString& text);
};
