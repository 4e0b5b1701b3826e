/*
 * Helpers for the node directory tests: node builds a TTelnetRec from a name, host, port and type,
 * where each one left out is empty or blank, and fixture finds a test file under
 * VELUNA_FIXTURES/connections.
 */
#pragma once

#include "RecordingNotifier.h"
#include "TTelnetRec.h"

#include <filesystem>
#include <string>

namespace veluna::testing {

inline TTelnetRec node(const std::string& name, const std::string& host = "", const std::string& port = "",
                       char type = ' ') {
    TTelnetRec rec;
    rec.setName(name);
    rec.setHost(host);
    rec.setPort(port);
    rec.setServerType(type);
    return rec;
}

inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(VELUNA_FIXTURES) / "connections" / name;
}

} // namespace veluna::testing
