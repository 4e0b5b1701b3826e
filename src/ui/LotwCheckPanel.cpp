/*
 * Builds a one-row panel of caption, callsign field and count label, and colours the field's text
 * green or red by looking its contents up in the LoTW user list whenever the text changes. The
 * owner sets the caption, the count text, the colours and the fonts from outside. setColors and
 * the field's textChanged signal both end in recheck, which keeps user_ and the field's colour in
 * step. The list and the text converter are held by reference, so both must outlive the panel.
 */
#include "LotwCheckPanel.h"

#include "ByteText.h"
#include "CallsignValidator.h"
#include "FontMapping.h"
#include "LotwUserList.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace veluna {

namespace {

// These are the field's text colours: green when the list holds the callsign, and red otherwise,
// including texts too short to be looked up.
const QColor kUserColor(0, 128, 0);
const QColor kNotUserColor(255, 0, 0);

// Gaps after the label's text and after the field.
constexpr int kGap = 20;

} // namespace

LotwCheckPanel::LotwCheckPanel(const LotwUserList& users, const ByteText& text, QWidget* parent)
    : QWidget(parent), users_(users), text_(text) {
    setObjectName(QStringLiteral("lotwCheckPanel"));
    label_ = new QLabel(QStringLiteral("LoTW users check:"), this);
    label_->setObjectName(QStringLiteral("lotwCheckLabel"));
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("lotwCheckField"));
    // The same 15-character cap also sets the field's width in sizeField.
    field_->setMaxLength(kMaxLength);
    field_->setValidator(new CallsignValidator(field_));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lotwCount"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 2, 1, 2);
    row->setSpacing(kGap);
    row->addWidget(label_);
    row->addWidget(field_);
    row->addWidget(count_, 1);
    connect(field_, &QLineEdit::textChanged, this, &LotwCheckPanel::recheck);
    // Fonts are applied before the first check so that sizeField measures with the field font.
    // recheck then colours the empty field red, since 0 is below kMinLookupLength.
    applyFonts(false);
    recheck();
}

void LotwCheckPanel::setLabelText(const QString& text) {
    label_->setText(text);
}

void LotwCheckPanel::setCountText(const QString& text) {
    count_->setText(text);
}

void LotwCheckPanel::setColors(const QColor& background, const QColor& text) {
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    setPalette(p);
    // A plain QWidget paints no background of its own, so without this the Window colour would not
    // show.
    setAutoFillBackground(true);
    // The field keeps its own palette: its text colour is the answer of the check.
    recheck();
}

void LotwCheckPanel::applyFonts(bool japanese) {
    const QFont labels = japanese ? mappedFont(TFontSetting{"MS Gothic", 11, false, false}, true)
                                  : mappedFont(TFontSetting{"MS Sans Serif", 8, false, false}, false);
    // The field holds callsigns: a western fixed-pitch face in both languages.
    const QFont field = japanese ? mappedFont(TFontSetting{"Courier New", 10, true, false}, false)
                                 : mappedFont(TFontSetting{"FixedSys", 9, false, false}, false);
    label_->setFont(labels);
    count_->setFont(labels);
    field_->setFont(field);
    // The width depends on the field's font, so it is computed again whenever the fonts change.
    sizeField();
}

void LotwCheckPanel::sizeField() {
    // Room for the longest callsign the field takes.
    const QFontMetrics m(field_->font());
    const int text = m.horizontalAdvance(QString(kMaxLength, QLatin1Char('W')));
    // Fifteen of the wide letter W plus 12 pixels of slack: with an 8-pixel W this gives 15*8+12 =
    // 132.
    field_->setFixedWidth(text + 12);
}

void LotwCheckPanel::recheck() {
    const QString shown = field_->text();
    // Texts under kMinLookupLength skip the lookup, so "K1" stays red. Longer texts are converted
    // through ByteText before the list is asked, with tryParts off.
    user_ = shown.size() >= kMinLookupLength &&
            users_.CheckLotwUser(text_.fromInput(shown), /*tryParts=*/false).IsLotwUser;
    // Only the Text role of the field's own palette changes, so the panel colours set by setColors
    // are not touched.
    QPalette p = field_->palette();
    p.setColor(QPalette::Text, user_ ? kUserColor : kNotUserColor);
    field_->setPalette(p);
}

} // namespace veluna
