/*
 * Shows and collects the General page's settings: the constructor builds every widget and layout,
 * retranslate sets all texts, fill copies TSettings into the controls and take copies them back
 * into the form. The start-window list has fixed positions that map to StartMode values through
 * kStartModes. The language list is rebuilt from the data folder in beginShowing, and each item
 * carries its raw bytes as item data, so take hands back exactly the bytes that were read. On
 * fill, the language is selected by matching each item's language code against the stored
 * Language.
 */
#include "GeneralPage.h"

#include "LanguageList.h"
#include "PageWidgets.h"

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace veluna {

namespace {

// The start-window choices in the order the list shows them (terminals 1 to 4, DX, Alarm, LoTW) and the
// StartMode each stands for.
constexpr std::array<std::int32_t, 7> kStartModes = {0, 3, 4, 5, 1, 2, 6};

// Lines kept per view: hundreds, at most what the stored 6-bit field holds and the list offers.
constexpr int kMinLines = 100;
constexpr int kMaxLines = 6000;
// From the lowest value the arrows step 100 at a time, giving 100, 200, 300 and so on up to 6000.
constexpr int kLinesStep = 100;

// A language item carries the language's own name in the code page of that language.
QString languageItemText(const std::string& item) {
    // The language code picks the decoder: "JPN" selects Shift-JIS, "BGR" and "RUS" select
    // Windows-1251, and every other code gets Windows-1252.
    const std::string code = languageCodeOfItem(item);
    const char* encoding = "Windows-1252";
    if (code == "JPN")
        encoding = "Shift-JIS";
    else if (code == "BGR" || code == "RUS")
        encoding = "Windows-1251";
    // If the Qt build does not know the named encoding, the decoder is invalid and the bytes are
    // read as Latin-1, so a name still appears, possibly with wrong characters.
    QStringDecoder decoder(encoding);
    const QByteArrayView bytes(item.data(), static_cast<qsizetype>(item.size()));
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes);
}

// Returns the current item's raw bytes as stored in beginShowing, or an empty string when nothing
// is selected, for example when the stored language matched no item.
std::string itemBytes(const QComboBox& list) {
    if (list.currentIndex() < 0)
        return {};
    const QByteArray bytes = list.currentData().toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Creates a named spin box with its range and arrow step; a later setValue outside the range is
// clamped by QSpinBox.
QSpinBox* spinBox(QWidget* parent, const char* name, int minimum, int maximum, int step = 1) {
    auto* box = namedWidget<QSpinBox>(name, parent);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

} // namespace

GeneralPage::GeneralPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    generalGroup_ = namedWidget<QGroupBox>("generalGroup", this);
    echo_ = namedWidget<QCheckBox>("echo", generalGroup_);
    warningOnExit_ = namedWidget<QCheckBox>("warningOnExit", generalGroup_);
    lineLengthLabel_ = new QLabel(generalGroup_);
    // Line lengths run from 80 to 160 characters.
    lineLength_ = spinBox(generalGroup_, "lineLength", 80, 160);
    pageLengthLabel_ = new QLabel(generalGroup_);
    // The upper bound is the largest int16 because take narrows the value to std::int16_t for
    // PrLen; a larger value would not survive that cast.
    pageLength_ = spinBox(generalGroup_, "pageLength", 40, std::numeric_limits<std::int16_t>::max());
    startWindowLabel_ = new QLabel(generalGroup_);
    startWindow_ = namedWidget<QComboBox>("startWindow", generalGroup_);
    // Adds one empty item per kStartModes entry, and retranslate gives them their texts; fill and
    // take both rely on item i standing for kStartModes[i].
    for (std::size_t i = 0; i < kStartModes.size(); ++i)
        startWindow_->addItem(QString());
    languageLabel_ = new QLabel(generalGroup_);
    // The list stays empty here; beginShowing fills it from the data folder each time the dialog
    // is shown.
    language_ = namedWidget<QComboBox>("language", generalGroup_);
    // The combo widens to fit the longest language name.
    language_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (std::size_t i = 0; i < passwords_.size(); ++i) {
        passwordLabels_[i] = new QLabel(generalGroup_);
        passwords_[i] = namedWidget<QLineEdit>(QStringLiteral("password%1").arg(i + 1), generalGroup_);
        // A node password is a secret: it is shown as dots, also to whoever looks over the shoulder, and it
        // cannot be copied out of the field.
        passwords_[i]->setEchoMode(QLineEdit::Password);
    }

    auto* generalForm = new QFormLayout;
    generalForm->addRow(lineLengthLabel_, lineLength_);
    generalForm->addRow(pageLengthLabel_, pageLength_);
    generalForm->addRow(startWindowLabel_, startWindow_);
    generalForm->addRow(languageLabel_, language_);
    generalForm->addRow(passwordLabels_[0], passwords_[0]);
    generalForm->addRow(passwordLabels_[1], passwords_[1]);
    auto* generalLayout = new QVBoxLayout(generalGroup_);
    generalLayout->addWidget(echo_);
    generalLayout->addWidget(warningOnExit_);
    generalLayout->addLayout(generalForm);
    generalLayout->addStretch(1);

    linesGroup_ = namedWidget<QGroupBox>("linesGroup", this);
    auto* linesForm = new QFormLayout(linesGroup_);
    const char* lineNames[] = {"linesMonitor", "linesDx", "linesAlarm", "linesLotw"};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        linesLabels_[i] = new QLabel(linesGroup_);
        lines_[i] = spinBox(linesGroup_, lineNames[i], kMinLines, kMaxLines, kLinesStep);
        linesForm->addRow(linesLabels_[i], lines_[i]);
    }

    timeGroup_ = namedWidget<QGroupBox>("timeGroup", this);
    localTime_ = namedWidget<QRadioButton>("localTime", timeGroup_);
    utcTime_ = namedWidget<QRadioButton>("utcTime", timeGroup_);
    auto* timeLayout = new QHBoxLayout(timeGroup_);
    timeLayout->addWidget(localTime_);
    timeLayout->addWidget(utcTime_);
    timeLayout->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(linesGroup_);
    right->addWidget(timeGroup_);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    // The left group gets three parts of any extra width and the right column two.
    layout->addWidget(generalGroup_, 3);
    layout->addLayout(right, 2);
}

