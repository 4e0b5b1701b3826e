#pragma once

#include "TTelnetRec.h"
#include "UserNotifier.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace veluna::testing {

struct RecordingNotifier : UserNotifier {
    bool answer = true;
    std::vector<std::pair<BoxKind, std::string>> shown;
    std::vector<std::pair<BoxKind, std::string>> asked;
    void show(BoxKind kind, const std::string& text) override { shown.emplace_back(kind, text); }
    bool ask(BoxKind kind, const std::string& text) override {
        asked.emplace_back(kind, text);
        return answer;
    }
};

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
