#pragma once

// The country information window: an entity chosen by prefix (typed, taken from the last spot of the view
// shown, or from a callsign clicked in a spot grid), with its main prefix, zones, local time, position,
// distance and bearings from the station, the sun times there and at the station, and a day/night chart
// whose marker follows the UTC time. A prefix that is not found is said in an error box and the entity
// shown stays.

#include "PipelineState.h"

#include <QWidget>
#include <map>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace veluna {

class ByteText;
class DayNightChart;
class Engine;
class UserNotifier;

class CountryWindow : public QWidget {
    Q_OBJECT
public:
    CountryWindow(Engine& engine, const ByteText& text, UserNotifier& notifier, QWidget* parent = nullptr);

    // Shows the window on the entity of the last spot of the view shown (the last values without one).
    void openOnLastSpot(const SpotContext& context);
    // Shows the window on the entity of a callsign clicked in a spot grid (resolved without rejecting
    // suffixes); a callsign of no entity only shows the window.
    void openForCallsign(const std::string& callsign);
    // Searches the entity of prefix and shows it; false (with the error box) when none is found.
    bool search(const std::string& prefix);
    void retranslate();

    QLineEdit& prefixField() { return *prefix_; }
    QPushButton& searchButton() { return *searchButton_; }
    DayNightChart& chart() { return *chart_; }
    // The label of a name: "name", "mainPrefix", "wazZone", "ituZone", "continent", "localTime", "latitude",
    // "longitude", "distance", "azimuth", "dxSun", "ownSun", "found" (how a callsign came to the entity).
    QLabel& label(const char* name) const;

private:
    void present();
    // Shows the entity the resolver just found for a callsign, with the zones and position of the entry
    // that decided (a whole callsign's own), and how it was found.
    void showResolved(const std::string& entity);
    void showTime();
    double hoursUtcNow() const;

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    std::map<std::string, QLabel*> labels_;
    QLabel* prefixLabel_;
    QLineEdit* prefix_;
    QPushButton* searchButton_;
    QGroupBox* sunGroup_;
    DayNightChart* chart_;
    QTimer* clock_;
    std::string found_; // how the entity shown was found; empty for a prefix typed or searched
};

} // namespace veluna
