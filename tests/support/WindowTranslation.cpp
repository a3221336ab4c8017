/*
 * Reads a Qt Linguist translation file of the window with a streaming XML reader. It builds one
 * entry per message element from its source, its translation type, and either its translation text
 * or, for numerus messages, each numerusform text. A file that cannot be opened or parsed adds a
 * test failure.
 */
#include "WindowTranslation.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

std::vector<WindowTranslationEntry> windowTranslation(const std::string& language) {
    QFile file(QStringLiteral(TARNVEIL_TRANSLATION_SOURCES "/tarnveil-launcher_") +
               QString::fromStdString(language) + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<WindowTranslationEntry> entries;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("message")) {
            // Each message element opens a new entry. The source, translation and numerusform
            // elements that follow fill in entries.back(), so they must come after a message
            // element.
            entries.emplace_back();
            entries.back().numerus =
                reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (reader.name() == QLatin1String("source")) {
            entries.back().source = reader.readElementText().toStdString();
        } else if (reader.name() == QLatin1String("translation")) {
            entries.back().type =
                reader.attributes().value(QLatin1String("type")).toString().toStdString();
            // For a numerus message readElementText is not called, so the reader goes on into the
            // translation element and meets its numerusform children.
            if (!entries.back().numerus) {
                entries.back().translations.push_back(reader.readElementText().toStdString());
            }
        } else if (reader.name() == QLatin1String("numerusform")) {
            entries.back().translations.push_back(reader.readElementText().toStdString());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_FALSE(entries.empty()) << language;
    return entries;
}
