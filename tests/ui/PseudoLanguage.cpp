#include "PseudoLanguage.h"

#include <QCoreApplication>

PseudoLanguage::PseudoLanguage() {
    QCoreApplication::installTranslator(this);
}

PseudoLanguage::~PseudoLanguage() {
    QCoreApplication::removeTranslator(this);
}

QString PseudoLanguage::translate(const char*, const char* source, const char*, int) const {
    const QString text = QString::fromUtf8(source);
    // Qt asks its translations which way the language is written; this one runs left to right.
    if (text == QLatin1String("QT_LAYOUT_DIRECTION")) {
        return {};
    }
    return worded(text);
}

QString PseudoLanguage::worded(const QString& text) {
    // Letters wide and narrow, as a longer language brings them.
    static const QString filler = QStringLiteral("ŵörđšłïķë ţĥïŝ ");
    QString padding;
    for (qsizetype i = 0; i < (text.size() + 2) / 3; ++i) {
        padding += filler.at(i % filler.size());
    }
    return opening + text + QLatin1Char(' ') + padding.trimmed() + closing;
}

QString PseudoLanguage::withoutWordedParts(const QString& text) {
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == opening) {
            ++depth;
        } else if (c == closing && depth > 0) {
            --depth;
        } else if (depth == 0) {
            rest += c;
        }
    }
    return rest;
}
