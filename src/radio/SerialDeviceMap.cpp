#include "SerialDeviceMap.h"

#include "SettingsStore.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace veluna {

namespace {

// The machine's serial ports sorted by port name: number n is the n-th of them.
std::vector<std::string> machinePorts() {
    auto ports = QSerialPortInfo::availablePorts();
    std::sort(ports.begin(), ports.end(),
              [](const QSerialPortInfo& a, const QSerialPortInfo& b) { return a.portName() < b.portName(); });
    std::vector<std::string> paths;
    for (const auto& p : ports)
        paths.push_back(p.systemLocation().toStdString());
    return paths;
}

} // namespace

std::string SerialDeviceMap::devicePath(std::int32_t number) const {
    return devicePath(number, machinePorts());
}

std::string SerialDeviceMap::devicePath(std::int32_t number, const std::vector<std::string>& machine) const {
    if (auto key = store_.open(false)) {
        const auto stored = key->readString(storeName(number));
        key->close();
        if (stored && !stored->empty())
            return *stored;
    }
    if (number < 1)
        return {};
    const auto index = static_cast<std::size_t>(number - 1);
    return index < machine.size() ? machine[index] : std::string();
}

std::vector<SerialPortChoice> SerialDeviceMap::choices() const {
    // Numbers beyond the machine's ports count only when the store maps them; the operator's own mappings
    // rarely go past a few dozen.
    constexpr std::int32_t kMappedNumbers = 32;
    const std::vector<std::string> machine = machinePorts();
    std::vector<SerialPortChoice> list;
    for (std::int32_t n = 1; n <= std::max(static_cast<std::int32_t>(machine.size()), kMappedNumbers); ++n) {
        std::string device = devicePath(n, machine);
        if (!device.empty())
            list.push_back({n, std::move(device)});
    }
    return list;
}

} // namespace veluna
