#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "KeychainVault.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args) {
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
    const auto& line = *parsed.line;
    std::unique_ptr<veluna::KeychainVault> vault;
    if (line.mode != veluna::RunMode::Version) {
        const auto store = line.storeFile.empty() ? veluna::SettingsStore::defaultPath() : line.storeFile;
        vault = veluna::KeychainVault::connect(std::filesystem::absolute(store).lexically_normal().string());
    }
    return veluna::runCommandLine(line, std::cout, std::cerr, vault.get());
}
