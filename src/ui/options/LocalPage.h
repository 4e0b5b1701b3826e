#pragma once

// The Local page of the options dialog: the own callsign and the station position, typed as latitude and
// longitude or as a QTH locator. The two forms follow each other: leaving a coordinate field (or choosing a
// hemisphere) recomputes the locator, and a complete locator sets the coordinates to the centre of its
// square. The keys of the locator field obey LocatorKeyRules.

#include "OptionsPage.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace veluna {

struct StationPositionText;

class LocalPage : public OptionsPage {
    Q_OBJECT
public:
    LocalPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyEnabling();
    void chooseCoordinates();
    void chooseLocator();
    bool coordinateKeyPressed(QLineEdit& field, int maxLength, const QKeyEvent& key);
    bool locatorKeyPressed(const QKeyEvent& key);
    void updateLocatorFromFields();
    void updateFieldsFromLocator();
    // The coordinate fields and hemispheres showing position.
    void showPosition(const StationPositionText& position);
    // The text of a coordinate field with "." as its decimal separator, and back.
    std::string typedCoordinate(const QLineEdit& field) const;
    QString shownCoordinate(const std::string& text) const;

    // The platform's decimal separator, the only one the coordinate fields take.
    const QString decimalSeparator_;
    QLabel* callsignLabel_ = nullptr;
    QLineEdit* callsign_ = nullptr;
    QGroupBox* locationGroup_ = nullptr;
    QRadioButton* byCoordinates_ = nullptr;
    QRadioButton* byLocator_ = nullptr;
    QLabel* latitudeLabel_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QRadioButton* north_ = nullptr;
    QRadioButton* south_ = nullptr;
    QLabel* longitudeLabel_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QRadioButton* east_ = nullptr;
    QRadioButton* west_ = nullptr;
    QLineEdit* locator_ = nullptr;
};

} // namespace veluna
