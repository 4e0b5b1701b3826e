#include "OptionsDialog.h"

#include "Engine.h"
#include "PortUseCheck.h"
#include "SerialDeviceMap.h"
#include "StationDevices.h"
#include "UserNotifier.h"
#include "WindowPlacement.h"
#include "options/CatPage.h"
#include "options/ChatPage.h"
#include "options/ColorsPage.h"
#include "options/CommandsPage.h"
#include "options/DxccPage.h"
#include "options/ExtrasPage.h"
#include "options/FiltersPage.h"
#include "options/FontsPage.h"
#include "options/GeneralPage.h"
#include "options/IotaPage.h"
#include "options/LocalPage.h"
#include "options/LotwPage.h"
#include "options/ScriptsPage.h"
#include "options/SoundPage.h"
#include "options/SpellingPage.h"
#include "options/SpotsPage.h"
#include "options/TerminalsPage.h"
#include "options/TncPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace veluna {

namespace {

std::size_t at(OptionsPageId id) {
    return static_cast<std::size_t>(id);
}

} // namespace

OptionsDialog::OptionsDialog(Engine& engine, const ByteText& text, UserNotifier& notifier, QWidget* parent)
    : QDialog(parent), engine_(engine),
      notifier_(notifier), context_{engine.settings(), engine.texts(), text, engine.dataFolder(), {}},
      confirmation_(engine) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setModal(false);
    context_.refusalBeep = [] { QApplication::beep(); };
    context_.testSpelling = [this](const SpellingChoice& choice) {
        if (StationDevices* devices = engine_.devices())
            devices->sound().TestSpelling(choice, engine_.settings().MyCall);
    };
    context_.portChosen = [this](PortChoice choice) { checkPorts(choice); };

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("pages"));
    tabs_->setUsesScrollButtons(true);
    auto add = [this](OptionsPageId id, OptionsPage* page) {
        pages_[at(id)] = page;
        tabs_->addTab(page, QString());
    };
    add(OptionsPageId::General, new GeneralPage(context_, tabs_));
    add(OptionsPageId::Local, new LocalPage(context_, tabs_));
    add(OptionsPageId::Dxcc, new DxccPage(context_, tabs_));
    add(OptionsPageId::Lotw, new LotwPage(context_, tabs_));
    add(OptionsPageId::Iota, new IotaPage(context_, tabs_));
    add(OptionsPageId::Spots, new SpotsPage(context_, tabs_));
    add(OptionsPageId::Filters, new FiltersPage(context_, tabs_));
    add(OptionsPageId::Extras, new ExtrasPage(context_, tabs_));
    add(OptionsPageId::Chat, new ChatPage(context_, tabs_));
    add(OptionsPageId::Sound, new SoundPage(context_, tabs_));
    add(OptionsPageId::Spelling, new SpellingPage(context_, tabs_));
    add(OptionsPageId::Terminals, new TerminalsPage(context_, tabs_));
    add(OptionsPageId::Scripts, new ScriptsPage(context_, tabs_));
    add(OptionsPageId::Tnc, new TncPage(context_, tabs_));
    add(OptionsPageId::Commands, new CommandsPage(context_, tabs_));
    add(OptionsPageId::Colors, new ColorsPage(context_, tabs_));
    add(OptionsPageId::Fonts, new FontsPage(context_, tabs_));
    add(OptionsPageId::Cat, new CatPage(context_, tabs_));
    connect(static_cast<SoundPage*>(pages_[at(OptionsPageId::Sound)]), &SoundPage::soundActiveChanged,
            static_cast<SpellingPage*>(pages_[at(OptionsPageId::Spelling)]), &SpellingPage::setSoundActive);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancel_->setObjectName(QStringLiteral("cancel"));
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::confirmOptions);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buttons);
    retranslate();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::fillOptionControls() {
    context_.serialPorts = SerialDeviceMap(engine_.store()).choices();
    for (OptionsPage* p : pages_)
        p->fill();
}

void OptionsDialog::showOptions(QWidget& main, OptionsPageId page) {
    if (!isVisible()) {
        for (OptionsPage* p : pages_)
            p->beginShowing();
    }
    tabs_->setCurrentWidget(pages_[at(page)]);
    adjustSize();
    placeOverMainWindow(*this, main);
    show();
    raise();
    activateWindow();
    tabs_->tabBar()->setFocus();
}

void OptionsDialog::confirmOptions() {
    OptionsForm form;
    form.values = engine_.settings();
    for (const OptionsPage* p : pages_)
        p->take(form);
    const OptionsOutcome outcome = confirmation_.confirm(form);
    closeBlocked_ = outcome.closeBlocked;
    if (outcome.showPage)
        tabs_->setCurrentWidget(pages_[at(*outcome.showPage)]);
    if (outcome.closeBlocked && outcome.linkRow >= 0)
        static_cast<ExtrasPage&>(page(OptionsPageId::Extras)).selectLinkCell(outcome.linkRow);
    emit optionsConfirmed(outcome);
    if (!closeBlocked_ && !outcome.fatal)
        close();
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    if (closeBlocked_) {
        // The operator corrects the link and confirms again; nothing else typed survives.
        event->ignore();
        return;
    }
    fillOptionControls();
    event->accept();
}

void OptionsDialog::reject() {
    close();
}

void OptionsDialog::retranslate() {
    setWindowTitle(context_.lang(175));
    const QString scripts = context_.lang(17);
    const qsizetype amp = scripts.indexOf(QStringLiteral("(&"));
    const QString captions[kOptionsPages] = {
        context_.lang(180),
        context_.lang(178),
        QStringLiteral("DXCC"),
        QStringLiteral("LoTW"),
        QStringLiteral("IOTA"),
        context_.lang(187),
        context_.lang(183),
        context_.lang(184),
        context_.lang(185),
        context_.lang(177),
        context_.lang(186),
        context_.lang(176),
        amp >= 0 ? scripts.left(amp) : scripts,
        QStringLiteral("TNC"),
        context_.lang(179),
        context_.lang(181),
        context_.lang(182),
        QStringLiteral("CAT"),
    };
    for (int i = 0; i < kOptionsPages; ++i)
        tabs_->setTabText(i, captions[i]);
    cancel_->setText(context_.lang(35));
    for (OptionsPage* p : pages_)
        p->retranslate();
}

void OptionsDialog::checkPorts(PortChoice choice) {
    OptionsForm form;
    form.values = engine_.settings();
    page(OptionsPageId::Terminals).take(form);
    page(OptionsPageId::Cat).take(form);
    std::optional<std::string> warning;
    switch (choice) {
    case PortChoice::TerminalPort:
        warning = tncPortConflict(form.values);
        break;
    case PortChoice::Radio1:
        warning = radioPortConflict(form.values, 0);
        break;
    case PortChoice::Radio2:
        warning = radioPortConflict(form.values, 1);
        break;
    }
    if (warning)
        notifier_.show(BoxKind::Warning, *warning);
}

} // namespace veluna
