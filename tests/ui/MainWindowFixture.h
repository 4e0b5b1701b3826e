#pragma once

// The main window of a run, started on a temporary data folder, for the widget tests.

#include "Connections.h"
#include "MainWindow.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace veluna::testing {

// A cluster node on the loopback interface that takes one connection and keeps what it receives.
class LoopbackNode {
public:
    LoopbackNode() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            peer_ = server_.nextPendingConnection();
            QObject::connect(peer_, &QTcpSocket::readyRead, [this] { received += peer_->readAll(); });
        });
    }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    bool connected() const { return peer_ != nullptr; }
    void send(const QByteArray& bytes) { peer_->write(bytes); }
    QByteArray received;

private:
    QTcpServer server_;
    QTcpSocket* peer_ = nullptr;
};

// A started main window over a data folder with the shipped files and a small LoTW list, and a fresh store.
class MainWindowFixture : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        for (const char* name : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"})
            std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / name, dir / name);
        writeBytes(dir / "LOTW1.TXT", "DL1ABC\r\nK1ABC\r\nW1AW\r\n");
        EngineOptions o;
        o.dataFolder = dir.path();
        o.storeFile = dir / "settings.sqlite";
        prepare(o);
        window = std::make_unique<MainWindow>(o);
        ASSERT_FALSE(window->startUp().has_value());
        window->setConfirmExit(false);
        window->resize(700, 500);
        window->show();
    }
    // Before the window is made: the options of its engine, the store.
    virtual void prepare(EngineOptions&) {}
    void TearDown() override {
        if (window)
            window->close();
    }
    void key(QWidget& target, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&target, static_cast<Qt::Key>(k), mods);
    }
    QWidget& focusTarget() {
        QWidget* f = QApplication::focusWidget();
        return f ? *f : static_cast<QWidget&>(*window);
    }
    // Connects terminal n to node the way an operator does: Esc, "C host:port", Enter.
    void connectTerminal(int n, LoopbackNode& node) {
        window->showTerminal(n);
        QLineEdit& in = window->inputLine(n);
        key(in, Qt::Key_Escape);
        QTest::keyClicks(&in, "C " + node.address());
        key(in, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return node.connected() && window->engine().connections().telnet().state(n).Connected; }));
    }
    void fill(ViewId id, int rows) {
        LineView& view = window->engine().parts().view(id);
        for (int i = 0; i < rows; ++i)
            view.WriteRow("row " + std::to_string(i));
        window->grid(id).lineModel().publish();
    }
};

} // namespace veluna::testing
