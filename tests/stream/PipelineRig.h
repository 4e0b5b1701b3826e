#pragma once

// The engine's parts on a fresh data folder (the real COUNTRY.DAT, empty archives), with the UTC clock
// frozen at 2026-12-12 12:34:30 and the operator F5XYZ: what the spot pipeline tests feed lines into.

#include "ArchiveFile.h"
#include "EngineParts.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace veluna::testing {

// A DXCC entity with the given paper and LoTW letters. Columns: CW SSB DI 160 80 40 30 20 17 15 12 10 6 2 SAT
inline TDxccRec dxccEntity(const std::string& prefix, const std::string& paper,
                           const std::string& lotw = "") {
    TDxccRec r = blankDxccRec();
    r.Prefix = padRight(prefix, 4);
    r.Name = padRight(prefix + " land", 20);
    for (std::size_t i = 0; i < paper.size(); ++i)
        r.Paper[i] = paper[i];
    for (std::size_t i = 0; i < lotw.size(); ++i)
        r.Lotw[i] = lotw[i];
    return r;
}

class PipelineRig : public ::testing::Test {
protected:
    TempDir dir;
    TSettings settings;
    Clock clock = Clock::frozenAt(*Clock::parseUtc("2026-12-12T12:34:30Z"));
    TerminalHooks terminalHooks;
    PipelineHooks pipelineHooks;
    std::unique_ptr<EngineParts> parts;

    void SetUp() override {
        settings.MyCall = "F5XYZ";
        std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / "COUNTRY.DAT", dir / "COUNTRY.DAT");
        ASSERT_FALSE(checkArchivesAtStartup(dir.path()).has_value());
        parts = std::make_unique<EngineParts>(settings, clock, dir.path(), terminalHooks, pipelineHooks);
    }
    void feed(int connection, const std::string& bytes) { parts->receivePath().feedChunk(connection, bytes); }
    LineView& view(ViewId id) { return parts->view(id); }
    // Records waiting to be written are written first.
    std::uint64_t archived(ArchiveKind kind) {
        parts->archives().flush();
        return ArchiveFile(dir.path(), kind).recordCount();
    }
};

} // namespace veluna::testing
