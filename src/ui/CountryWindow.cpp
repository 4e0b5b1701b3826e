/*
 * Shows one DXCC entity's details, the path and sun times from the operator's position, and a
 * day/night chart. The entity comes from a typed prefix, a spot or a callsign. Resolver results
 * and prefix searches both work on the resolver's current country record, and present formats
 * every label from that record, the settings and the locale. The labels are found by name in a map
 * filled from kLabelNames. Once the window is opened, a 30-second timer moves the chart's time
 * mark.
 */
#include "CountryWindow.h"

#include "ByteText.h"
#include "CountryInformation.h"
#include "CountryInformationText.h"
#include "DayNightChart.h"
#include "Engine.h"
#include "EngineParts.h"
#include "LanguageText.h"
#include "PathAndSun.h"
#include "PrefixResolver.h"
#include "TextUtil.h"
#include "UpperCaseTyping.h"
#include "UserNotifier.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace veluna {

namespace {

// These are indexes into the language texts for the title, the prefix caption, the search button
// and the sun group.
constexpr int kLineTitle = 116;
constexpr int kLinePrefix = 117;
constexpr int kLineSearch = 75;
constexpr int kLineSunGroup = 124;

// Each name is both a label's object name and its key in labels_. The layout and present look the
// labels up by these strings.
constexpr const char* kLabelNames[] = {"name",      "mainPrefix", "wazZone",   "ituZone",  "continent",
                                       "localTime", "latitude",   "longitude", "distance", "azimuth",
                                       "dxSun",     "ownSun",     "found"};

// The separator between hours and minutes in the locale's short time format ("HH:mm", "H.mm" ...).
QString localeTimeSeparator() {
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    // The scan runs from the first h or H to the first non-letter: "HH:mm" gives ':' and "H.mm"
    // gives '.'. A quote, which starts literal text in Qt formats, or a format with no hour falls
    // back to ':'.
    const qsizetype hour = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    if (hour >= 0)
        for (qsizetype i = hour; i < format.size(); ++i)
            if (!format[i].isLetter())
                return format[i] == QLatin1Char('\'') ? QStringLiteral(":") : QString(format[i]);
    return QStringLiteral(":");
}

} // namespace

