#pragma once

// What the award statistics windows and their printing need in a test: settings with the derived colours,
// the English texts of the data folder, a clock standing still, a recording notifier and a printer whose
// choice is made by the test instead of the print dialog (by default: write a PDF into the test's folder).

#include "ByteText.h"
#include "Clock.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "PagePrinter.h"
#include "RecordingNotifier.h"
#include "SettingsCodec.h"
#include "TSettings.h"
#include "WholeFile.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::testing {

class AwardWindowRig : public ::testing::Test {
protected:
    TSettings settings;
    LanguageText texts;
    ByteText text;
    // 2026-12-12 12:34:30 UTC.
    Clock clock = Clock::frozenAt(1797078870.0);
    RecordingNotifier notifier;
    PagePrinter printer{settings, clock, text, notifier};
    QTemporaryDir folder;
    QString outputFile;
    int printerChoices = 0;

    void SetUp() override {
        const auto content = readWholeFile(std::filesystem::path(VELUNA_DATA) / "VLNMSG83.ENU");
        ASSERT_TRUE(content && readLanguageEntries(*content, texts));
        settings.MyCall = "DL1ABC";
        codec::computeDerivedColors(settings);
        ASSERT_TRUE(folder.isValid());
        outputFile = folder.filePath(QStringLiteral("printout.pdf"));
        printer.setPrinterChoice([this](QPrinter& p, QWidget*) {
            ++printerChoices;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(outputFile);
            return true;
        });
    }

    QString caption(int entry) const { return text.toDisplay(texts[entry]); }
};

} // namespace veluna::testing
