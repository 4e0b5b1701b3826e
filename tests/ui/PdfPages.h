#pragma once

// The text of a printed PDF, page by page, read back through pdftotext.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace veluna::testing {

// The text of each page of a PDF, through pdftotext; nothing when the tool is missing.
inline std::optional<std::vector<QStringList>> pdfPages(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    std::vector<QStringList> result;
    for (const QString& page : pages)
        result.push_back(page.split(QLatin1Char('\n')));
    return result;
}

// The lines of a page with their blanks collapsed; empty lines left out (a PDF keeps no empty line).
inline QStringList normalisedLines(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            out << simple;
    }
    return out;
}

} // namespace veluna::testing