void GeneralPage::fill() {
    const TSettings& s = settings();
    echo_->setChecked(s.Echo);
    warningOnExit_->setChecked(s.WarningOnExit);
    lineLength_->setValue(s.MaxLineLength);
    pageLength_->setValue(s.PrLen);
    // Maps the stored StartMode back to its list position: StartMode 3 is found at index 1 and
    // shows the second terminal entry, while a value not in kStartModes leaves no item selected.
    const auto mode = std::find(kStartModes.begin(), kStartModes.end(), s.StartMode);
    startWindow_->setCurrentIndex(mode == kStartModes.end() ? -1
                                                            : static_cast<int>(mode - kStartModes.begin()));
    // This finds an item only if the language list already holds items, as it does after
    // beginShowing.
    selectCurrentLanguage();
    passwords_[0]->setText(context().text.toDisplay(s.Password));
    passwords_[1]->setText(context().text.toDisplay(s.Password2));
    lines_[0]->setValue(s.MaxLinesMonitor);
    lines_[1]->setValue(s.MaxLinesDX);
    lines_[2]->setValue(s.MaxLinesAlarm);
    lines_[3]->setValue(s.MaxLinesLOTW);
    localTime_->setChecked(s.DisplayLocalTime);
    utcTime_->setChecked(!s.DisplayLocalTime);
}

void GeneralPage::beginShowing() {
    // FillLanguageList returns the available language items and the index of the stored one; the
    // list is cleared first so a second showing does not duplicate the items.
    const LanguageList list = FillLanguageList(context().dataFolder, settings().Language);
    language_->clear();
    for (const std::string& item : list.items)
        language_->addItem(languageItemText(item),
                           QByteArray(item.data(), static_cast<qsizetype>(item.size())));
    language_->setCurrentIndex(list.selected);
}

void GeneralPage::selectCurrentLanguage() {
    // The list itself is read from the data folder when the dialog is shown.
    int selected = -1;
    // Stops at the first item whose code equals the stored Language; with no match, or an empty
    // list, selected stays -1 and the combo shows nothing.
    for (int i = 0; i < language_->count() && selected < 0; ++i) {
        const QByteArray item = language_->itemData(i).toByteArray();
        if (languageCodeOfItem(item.toStdString()) == settings().Language)
            selected = i;
    }
    language_->setCurrentIndex(selected);
}

void GeneralPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    v.Echo = echo_->isChecked();
    v.WarningOnExit = warningOnExit_->isChecked();
    v.MaxLineLength = lineLength_->value();
    v.PrLen = static_cast<std::int16_t>(pageLength_->value());
    // With no start window selected, the StartMode already held in form.values is kept.
    if (startWindow_->currentIndex() >= 0)
        v.StartMode = kStartModes[static_cast<std::size_t>(startWindow_->currentIndex())];
    // The raw bytes of the chosen item go to the form, not its decoded display text.
    form.languageItem = itemBytes(*language_);
    v.Password = context().text.fromInput(passwords_[0]->text());
    v.Password2 = context().text.fromInput(passwords_[1]->text());
    v.MaxLinesMonitor = lines_[0]->value();
    v.MaxLinesDX = lines_[1]->value();
    v.MaxLinesAlarm = lines_[2]->value();
    v.MaxLinesLOTW = lines_[3]->value();
    // Only the local-time button is read; UTC is stored as its opposite.
    v.DisplayLocalTime = localTime_->isChecked();
}

void GeneralPage::retranslate() {
    generalGroup_->setTitle(lang(267));
    echo_->setText(lang(268));
    warningOnExit_->setText(lang(269));
    lineLengthLabel_->setText(lang(270));
    pageLengthLabel_->setText(lang(271));
    startWindowLabel_->setText(lang(272));
    // The terminal text serves both the four start choices, numbered 1 to 4, and the first label
    // of the lines group.
    const QString terminal = lang(14);
    const QString startChoices[] = {terminal + QStringLiteral(" (1)"),
                                    terminal + QStringLiteral(" (2)"),
                                    terminal + QStringLiteral(" (3)"),
                                    terminal + QStringLiteral(" (4)"),
                                    QStringLiteral("DX"),
                                    lang(15),
                                    QStringLiteral("LOTW")};
    // The loop runs to the combo's item count, which the constructor set to the seven entries that
    // startChoices holds.
    for (int i = 0; i < startWindow_->count(); ++i)
        startWindow_->setItemText(i, startChoices[i]);
    languageLabel_->setText(lang(273));
    passwordLabels_[0]->setText(lang(274) + QStringLiteral(" 1"));
    passwordLabels_[1]->setText(lang(274) + QStringLiteral(" 2"));
    linesGroup_->setTitle(lang(275));
    linesLabels_[0]->setText(terminal);
    linesLabels_[1]->setText(QStringLiteral("DX"));
    linesLabels_[2]->setText(lang(15));
    linesLabels_[3]->setText(QStringLiteral("LoTW"));
    timeGroup_->setTitle(lang(276));
    localTime_->setText(lang(277));
    utcTime_->setText(QStringLiteral("UTC"));
}

} // namespace veluna
