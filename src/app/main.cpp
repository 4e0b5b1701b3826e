/*
 * Entry point. Help is answered first, then the command line is parsed. A default run without a
 * display becomes a headless one. Then the Qt application object that suits the run is made, the
 * keychain vault is connected for the settings store, and control passes to the window runner or
 * the command-line runner. main turns any exception that reaches it into a message and a failure
 * status.
 */
#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "GuardedApplication.h"
#include "KeychainVault.h"
#include "SettingsStore.h"
#include "WindowRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

int runVeluna(int argc, char** argv) {
    // Drops the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args) {
        // Checked before parsing, so help works even when the other arguments would not parse.
        if (a == "--help" || a == "-h") {
            std::cout << veluna::usageText();
            return veluna::kExitOk;
        }
    }
    const auto parsed = veluna::parseCommandLine(args);
    if (!parsed.line) {
        std::cerr << "veluna: " << parsed.error << std::endl;
        return veluna::kExitUsage;
    }
    // A copy, so that the mode can be changed below.
    auto line = *parsed.line;
    // The window needs a display; without one the run goes on headless.
    const bool window = line.mode == veluna::RunMode::Default && veluna::displayAvailable();
    if (line.mode == veluna::RunMode::Default && !window) {
        std::cerr << "veluna: no display, running headless (as with --headless)" << std::endl;
        line.mode = veluna::RunMode::Headless;
    }
    // A QApplication is made only for the window; every other run gets a QCoreApplication, which
    // needs no display. Both report to std::cerr.
    std::unique_ptr<QCoreApplication> app;
    if (window)
        app = std::make_unique<veluna::GuardedApplication<QApplication>>(argc, argv, std::cerr);
    else
        app = std::make_unique<veluna::GuardedApplication<QCoreApplication>>(argc, argv, std::cerr);
    std::unique_ptr<veluna::KeychainVault> vault;
    // A version run needs no vault and passes null. The store path is made absolute and
    // normalised, so different spellings of one store connect to the same vault entry.
    if (line.mode != veluna::RunMode::Version) {
        const auto store = line.storeFile.empty() ? veluna::SettingsStore::defaultPath() : line.storeFile;
        vault = veluna::KeychainVault::connect(std::filesystem::absolute(store).lexically_normal().string());
    }
    if (window)
        return veluna::runWindow(line, vault.get(), std::cerr);
    return veluna::runCommandLine(line, std::cout, std::cerr, vault.get());
}

} // namespace

int main(int argc, char** argv) {
    // The last line of defence: an error that escaped every part of the run ends it with a message and a
    // failure status, not with an abort.
    try {
        return runVeluna(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "veluna: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "veluna: unknown error" << std::endl;
    }
    return veluna::kExitFailed;
}
