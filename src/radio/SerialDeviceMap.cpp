#include "SerialDeviceMap.h"

#include "SettingsStore.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <optional>

namespace veluna {

std::vector<std::string> SerialDeviceMap::machinePorts() {
    auto ports = QSerialPortInfo::availablePorts();
    std::sort(ports.begin(), ports.end(),
              [](const QSerialPortInfo& a, const QSerialPortInfo& b) { return a.portName() < b.portName(); });
    std::vector<std::string> paths;
    for (const auto& p : ports)
        paths.push_back(p.systemLocation().toStdString());
    return paths;
}

namespace {

// The device of number: the one the store names for it, else the machine's port of that rank.
std::string deviceOf(std::int32_t number, const std::optional<std::string>& stored,
                     const std::vector<std::string>& machine) {
    if (stored && !stored->empty())
        return *stored;
    if (number < 1 || static_cast<std::size_t>(number) > machine.size())
        return {};
    return machine[static_cast<std::size_t>(number - 1)];
}

} // namespace

std::string SerialDeviceMap::devicePath(std::int32_t number) const {
    std::optional<std::string> stored;
    if (auto key = store_.open(false)) {
        stored = key->readString(storeName(number));
        key->close();
    }
    return deviceOf(number, stored, machinePorts());
}

std::vector<SerialPortChoice> SerialDeviceMap::choices(const std::vector<std::string>& machine) const {
    // Numbers beyond the machine's ports count only when the store maps them; the operator's own mappings
    // rarely go past a few dozen. The store is read once for all of them.
    constexpr std::int32_t kMappedNumbers = 32;
    const auto last = std::max(static_cast<std::int32_t>(machine.size()), kMappedNumbers);
    std::vector<std::optional<std::string>> stored(static_cast<std::size_t>(last) + 1);
    if (auto key = store_.open(false)) {
        for (std::int32_t n = 1; n <= last; ++n)
            stored[static_cast<std::size_t>(n)] = key->readString(storeName(n));
        key->close();
    }
    std::vector<SerialPortChoice> list;
    for (std::int32_t n = 1; n <= last; ++n) {
        std::string device = deviceOf(n, stored[static_cast<std::size_t>(n)], machine);
        if (!device.empty())
            list.push_back({n, std::move(device)});
    }
    return list;
}

} // namespace veluna
