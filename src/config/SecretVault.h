#pragma once

// Where the settings store keeps secrets (the node passwords) when the desktop offers a safer place than the
// store file itself.

#include <optional>
#include <string>

namespace veluna {

class SecretVault {
public:
    virtual ~SecretVault() = default;
    virtual std::optional<std::string> readSecret(const std::string& name) = 0;
    virtual bool writeSecret(const std::string& name, const std::string& value) = 0;
};

} // namespace veluna
