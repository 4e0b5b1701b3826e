#include "SerialDeviceMap.h"

#include "SettingsStore.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace veluna {

std::string SerialDeviceMap::devicePath(std::int32_t number) const {
    if (auto key = store_.open(false)) {
        const auto stored = key->readString(storeName(number));
        key->close();
        if (stored && !stored->empty())
            return *stored;
    }
    if (number < 1)
        return {};
    auto ports = QSerialPortInfo::availablePorts();
    std::sort(ports.begin(), ports.end(),
              [](const QSerialPortInfo& a, const QSerialPortInfo& b) { return a.portName() < b.portName(); });
    const auto index = static_cast<qsizetype>(number - 1);
    return index < ports.size() ? ports[index].systemLocation().toStdString() : std::string();
}

} // namespace veluna