CountryWindow::CountryWindow(Engine& engine, const ByteText& text, UserNotifier& notifier, QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(engine), text_(text), notifier_(notifier) {
    setObjectName(QStringLiteral("CountryWindow"));
    prefixLabel_ = new QLabel(this);
    prefix_ = new QLineEdit(this);
    prefix_->setObjectName(QStringLiteral("prefixField"));
    // Four characters fit the field's width, which is five W's plus 12 pixels. showResolved keeps
    // to the same limit.
    prefix_->setMaxLength(4);
    prefix_->setFixedWidth(prefix_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
    upperCaseWhileTyping(*prefix_);
    searchButton_ = new QPushButton(this);
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    searchButton_->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(prefixLabel_);
    top->addWidget(prefix_);
    top->addWidget(searchButton_);
    top->addStretch(1);

    for (const char* name : kLabelNames) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        labels_[name] = l;
    }
    QLabel& name = label("name");
    name.setAlignment(Qt::AlignCenter);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(15);
    courier.setBold(true);
    name.setFont(courier);

    auto* values = new QGridLayout;
    values->setHorizontalSpacing(24);
    values->addWidget(&label("mainPrefix"), 0, 0);
    values->addWidget(&label("wazZone"), 0, 1);
    values->addWidget(&label("ituZone"), 0, 2);
    values->addWidget(&label("localTime"), 1, 0);
    values->addWidget(&label("continent"), 1, 1);
    values->addWidget(&label("latitude"), 2, 0);
    values->addWidget(&label("longitude"), 2, 1, 1, 2);
    values->addWidget(&label("distance"), 3, 0);
    values->addWidget(&label("azimuth"), 3, 1, 1, 2);
    values->addWidget(&label("found"), 4, 0, 1, 3);
    label("found").setWordWrap(true);
    values->setColumnStretch(2, 1);

    sunGroup_ = new QGroupBox(this);
    auto* sun = new QGridLayout(sunGroup_);
    sun->addWidget(new QLabel(QStringLiteral("DX"), sunGroup_), 0, 0);
    sun->addWidget(&label("dxSun"), 0, 1);
    sun->addWidget(new QLabel(QStringLiteral("Local"), sunGroup_), 1, 0);
    sun->addWidget(&label("ownSun"), 1, 1);
    sun->setColumnStretch(1, 1);

    chart_ = new DayNightChart(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(&name);
    layout->addLayout(values);
    layout->addWidget(sunGroup_);
    layout->addWidget(chart_);
    retranslate();

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("chartClock"));
    clock_->setInterval(30000);
    connect(clock_, &QTimer::timeout, this, &CountryWindow::showTime);
    // The typed prefix is trimmed, and an empty one is ignored without an error box.
    connect(searchButton_, &QPushButton::clicked, this, [this] {
        const std::string typed = text_.fromInput(prefix_->text().trimmed());
        if (!typed.empty())
            search(typed);
    });
    connect(prefix_, &QLineEdit::returnPressed, searchButton_, &QPushButton::click);
    // The window starts on whatever record the resolver currently holds as its country.
    present();
}

QLabel& CountryWindow::label(const char* name) const {
    // at throws std::out_of_range for a name that is not in kLabelNames.
    return *labels_.at(name);
}

void CountryWindow::retranslate() {
    const LanguageText& texts = engine_.texts();
    setWindowTitle(text_.toDisplay(texts[kLineTitle]));
    prefixLabel_->setText(text_.toDisplay(texts[kLinePrefix]));
    searchButton_->setText(text_.toDisplay(texts[kLineSearch]));
    sunGroup_->setTitle(text_.toDisplay(texts[kLineSunGroup]));
    present();
}

double CountryWindow::hoursUtcNow() const {
    const double now = engine_.clock().NowUTC();
    // The fraction of the day in NowUTC, times 24. For example, a fraction of 0.75 gives 18.0
    // hours.
    return (now - std::floor(now)) * 24.0;
}

void CountryWindow::showTime() {
    chart_->setNow(hoursUtcNow());
}

void CountryWindow::openOnLastSpot(const SpotContext& context) {
    // A spot with no prefix, or with kNoEntity, leaves the contents as they were and only opens
    // the window.
    if (!context.prefix.empty() && context.prefix != PrefixResolver::kNoEntity) {
        // The spot's callsign again, as the spot resolved it: the entity with its entry's own zones.
        PrefixResolver& resolver = engine_.parts().resolver();
        // With no callsign, entity is empty and cannot equal the non-empty prefix, so the prefix
        // search runs instead.
        const std::string entity = context.call.empty()
                                       ? std::string()
                                       : resolver.resolveEntityRejectingSuffixes(context.call, true);
        // The resolver's record is used only when the call still resolves to the spot's entity and
        // the resolver holds a record. Otherwise the matched prefix goes into the field and the
        // entity is searched by prefix.
        if (entity == context.prefix && resolver.entity()) {
            showResolved(entity);
        } else {
            prefix_->setText(text_.toDisplay(context.matchedPrefix));
            search(context.prefix);
        }
    }
    showTime();
    show();
    raise();
    activateWindow();
    clock_->start();
}

void CountryWindow::openForCallsign(const std::string& callsign) {
    // The window is shown before resolving, so a callsign that resolves to kNoEntity leaves it
    // open on its previous contents.
    show();
    raise();
    activateWindow();
    clock_->start();
    showTime();
    PrefixResolver& resolver = engine_.parts().resolver();
    const std::string entity = resolver.resolveEntityRejectingSuffixes(callsign, false);
    if (entity == PrefixResolver::kNoEntity)
        return;
    if (resolver.entity()) {
        showResolved(entity);
        return;
    }
    // If the resolver named an entity but holds no record for it, that entity is searched as a
    // prefix.
    prefix_->setText(text_.toDisplay(entity));
    search(entity);
}

void CountryWindow::showResolved(const std::string& entity) {
    PrefixResolver& resolver = engine_.parts().resolver();
    const std::string& matched = resolver.matchedPrefix();
    // The field shows the matched prefix only when it came from a prefix match of at most 4
    // characters. For example, "EA8" is shown as is, while a longer match shows the trimmed
    // entity.
    const bool shortPrefix = resolver.source() == ResolutionSource::Prefix && matched.size() <= 4;
    prefix_->setText(text_.toDisplay(shortPrefix ? matched : trimRight(entity)));
    // The record is copied into the resolver's current country, which present then reads.
    resolver.currentCountry() = *resolver.entity();
    found_ = resolver.howFound();
    present();
}

bool CountryWindow::search(const std::string& prefix) {
    EngineParts& parts = engine_.parts();
    CountryInformation information(parts.countryTable(), parts.resolver().currentCountry());
    // On failure an error box appears and false is returned. present is not called, so the labels
    // stay as they were.
    if (!information.FindCountryByPrefix(prefix)) {
        notifier_.show(BoxKind::Error, engine_.texts()[CountryInformation::kLinePrefixNotFound]);
        return false;
    }
    // The "found" text describes a resolver result only, so a plain prefix search clears it.
    found_.clear();
    present();
    return true;
}

void CountryWindow::present() {
    const TSettings& s = engine_.settings();
    const TCountryRec& entity = engine_.parts().resolver().currentCountry();
    const double now = engine_.clock().NowUTC();
    CountryInformationFormat format;
    // The separators come from the system locale, converted to the byte text the formatter works
    // in.
    format.thousandsSeparator = text_.fromInput(QLocale().groupSeparator());
    format.timeSeparator = text_.fromInput(localeTimeSeparator());
    // Japanese formatting is chosen only when the language setting is exactly "JPN".
    format.japanese = s.Language == "JPN";
    const TPathAndSun computed =
        ComputePathAndSun(s.MyLat, s.MyLong, entity, utcMomentOf(now), engine_.texts(), format.timeSeparator);
    const CountryInformationLabels l = countryInformationLabels(entity, computed, engine_.texts(), format);
    // Each label name is paired with its formatted text. "found" takes found_ rather than a
    // formatter field.
    const std::pair<const char*, const std::string*> texts[] = {
        {"name", &l.name},         {"mainPrefix", &l.mainPrefix}, {"wazZone", &l.wazZone},
        {"ituZone", &l.ituZone},   {"continent", &l.continent},   {"localTime", &l.localTime},
        {"latitude", &l.latitude}, {"longitude", &l.longitude},   {"distance", &l.distance},
        {"azimuth", &l.azimuth},   {"dxSun", &l.dxSun},           {"ownSun", &l.ownSun},
        {"found", &found_}};
    for (const auto& [name, value] : texts)
        label(name).setText(text_.toDisplay(*value));
    // The chart gets the bars for the DX entity and for the operator's own position, both from the
    // same computation, and its time mark is set to now.
    chart_->setRows(dayNightBars(computed.DxSun), dayNightBars(computed.OwnSun));
    chart_->setNow(hoursUtcNow());
}

} // namespace veluna
