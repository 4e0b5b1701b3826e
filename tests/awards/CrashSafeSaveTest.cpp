#include "AwardsTestSupport.h"
#include "DxccDatabase.h"
#include "IotaDatabase.h"
#include "SyscallTrap.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

struct Versions {
    std::string older; // the backup before the save
    std::string old;   // the file before the save
    std::string next;  // the file the save writes
};

// Runs save in a child process killed at its first, second, ... write/fsync/rename call until a child
// completes. After each run the file must be the complete old or new content, and the backup complete: the
// older backup while the file is still the old one, the old file once it is replaced. Returns the number of
// interrupted runs.
int interruptAtEveryStep(const TempDir& dir, const std::string& file, const std::string& backup,
                         const Versions& v, const std::function<bool()>& save) {
    for (int step = 0; step < 100; ++step) {
        writeBytes(dir / file, v.old);
        writeBytes(dir / backup, v.older);
        const pid_t child = ::fork();
        if (child == 0) {
            armSyscallTrap(step);
            const bool ok = save();
            disarmSyscallTrap();
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const std::string now = readBytes(dir / file);
        const std::string kept = readBytes(dir / backup);
        if (now == v.old)
            EXPECT_TRUE(kept == v.older || kept == v.old) << "backup torn at step " << step;
        else if (now == v.next)
            EXPECT_EQ(kept, v.old) << "backup wrong at step " << step;
        else
            ADD_FAILURE() << file << " is neither the old nor the new file after step " << step;
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(now, v.next);
            return step;
        }
    }
    ADD_FAILURE() << "the save never completed";
    return 0;
}

} // namespace

TEST(CrashSafeSave, DxccDatIsAlwaysWholeWhenASaveIsKilled) {
    TempDir dir;
    const Versions v{dxccFile({dxcc("OLDR", "older")}), dxccFile({dxcc("DL"), dxcc("K")}),
                     dxccFile({dxcc("DL"), dxcc("EA"), dxcc("K")})};
    DxccDatabase db;
    writeBytes(dir / "DXCC.DAT", v.old);
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    db.append(dxcc("EA"));
    db.setSortNeeded();
    const int interrupted =
        interruptAtEveryStep(dir, "DXCC.DAT", "DXCC.BAK", v, [&] { return db.save(dir.path()); });
    // Two files each written, flushed and renamed: six places to die at.
    EXPECT_GE(interrupted, 6);
}

TEST(CrashSafeSave, IotaDatIsAlwaysWholeWhenASaveIsKilled) {
    TempDir dir;
    auto recs = rawRecords();
    const std::string older = IotaFile::encode(recs);
    recs[4].Status = 'W';
    const std::string old = IotaFile::encode(recs);
    IotaDatabase db;
    db.assign(recs);
    db.setStatus(5, 'C');
    recs[4].Status = 'C';
    const Versions v{older, old, IotaFile::encode(recs)};
    const int interrupted =
        interruptAtEveryStep(dir, "IOTA.DAT", "IOTA.BAK", v, [&] { return db.SaveIota(dir.path()); });
    EXPECT_GE(interrupted, 6);
}
