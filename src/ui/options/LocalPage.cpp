/*
 * Edits the own callsign and the station position. Key presses in the two coordinate fields and
 * the locator field all pass through eventFilter: coordinate fields take only digits and the
 * locale's decimal separator, up to a fixed length, while LocatorKeyRules decides every locator
 * keystroke and the page applies the result itself. Positions pass between the fields as
 * StationPositionText, with "." inside and the locale separator on screen. take hands over the
 * coordinate texts and hemisphere flags unparsed and does not read the locator.
 */
#include "LocalPage.h"

#include "Locator.h"
#include "LocatorKeyRules.h"
#include "PageWidgets.h"
#include "StationPositionText.h"
#include "TextUtil.h"
#include "UpperCaseTyping.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace veluna {

namespace {

// kCallsignLength bounds both the typed text and the bytes take stores.
constexpr int kCallsignLength = 15;
// The latitude field holds at most 8 characters and the longitude field 9, the separator included.
constexpr int kLatitudeLength = 8;
constexpr int kLongitudeLength = 9;

// Keys every field passes on: moving the caret and the dialog's own keys.
bool isNavigationKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        // Keys that produce no text, such as arrows, Home or a lone modifier, also pass.
        return key.text().isEmpty();
    }
}

} // namespace

// The decimal separator is read once from the default locale when the page is built.
LocalPage::LocalPage(const OptionsContext& context, QWidget* parent)
    : OptionsPage(context, parent), decimalSeparator_(QLocale().decimalPoint()) {
    callsignLabel_ = new QLabel(this);
    callsign_ = namedWidget<QLineEdit>("callsign", this);
    callsign_->setMaxLength(kCallsignLength);
    // Nodes write callsigns in upper case; talk addressed to the station is recognised by its callsign.
    upperCaseWhileTyping(*callsign_);

    locationGroup_ = namedWidget<QGroupBox>("locationGroup", this);
    byCoordinates_ = namedWidget<QRadioButton>("byCoordinates", locationGroup_);
    byLocator_ = namedWidget<QRadioButton>("byLocator", locationGroup_);
    // Separate button groups keep each pair exclusive on its own: the method, north/south and
    // east/west. Without them, all six radio buttons would share one group box.
    auto* howGroup = new QButtonGroup(this);
    howGroup->addButton(byCoordinates_);
    howGroup->addButton(byLocator_);

    latitudeLabel_ = new QLabel(locationGroup_);
    latitude_ = namedWidget<QLineEdit>("latitude", locationGroup_);
    north_ = namedWidget<QRadioButton>("north", locationGroup_);
    south_ = namedWidget<QRadioButton>("south", locationGroup_);
    auto* northSouth = new QButtonGroup(this);
    northSouth->addButton(north_);
    northSouth->addButton(south_);
    longitudeLabel_ = new QLabel(locationGroup_);
    longitude_ = namedWidget<QLineEdit>("longitude", locationGroup_);
    east_ = namedWidget<QRadioButton>("east", locationGroup_);
    west_ = namedWidget<QRadioButton>("west", locationGroup_);
    auto* eastWest = new QButtonGroup(this);
    eastWest->addButton(east_);
    eastWest->addButton(west_);
    locator_ = namedWidget<QLineEdit>("locator", locationGroup_);

    // Typed characters are limited by the key handling below (the stored position may be shown with more
    // digits than can be typed); pasted or dropped text is held to the same characters.
    const QString separator = QRegularExpression::escape(decimalSeparator_);
    for (QLineEdit* field : {latitude_, longitude_}) {
        field->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9") + separator + QStringLiteral("]*")), field));
        // The filter routes their key presses to coordinateKeyPressed and their focus loss to
        // updateLocatorFromFields.
        field->installEventFilter(this);
    }
    // Accepts only prefixes of a six-character locator: two letters A to R, two digits, then two
    // letters A to X; for example "JO6" passes and "JOX" does not.
    locator_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("([A-R]([A-R]([0-9]([0-9]([A-X]([A-X])?)?)?)?)?)?")), locator_));
    // With no context menu and no drops, text reaches the locator only through keys, and
    // locatorKeyPressed handles every key that carries text.
    locator_->setContextMenuPolicy(Qt::NoContextMenu);
    locator_->setAcceptDrops(false);
    locator_->installEventFilter(this);

    auto* grid = new QGridLayout(locationGroup_);
    grid->addWidget(byCoordinates_, 0, 0, 1, 5);
    grid->addWidget(latitudeLabel_, 1, 1);
    grid->addWidget(latitude_, 1, 2);
    grid->addWidget(north_, 1, 3);
    grid->addWidget(south_, 1, 4);
    grid->addWidget(longitudeLabel_, 2, 1);
    grid->addWidget(longitude_, 2, 2);
    grid->addWidget(east_, 2, 3);
    grid->addWidget(west_, 2, 4);
    grid->addWidget(byLocator_, 3, 0, 1, 2);
    grid->addWidget(locator_, 3, 2);
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(5, 1);
    // All three fields get the width of 14 zero digits in the field's font.
    const int fieldWidth = latitude_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14;
    for (QLineEdit* field : {latitude_, longitude_, locator_})
        field->setFixedWidth(fieldWidth);

    auto* callRow = new QHBoxLayout;
    callRow->addWidget(callsignLabel_);
    callRow->addWidget(callsign_);
    callRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(callRow);
    layout->addWidget(locationGroup_);
    layout->addStretch(1);

    // The two method buttons are exclusive, so watching byCoordinates_ toggle covers a change in
    // either direction.
    connect(byCoordinates_, &QRadioButton::toggled, this, &LocalPage::applyEnabling);
    // clicked fires only on user action, not on setChecked in fill, so only a click moves the
    // focus and caret.
    connect(byCoordinates_, &QRadioButton::clicked, this, &LocalPage::chooseCoordinates);
    connect(byLocator_, &QRadioButton::clicked, this, &LocalPage::chooseLocator);
    // A hemisphere click recomputes the locator, just as leaving a coordinate field does.
    for (QRadioButton* hemisphere : {north_, south_, east_, west_})
        connect(hemisphere, &QRadioButton::clicked, this, &LocalPage::updateLocatorFromFields);
    // textChanged also fires for setText, including the edits that locatorKeyPressed and
    // updateLocatorFromFields make.
    connect(locator_, &QLineEdit::textChanged, this, &LocalPage::updateFieldsFromLocator);
}

