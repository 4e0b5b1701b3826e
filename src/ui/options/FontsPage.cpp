/*
 * Builds the Fonts page: two framed samples, one for the terminal font and one for the input font,
 * each with a change button. The page holds working copies of FontRX and FontTX, taken from the
 * settings on fill and on every beginShowing. A picker edits one copy through a reference, and the
 * samples are redrawn through mappedFont with the Japanese flag. take copies both fonts back into
 * the form.
 */
#include "FontsPage.h"

#include "FontMapping.h"
#include "PageWidgets.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veluna {

namespace {

QLabel* makeSample(QWidget* parent, const char* name) {
    auto* sample = namedWidget<QLabel>(name, parent);
    sample->setFrameShape(QFrame::StyledPanel);
    // Three text lines high.
    sample->setMinimumHeight(sample->fontMetrics().height() * 3);
    sample->setAlignment(Qt::AlignCenter);
    return sample;
}

// A font picked on this machine, as the settings hold it: its family is a name of this system's own, which
// the font mapping keeps as it is.
TFontSetting settingOf(const QFont& font, const TFontSetting& before) {
    TFontSetting setting;
    setting.Name = font.family().toLatin1().toStdString();
    // pointSize is -1 for a font sized in pixels; in that case the earlier size is kept.
    setting.Size = font.pointSize() > 0 ? font.pointSize() : before.Size;
    setting.Bold = font.bold();
    setting.Italic = font.italic();
    return setting;
}

} // namespace

FontsPage::FontsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    group_ = new QGroupBox(this);
    terminalSample_ = makeSample(group_, "terminalFontSample");
    terminalChange_ = namedWidget<QPushButton>("changeTerminalFont", group_);
    inputSample_ = makeSample(group_, "inputFontSample");
    inputChange_ = namedWidget<QPushButton>("changeInputFont", group_);

    auto* grid = new QGridLayout(group_);
    grid->addWidget(terminalSample_, 0, 0);
    grid->addWidget(terminalChange_, 0, 1, Qt::AlignVCenter);
    grid->addWidget(inputSample_, 1, 0);
    grid->addWidget(inputChange_, 1, 1, Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addStretch(1);

    connect(terminalChange_, &QPushButton::clicked, this, [this] { pickFont(terminalFont_); });
    connect(inputChange_, &QPushButton::clicked, this, [this] { pickFont(inputFont_); });
}

bool FontsPage::japanese() const {
    // Decides both the font mapping and the sample texts.
    return settings().Language == "JPN";
}

void FontsPage::fill() {
    takeWorkingFonts();
}

void FontsPage::beginShowing() {
    takeWorkingFonts();
}

void FontsPage::takeWorkingFonts() {
    // Overwrites any picks made since the last showing that were not taken.
    terminalFont_ = settings().FontRX;
    inputFont_ = settings().FontTX;
    showSamples();
}

void FontsPage::showSamples() {
    terminalSample_->setFont(mappedFont(terminalFont_, japanese()));
    inputSample_->setFont(mappedFont(inputFont_, japanese()));
}

void FontsPage::pickFont(TFontSetting& font) {
    // The picker opens on the mapped form of the working font it is editing.
    auto* picker = namedWidget<QFontDialog>("fontPicker", mappedFont(font, japanese()), this);
    picker->setOption(QFontDialog::DontUseNativeDialog);
    // open() returns at once, and the dialog deletes itself when closed.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The captured reference is terminalFont_ or inputFont_, which belong to the page; the picker
    // is the page's child and is destroyed with it.
    connect(picker, &QFontDialog::fontSelected, this, [this, &font](const QFont& picked) {
        // Runs only when a font is chosen, so cancelling leaves the working font unchanged.
        font = settingOf(picked, font);
        showSamples();
    });
    picker->open();
}

void FontsPage::take(OptionsForm& form) const {
    form.values.FontRX = terminalFont_;
    form.values.FontTX = inputFont_;
}

void FontsPage::retranslate() {
    group_->setTitle(lang(309));
    terminalChange_->setText(lang(279));
    inputChange_->setText(lang(279));
    // In Japanese the sample text is a fixed string rather than the language texts.
    terminalSample_->setText(japanese() ? QStringLiteral("Terminals + DX + LoTW + Alarm")
                                        : lang(14) + QStringLiteral(" + DX + ") + lang(15) +
                                              QStringLiteral(" + LoTW"));
    // Both change buttons share one caption, lang(279).
    inputSample_->setText(lang(299));
    // The language may have switched to or from Japanese.
    showSamples();
}

} // namespace veluna
