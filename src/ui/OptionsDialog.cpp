/*
 * Runs the non-modal options dialog: a list of page captions beside a stack of eighteen pages that
 * share one context of settings, texts and callbacks. fillOptionControls fills the pages from the
 * settings, each hidden-to-shown change calls beginShowing, and on OK the pages write into one
 * OptionsForm, which the confirmation object checks before optionsConfirmed reports the outcome.
 * Serial ports are scanned on a worker thread watched by a QFutureWatcher. Each close refills the
 * pages, so input that was not confirmed is dropped.
 */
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
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace veluna {

namespace {

// A page id is both its index in pages_ and its row in the list and the stack.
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
    // The pages reach the engine through these callbacks: a beep for refused keys, a spelling test
    // when a sound device exists, and a check of each new port choice.
    context_.refusalBeep = [] { QApplication::beep(); };
    context_.testSpelling = [this](const SpellingChoice& choice) {
        // devices() may give null, in which case the spelling test does nothing.
        if (StationDevices* devices = engine_.devices())
            devices->sound().TestSpelling(choice, engine_.settings().MyCall);
    };
    context_.portChosen = [this](PortChoice choice) { checkPorts(choice); };

    pageList_ = new QListWidget(this);
    pageList_->setObjectName(QStringLiteral("pageList"));
    pageList_->setSelectionMode(QAbstractItemView::SingleSelection);
    pageList_->setSpacing(1);
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("pages"));
    // Each add appends a list row and a stack page, so the calls must come in id order for row i
    // to be page i.
    auto add = [this](OptionsPageId id, OptionsPage* page) {
        pages_[at(id)] = page;
        stack_->addWidget(page);
        pageList_->addItem(QString());
    };
    add(OptionsPageId::General, new GeneralPage(context_, stack_));
    add(OptionsPageId::Local, new LocalPage(context_, stack_));
    add(OptionsPageId::Dxcc, new DxccPage(context_, stack_));
    add(OptionsPageId::Lotw, new LotwPage(context_, stack_));
    add(OptionsPageId::Iota, new IotaPage(context_, stack_));
    add(OptionsPageId::Spots, new SpotsPage(context_, stack_));
    add(OptionsPageId::Filters, new FiltersPage(context_, stack_));
    add(OptionsPageId::Extras, new ExtrasPage(context_, stack_));
    add(OptionsPageId::Chat, new ChatPage(context_, stack_));
    add(OptionsPageId::Sound, new SoundPage(context_, stack_));
    add(OptionsPageId::Spelling, new SpellingPage(context_, stack_));
    add(OptionsPageId::Terminals, new TerminalsPage(context_, stack_));
    add(OptionsPageId::Scripts, new ScriptsPage(context_, stack_));
    add(OptionsPageId::Tnc, new TncPage(context_, stack_));
    add(OptionsPageId::Commands, new CommandsPage(context_, stack_));
    add(OptionsPageId::Colors, new ColorsPage(context_, stack_));
    add(OptionsPageId::Fonts, new FontsPage(context_, stack_));
    add(OptionsPageId::Cat, new CatPage(context_, stack_));
    // The Spelling page follows the Sound page's active state through a direct connection, without
    // the dialog in between.
    connect(static_cast<SoundPage*>(pages_[at(OptionsPageId::Sound)]), &SoundPage::soundActiveChanged,
            static_cast<SpellingPage*>(pages_[at(OptionsPageId::Spelling)]), &SpellingPage::setSoundActive);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancel_->setObjectName(QStringLiteral("cancel"));
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::confirmOptions);
    // serialPortsScanned runs on the GUI thread when the worker's scan has finished.
    connect(&portScan_, &QFutureWatcher<std::vector<std::string>>::finished, this,
            &OptionsDialog::serialPortsScanned);
    // Cancel goes through close, so closeEvent refills the pages and the typed values are dropped.
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    connect(pageList_, &QListWidget::currentRowChanged, stack_, &QStackedWidget::setCurrentIndex);

    auto* pagesRow = new QHBoxLayout;
    pagesRow->addWidget(pageList_);
    pagesRow->addWidget(stack_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pagesRow, 1);
    layout->addWidget(buttons);
    retranslate();
    setCurrentPage(OptionsPageId::General);
}

OptionsDialog::~OptionsDialog() {
    // Waits for a running scan, so the watcher is not destroyed while the worker is still busy.
    portScan_.waitForFinished();
}

void OptionsDialog::fillOptionControls() {
    // Port choices come from machinePorts_, the result of the last finished scan, which is empty
    // until one has finished.
    context_.serialPorts = SerialDeviceMap(engine_.store()).choices(machinePorts_);
    for (OptionsPage* p : pages_)
        p->fill();
    // A fresh scan starts after each fill; its result reaches the pages later through
    // serialPortsScanned.
    scanSerialPorts();
}

