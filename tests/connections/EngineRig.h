#pragma once

// A whole engine with its connections for the tests with real peers: the data folder and store of every
// engine test, with a scripts folder, the clock at 2026-12-12 12:34:30 UTC (the spots of the test node
// are from 12:25), and waits that run the event loop.

#include "Connections.h"
#include "Engine.h"
#include "EngineFolder.h"
#include "EventLoopHelpers.h"
#include "ViewRecords.h"

#include <gtest/gtest.h>
#include <memory>

namespace veluna::testing {

class EngineRig : public EngineFolder {
public:
    RecordingHooks hooks;
    TerminalHooks terminalHooks;
    std::unique_ptr<Engine> engine;

    EngineRig() { std::filesystem::create_directories(dir / "scripts"); }
    // The engine goes before the hooks it reports to.
    ~EngineRig() {
        if (engine)
            engine->shutdown();
    }

    void script(const std::string& name, const std::string& content) {
        writeBytes(dir / "scripts" / name, content);
    }

    // Starts the engine; the terminal is the current one from the start.
    void start(int terminal = 1) {
        EngineOptions o = engineOptions();
        o.clock = Clock::startingAt(*Clock::parseUtc("2026-12-12T12:34:30Z"));
        o.connections = true;
        engine = std::make_unique<Engine>(o, hooks, terminalHooks, hooks);
        engine->connections().setCurrentTerminal(terminal);
        const auto fatal = engine->startUp();
        ASSERT_FALSE(fatal.has_value()) << *fatal;
    }

    Connections& links() { return engine->connections(); }
    TConnectionState& state(int n) { return links().telnet().state(n); }
    LineView& view(ViewId id) { return engine->parts().view(id); }
    std::vector<std::string> rows(ViewId id) {
        std::vector<std::string> r;
        LineView& v = view(id);
        if (!v.firstRowWritten())
            return r;
        for (std::size_t i = 0; i < v.rowCount(); ++i)
            r.push_back(v.text(i));
        return r;
    }
    bool hasRow(ViewId id, const std::string& text) {
        const auto r = rows(id);
        return std::find(r.begin(), r.end(), text) != r.end();
    }
    bool rowContains(ViewId id, const std::string& part) {
        for (const auto& r : rows(id)) {
            if (r.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    std::string lastRow(ViewId id) {
        const auto r = rows(id);
        return r.empty() ? std::string() : r.back();
    }
};

} // namespace veluna::testing