void LocalPage::fill() {
    const TSettings& s = settings();
    callsign_->setText(context().text.toDisplay(s.MyCall));
    // The locator is filled while it is off, so that the stored position is shown as it is and not as the
    // centre of its square.
    byCoordinates_->setChecked(true);
    // setChecked emits toggled only when the state changes, so the enabling is applied here for
    // the case where the button was already checked.
    applyEnabling();
    showPosition(StationPositionText::fromPosition(s.MyLat, s.MyLong));
    // LatLongToLocator takes the longitude first.
    locator_->setText(QString::fromLatin1(LatLongToLocator(s.MyLong, s.MyLat)));
}

void LocalPage::take(OptionsForm& form) const {
    // cut keeps at most kCallsignLength bytes of the converted text.
    form.values.MyCall = cut(context().text.fromInput(callsign_->text()), kCallsignLength);
    // Coordinates go to the form as typed text with "." as separator, plus the hemisphere flags;
    // they are not parsed here.
    form.latitudeText = typedCoordinate(*latitude_);
    form.longitudeText = typedCoordinate(*longitude_);
    form.south = south_->isChecked();
    form.west = west_->isChecked();
}

void LocalPage::retranslate() {
    callsignLabel_->setText(lang(253));
    locationGroup_->setTitle(lang(254));
    byCoordinates_->setText(lang(255));
    byLocator_->setText(lang(256));
    latitudeLabel_->setText(lang(257));
    north_->setText(lang(258));
    south_->setText(lang(259));
    longitudeLabel_->setText(lang(260));
    east_->setText(lang(261));
    west_->setText(lang(262));
}

void LocalPage::applyEnabling() {
    const bool coordinates = byCoordinates_->isChecked();
    // Only the chosen method's controls are enabled.
    setWidgetsEnabled({latitude_, longitude_, north_, south_, east_, west_}, coordinates);
    locator_->setEnabled(!coordinates);
}

void LocalPage::chooseCoordinates() {
    latitude_->setFocus();
    // Puts the caret at the end of the text.
    latitude_->setCursorPosition(static_cast<int>(latitude_->text().size()));
}

void LocalPage::chooseLocator() {
    locator_->setFocus();
    locator_->setCursorPosition(static_cast<int>(locator_->text().size()));
}