void OptionsDialog::scanSerialPorts() {
    // A scan already running is not started again; its result serves this call as well.
    if (!portScan_.isRunning())
        portScan_.setFuture(QtConcurrent::run(&SerialDeviceMap::machinePorts));
}

void OptionsDialog::serialPortsScanned() {
    const std::vector<std::string> found = portScan_.result();
    // A result equal to the last one changes nothing.
    if (found == machinePorts_)
        return;
    machinePorts_ = found;
    // While the dialog is visible the new list is only remembered, so pages being edited are not
    // refilled; the fill on the next close uses it.
    if (isVisible())
        return;
    context_.serialPorts = SerialDeviceMap(engine_.store()).choices(machinePorts_);
    page(OptionsPageId::Terminals).fill();
    page(OptionsPageId::Cat).fill();
}

void OptionsDialog::showOptions(QWidget& main, OptionsPageId page) {
    // beginShowing runs only when the dialog goes from hidden to shown, not when it is raised
    // again for another page.
    if (!isVisible()) {
        for (OptionsPage* p : pages_)
            p->beginShowing();
    }
    setCurrentPage(page);
    // Size and position are set only when the dialog was hidden, so an open dialog stays where the
    // operator put it.
    if (!isVisible()) {
        adjustSize();
        placeOverMainWindow(*this, main);
    }
    show();
    raise();
    activateWindow();
    pageList_->setFocus();
}

OptionsPageId OptionsDialog::currentPage() const {
    // The stack's index is -1 while no page is current; that reads as id 0.
    return static_cast<OptionsPageId>(std::max(0, stack_->currentIndex()));
}

void OptionsDialog::setCurrentPage(OptionsPageId id) {
    pageList_->setCurrentRow(static_cast<int>(id));
}

void OptionsDialog::confirmOptions() {
    OptionsForm form;
    // The form starts from the current settings, then each page writes its own values into it.
    form.values = engine_.settings();
    for (const OptionsPage* p : pages_)
        p->take(form);
    const OptionsOutcome outcome = confirmation_.confirm(form);
    // A blocked close is remembered, so closeEvent refuses until a later confirm clears it.
    closeBlocked_ = outcome.closeBlocked;
    if (outcome.showPage)
        setCurrentPage(*outcome.showPage);
    // The Extras page selects the link row the outcome names, so the operator lands on the cell to
    // correct.
    if (outcome.closeBlocked && outcome.linkRow >= 0)
        static_cast<ExtrasPage&>(page(OptionsPageId::Extras)).selectLinkCell(outcome.linkRow);
    emit optionsConfirmed(outcome);
    // The dialog closes only when the close is neither blocked nor fatal; on a fatal outcome it
    // stays open after the signal.
    if (!closeBlocked_ && !outcome.fatal)
        close();
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    if (closeBlocked_) {
        // The operator corrects the link and confirms again; nothing else typed survives.
        event->ignore();
        return;
    }
    // Refilling on close drops whatever was typed but not confirmed, so the next showing starts
    // from the settings.
    fillOptionControls();
    event->accept();
}

void OptionsDialog::reject() {
    // Escape calls reject, which goes through close as well, so the blocked-close rule and the
    // refill both apply.
    close();
}

void OptionsDialog::retranslate() {
    setWindowTitle(context_.lang(175));
    const QString scripts = context_.lang(17);
    // The Scripts caption is cut before any "(&" part: "Scripts (&S)" is listed as "Scripts ".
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
    int widest = 0;
    for (int i = 0; i < kOptionsPages; ++i) {
        // A menu caption's "&" marks its key letter; a list shows it as it stands.
        QString caption = captions[i];
        // "&&" is parked as \x01 while single '&' marks are removed, then restored as one '&':
        // "Sa&ve && Exit" is listed as "Save & Exit".
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
        pageList_->item(i)->setText(caption);
        widest = std::max(widest, pageList_->fontMetrics().horizontalAdvance(caption));
    }
    // The list is as wide as its longest caption, so that none is cut.
    pageList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is the widest caption plus both frames plus 24 pixels: a 120-pixel caption with
    // 1-pixel frames gives 146.
    pageList_->setFixedWidth(widest + 2 * pageList_->frameWidth() + 24);
    cancel_->setText(context_.lang(35));
    for (OptionsPage* p : pages_)
        p->retranslate();
}

void OptionsDialog::checkPorts(PortChoice choice) {
    OptionsForm form;
    form.values = engine_.settings();
    // Only the Terminals and Cat pages are read over the current settings, so the check sees the
    // ports as chosen in the dialog, before they are confirmed.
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
    // A conflict only brings a warning; the choice stays as it was made.
    if (warning)
        notifier_.show(BoxKind::Warning, *warning);
}

} // namespace veluna
