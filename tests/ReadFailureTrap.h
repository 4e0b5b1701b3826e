#pragma once

// A test-only trap on read() and pread(): while armed on a file, every read of it from the given offset on
// fails with EIO, as on a disk with a bad block there. Reads of other files pass through untouched.

#include <filesystem>

namespace veluna::testing {

void failReadsFrom(const std::filesystem::path& file, long offset);
void disarmReadFailure();

} // namespace veluna::testing
