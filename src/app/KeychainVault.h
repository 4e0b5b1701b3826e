#pragma once

// Secrets in the desktop's secret service (through QtKeychain), filed under the settings store they belong
// to, so that several stores keep their own.

#include "SecretVault.h"

#include <memory>
#include <string>

namespace veluna {

class KeychainVault : public SecretVault {
public:
    // A vault when the desktop's secret service answers, otherwise nothing: the store then keeps the secrets
    // in its own file, which only its owner can read.
    static std::unique_ptr<KeychainVault> connect(const std::string& storePath);

    std::optional<std::string> readSecret(const std::string& name) override;
    bool writeSecret(const std::string& name, const std::string& value) override;

private:
    explicit KeychainVault(std::string storePath) : storePath_(std::move(storePath)) {}
    std::string entryName(const std::string& name) const;
    std::string storePath_;
};

} // namespace veluna
