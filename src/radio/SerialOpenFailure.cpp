#include "SerialOpenFailure.h"

#include "SerialDeviceMap.h"

#include <cerrno>
#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

namespace {

// The group that may use the device, when it has a name (dialout, uucp ...).
std::string groupOf(const std::string& device) {
    struct stat info {};
    if (::stat(device.c_str(), &info) != 0)
        return {};
    const group* g = ::getgrgid(info.st_gid);
    return g && g->gr_name ? std::string(g->gr_name) : std::string();
}

} // namespace

std::string serialOpenFailure(std::int32_t number, const std::string& device, const QSerialPort& port) {
    if (device.empty())
        return "no serial device has the number " + std::to_string(number) +
               " on this machine; the setting " + SerialDeviceMap::storeName(number) + " can name one";
    std::error_code ec;
    if (!std::filesystem::exists(device, ec))
        return device + " does not exist";
    if (::access(device.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        const std::string group = groupOf(device);
        return "no permission to use " + device +
               (group.empty() ? "" : ", which belongs to the group " + group);
    }
    // Qt reports a device that is open exclusively elsewhere, or whose lock file is held (by another program
    // or by another port of this one), as a permission error; the access check above ruled out a real one.
    if (port.error() == QSerialPort::PermissionError)
        return device + " is busy: it is already in use";
    return device + ": " + port.errorString().toStdString();
}

std::string portOpenErrorText(std::int32_t number, const std::string& cannotOpenText,
                              const std::string& reason) {
    return "COM " + std::to_string(number) + ": " + cannotOpenText + " (" + reason + ")";
}

} // namespace veluna
