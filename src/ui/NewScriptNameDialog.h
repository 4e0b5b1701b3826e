#pragma once

// The dialog that asks for the name of a new script (New and Copy in the script manager): one field and OK
// and Cancel. The field takes letters A-Z and a-z, digits, '-' and '_' only; any other character key is
// refused with a beep, and a paste that holds another character is refused as a whole. OK is enabled while
// the field holds a name. The dialog creates nothing itself: OK hands the name to the caller, and the dialog
// closes only when the caller took it.

#include <QDialog>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace veluna {

class ByteText;
class LanguageText;

class NewScriptNameDialog : public QDialog {
    Q_OBJECT
public:
    // True when the name was taken (the file was created); false keeps the dialog open.
    using NameTaker = std::function<bool(const std::string& name)>;

    NewScriptNameDialog(const LanguageText& texts, const ByteText& text, QWidget* parent = nullptr);

    // Empties the field and shows the dialog, modal to its window; OK hands the name to take.
    void askName(NameTaker take);
    // OK: the name to the taker; closes when it was taken.
    void confirm();
    void retranslate();
    // What a refused key sounds like (tests listen to it).
    void setRefusalBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    QLineEdit& nameField() { return *name_; }
    QPushButton& okButton() { return *ok_; }
    QPushButton& cancelButton() { return *cancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const LanguageText& texts_;
    const ByteText& text_;
    NameTaker take_;
    std::function<void()> beep_;
    QLineEdit* name_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace veluna
