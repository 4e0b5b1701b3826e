#pragma once

// The panel above the LoTW view: the operator types a callsign and sees at once whether the LoTW user
// list holds it (green) or not (red), beside the count of known callsigns.

#include <QString>
#include <QWidget>

class QColor;
class QLabel;
class QLineEdit;

namespace veluna {

class ByteText;
class LotwUserList;

class LotwCheckPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 15;
    // Shorter texts are not looked up: they stay red.
    static constexpr int kMinLookupLength = 3;

    LotwCheckPanel(const LotwUserList& users, const ByteText& text, QWidget* parent = nullptr);

    // The entry field; the main window gives it the focus and watches its keys.
    QLineEdit& field() { return *field_; }
    QLabel& checkLabel() { return *label_; }
    QLabel& countLabel() { return *count_; }

    // The caption before the field (the language file's text; "LoTW users check:" until it is set).
    void setLabelText(const QString& text);
    // The count label, already formatted by the owner.
    void setCountText(const QString& text);
    // Background and text colour of the panel and its labels.
    void setColors(const QColor& background, const QColor& text);
    // Fonts of the labels and the field for the Japanese or the western language.
    void applyFonts(bool japanese);

    // Looks the field's text up again (after the list was reloaded) and colours it.
    void recheck();
    // Whether the field's text is shown as a LoTW user.
    bool showsUser() const { return user_; }

private:
    void sizeField();

    const LotwUserList& users_;
    const ByteText& text_;
    QLabel* label_;
    QLineEdit* field_;
    QLabel* count_;
    bool user_ = false;
};

} // namespace veluna