bool LocalPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A true return consumes the key, so the field never sees it.
        if (watched == locator_)
            return locatorKeyPressed(key);
        if (watched == latitude_)
            return coordinateKeyPressed(*latitude_, kLatitudeLength, key);
        if (watched == longitude_)
            return coordinateKeyPressed(*longitude_, kLongitudeLength, key);
    } else if (event->type() == QEvent::FocusOut && (watched == latitude_ || watched == longitude_)) {
        // The locator is recomputed when the operator leaves a coordinate field, not on each
        // keystroke.
        updateLocatorFromFields();
    }
    return OptionsPage::eventFilter(watched, event);
}

bool LocalPage::coordinateKeyPressed(QLineEdit& field, int maxLength, const QKeyEvent& key) {
    // Digits, the decimal separator and Backspace; any other character is dropped without a sound.
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete || isNavigationKey(key))
        return false;
    // Here the key is not Backspace, Delete or a navigation key.
    const QString typed = key.text();
    const bool digit = typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9');
    // Any other character is consumed silently.
    if (!digit && typed != decimalSeparator_)
        return true;
    // Drops a digit or separator when the text that would remain is already maxLength long,
    // counting the text minus the selection that typing replaces. For example, latitude "12.34567"
    // holds 8 characters and a further digit is dropped, but with two characters selected 6 remain
    // and the digit goes in.
    return field.text().size() - field.selectedText().size() >= maxLength;
}

bool LocalPage::locatorKeyPressed(const QKeyEvent& key) {
    // Backspace and Delete always go to the rules; of the other keys, only navigation keys, Copy
    // and Select All reach the field itself.
    const bool erases = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
    if (!erases &&
        (isNavigationKey(key) || key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll)))
        return false;
    // With a selection, the rules get its start and length, so typing or erasing acts on the
    // selected span.
    const std::size_t caret = static_cast<std::size_t>(
        locator_->hasSelectedText() ? locator_->selectionStart() : locator_->cursorPosition());
    const LocatorKeyRules rules(locator_->text().toStdString(), caret,
                                static_cast<std::size_t>(locator_->selectedText().size()));
    LocatorKeyRules::Result result;
    if (key.key() == Qt::Key_Backspace)
        result = rules.backspace();
    else if (key.key() == Qt::Key_Delete)
        result = rules.erase();
    else
        result = rules.type(key.text().toUcs4().value(0));
    // Only an Edited outcome changes the field; its setText fires textChanged and so
    // updateFieldsFromLocator.
    switch (result.outcome) {
    case LocatorKeyRules::Outcome::Edited:
        locator_->setText(QString::fromStdString(result.text));
        locator_->setCursorPosition(static_cast<int>(result.caret));
        break;
    case LocatorKeyRules::Outcome::Refused:
        context().refusalBeep();
        break;
    case LocatorKeyRules::Outcome::Ignored:
        break;
    }
    // The key is consumed in every case, so the line edit's own editing never runs.
    return true;
}

void LocalPage::updateLocatorFromFields() {
    const StationPositionText typed{typedCoordinate(*latitude_), south_->isChecked(),
                                    typedCoordinate(*longitude_), west_->isChecked()};
    // A field that holds no number leaves the locator as it is.
    if (const std::optional<std::string> locator = typed.locator())
        locator_->setText(QString::fromStdString(*locator));
}

void LocalPage::updateFieldsFromLocator() {
    // Acts only with the locator method chosen and a full-length locator, so partial locators
    // while typing leave the fields alone, as do the locator texts set by fill and
    // updateLocatorFromFields while coordinates are chosen.
    if (!byLocator_->isChecked() ||
        locator_->text().size() != static_cast<qsizetype>(LocatorKeyRules::kLength))
        return;
    const std::optional<StationPositionText> position =
        StationPositionText::fromLocator(locator_->text().toStdString());
    // A locator that fromLocator rejects leaves the fields as they are.
    if (position)
        showPosition(*position);
}

void LocalPage::showPosition(const StationPositionText& position) {
    latitude_->setText(shownCoordinate(position.latitude));
    north_->setChecked(!position.south);
    south_->setChecked(position.south);
    longitude_->setText(shownCoordinate(position.longitude));
    east_->setChecked(!position.west);
    west_->setChecked(position.west);
}

std::string LocalPage::typedCoordinate(const QLineEdit& field) const {
    QString text = field.text();
    // For example, with "," as separator, "51,5" becomes "51.5" before conversion to bytes.
    text.replace(decimalSeparator_, QStringLiteral("."));
    return context().text.fromInput(text);
}

QString LocalPage::shownCoordinate(const std::string& text) const {
    // The reverse conversion: "51.5" shows as "51,5".
    return QString::fromStdString(text).replace(QLatin1Char('.'), decimalSeparator_);
}

} // namespace veluna
