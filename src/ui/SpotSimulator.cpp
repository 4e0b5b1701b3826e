/*
 * Runs the non-modal spot simulator window. It collects frequency, call, comment, logger and a UTC
 * time, and enables Send only when SpotSimulatorLine::complete accepts the fields.
 * sendSimulatedLine builds the line and passes it to SpotSimulation for the terminal that
 * currentTerminal_ returns. The simulating_ flag keeps Send disabled while that call runs its
 * nested event loops. When the "now" box is checked, the date and time pickers are disabled and
 * follow the engine clock.
 */
#include "SpotSimulator.h"

#include "SpotSimulation.h"
#include "UpperCaseTyping.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <cmath>

namespace veluna {

namespace {

// Turns the clock's day count into milliseconds since the Unix epoch. For example, NowUTC() =
// kUnixEpochDays + 1.5 gives 129600000 ms, which is 1970-01-02 12:00 UTC.
QDateTime utcNow(const Clock& clock) {
    const auto ms = static_cast<qint64>(std::llround((clock.NowUTC() - kUnixEpochDays) * 86400000.0));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// A local event loop keeps the window and the receive path processing events during the wait.
// Because of this, slots such as updateSendButton can run inside sendSimulatedLine.
void waitWithEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

SpotSimulator::SpotSimulator(Engine& engine, const ByteText& text, std::function<int()> currentTerminal,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), engine_(engine), text_(text),
      currentTerminal_(std::move(currentTerminal)) {
    setObjectName(QStringLiteral("SpotSimulator"));
    setModal(false);
    auto* form = new QFormLayout;
    form_ = form;
    frequency_ = new QLineEdit(this);
    frequency_->setMaxLength(static_cast<int>(SpotSimulatorLine::kFrequencyLength));
    frequency_->installEventFilter(this);
    call_ = new QLineEdit(this);
    call_->setMaxLength(static_cast<int>(SpotSimulatorLine::kCallLength));
    upperCaseWhileTyping(*call_);
    comment_ = new QLineEdit(this);
    comment_->setMaxLength(static_cast<int>(SpotSimulatorLine::kCommentLength));
    logger_ = new QLineEdit(this);
    logger_->setMaxLength(static_cast<int>(SpotSimulatorLine::kLoggerLength));
    // The dates 2000-01-01 and 00:00 serve as "never set" markers, and showEvent replaces them
    // with the current time.
    date_ = new QDateEdit(QDate(2000, 1, 1), this);
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    time_ = new QTimeEdit(QTime(0, 0), this);
    time_->setDisplayFormat(QStringLiteral("HH:mm"));
    now_ = new QCheckBox(this);
    now_->setChecked(true);
    date_->setEnabled(false);
    time_->setEnabled(false);
    form->addRow(QStringLiteral("QRG [kHz]"), frequency_);
    form->addRow(QString(), call_);
    form->addRow(QString(), comment_);
    form->addRow(QString(), logger_);
    form->addRow(QString(), date_);
    form->addRow(QStringLiteral("UTC"), time_);
    form->addRow(now_);

    send_ = new QPushButton(this);
    send_->setDefault(true);
    send_->setEnabled(false);
    auto* close = new QPushButton(this);
    close_ = close;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(send_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The comment field is left out because complete() does not look at it.
    for (QLineEdit* field : {frequency_, call_, logger_})
        connect(field, &QLineEdit::textChanged, this, &SpotSimulator::updateSendButton);
    connect(now_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            setPickersToNow();
        date_->setEnabled(!on);
        time_->setEnabled(!on);
    });
    connect(send_, &QPushButton::clicked, this, &SpotSimulator::sendSimulatedLine);
    connect(close, &QPushButton::clicked, this, [this] {
        emit closedByOperator();
        QDialog::close();
    });
    // Escape or the title-bar close button reject the dialog, which also reports closedByOperator.
    connect(this, &QDialog::rejected, this, &SpotSimulator::closedByOperator);
    retranslate();
}

void SpotSimulator::retranslate() {
    const LanguageText& t = engine_.texts();
    setWindowTitle(text_.toDisplay(t[163]));
    // Each pair names a field and its entry in the language texts. The qobject_cast skips any
    // field whose form row has no QLabel.
    const std::pair<QWidget*, int> labels[] = {{call_, 57}, {comment_, 59}, {logger_, 74}, {date_, 58}};
    for (const auto& [field, entry] : labels) {
        if (auto* label = qobject_cast<QLabel*>(form_->labelForField(field)))
            label->setText(text_.toDisplay(t[entry]));
    }
    now_->setText(text_.toDisplay(t[164]));
    send_->setText(text_.toDisplay(t[38]));
    close_->setText(text_.toDisplay(t[36]));
}

SimulatedSpotFields SpotSimulator::fields() const {
    SimulatedSpotFields f;
    f.frequency = text_.fromInput(frequency_->text());
    f.call = text_.fromInput(call_->text().toUpper());
    f.comment = text_.fromInput(comment_->text());
    f.logger = text_.fromInput(logger_->text());
    // Only the hour and minute reach the line, and the date picker is never read here.
    const QTime when = now_->isChecked() ? utcNow(engine_.clock()).time() : time_->time();
    f.hour = when.hour();
    f.minute = when.minute();
    return f;
}

// While simulating_ is set, a complete form still leaves Send disabled. The last call in
// sendSimulatedLine re-enables it.
void SpotSimulator::updateSendButton() {
    if (!SpotSimulatorLine::complete(fields()))
        send_->setEnabled(false);
    else if (!simulating_)
        send_->setEnabled(true);
}

// Send is disabled and simulating_ is set before hand() so that edits made during its nested waits
// cannot re-enable Send.
void SpotSimulator::sendSimulatedLine() {
    if (!SpotSimulatorLine::complete(fields()))
        return;
    send_->setEnabled(false);
    simulating_ = true;
    const int terminal = currentTerminal_();
    const std::string line = SpotSimulatorLine::build(fields());
    // The new row scrolls into view only when the connection's scrolling is not frozen.
    const bool follows = !engine_.parts().receiveState().connection(terminal).ScrollFrozen;
    SpotSimulation(engine_.parts(), [] { waitWithEvents(100); }).hand(terminal, line, follows);
    simulating_ = false;
    // After a send, the disabled pickers move to the current minute so they match the next send.
    if (now_->isChecked())
        setPickersToNow();
    updateSendButton();
}

void SpotSimulator::setPickersToNow() {
    const QDateTime now = utcNow(engine_.clock());
    date_->setDate(now.date());
    time_->setTime(QTime(now.time().hour(), now.time().minute()));
}

// On show, each picker takes the current UTC value if it still holds its marker value or if "now"
// is checked. Otherwise the operator's chosen date and time are kept.
void SpotSimulator::showEvent(QShowEvent* event) {
    const QDateTime now = utcNow(engine_.clock());
    if (date_->date() == QDate(2000, 1, 1) || now_->isChecked())
        date_->setDate(now.date());
    if (time_->time() == QTime(0, 0) || now_->isChecked())
        time_->setTime(QTime(now.time().hour(), now.time().minute()));
    QDialog::showEvent(event);
}

// In the frequency field, Backspace, keys with no text and non-printable keys pass through, so
// editing and shortcut keys still work. A printable character that frequencyCharAccepted refuses
// is swallowed. A character outside Latin-1 becomes 0 and is refused as well.
bool SpotSimulator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frequency_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (key->key() == Qt::Key_Backspace || typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        const char c = typed.at(0).toLatin1();
        return !SpotSimulatorLine::frequencyCharAccepted(c); // refused characters go nowhere
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace veluna
