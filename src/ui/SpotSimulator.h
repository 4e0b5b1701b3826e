#pragma once

// The spot simulator: the operator types a spot and it is processed as if the node of the current
// terminal's connection had sent it, without being archived. Stays on top, not modal.

#include "ByteText.h"
#include "Engine.h"
#include "SpotSimulatorLine.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QFormLayout;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace veluna {

class SpotSimulator : public QDialog {
    Q_OBJECT
public:
    SpotSimulator(Engine& engine, const ByteText& text, std::function<int()> currentTerminal,
                  QWidget* parent = nullptr);

    QLineEdit& frequencyField() { return *frequency_; }
    QLineEdit& callField() { return *call_; }
    QLineEdit& commentField() { return *comment_; }
    QLineEdit& loggerField() { return *logger_; }
    QCheckBox& useCurrentTime() { return *now_; }
    QTimeEdit& timeField() { return *time_; }
    QPushButton& sendButton() { return *send_; }

    SimulatedSpotFields fields() const;
    // Every caption from the language texts.
    void retranslate();
    void updateSendButton();
    void sendSimulatedLine();

signals:
    void closedByOperator();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPickersToNow();

    Engine& engine_;
    const ByteText& text_;
    std::function<int()> currentTerminal_;
    QLineEdit* frequency_;
    QLineEdit* call_;
    QLineEdit* comment_;
    QLineEdit* logger_;
    QDateEdit* date_;
    QTimeEdit* time_;
    QCheckBox* now_;
    QPushButton* send_;
    QPushButton* close_;
    QFormLayout* form_;
    bool simulating_ = false;
};

} // namespace veluna
