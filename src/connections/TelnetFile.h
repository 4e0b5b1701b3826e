#pragma once

// The bytes of TELNET.DAT: 53-byte records one after another, and the older form of 43-byte records that
// earlier versions wrote (name: length byte + 10 at 0, host: length byte + 25 at 11, port: length byte + 5
// at 37, no server type).

#include "TTelnetRec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class TelnetFile {
public:
    static constexpr const char* kFileName = "TELNET.DAT";
    static constexpr const char* kBackupName = "TELNET.BAK";
    static constexpr const char* kSavedName = "TELNET.SAV";
    static constexpr const char* kSeedName = "TELNET.RAW";

    static constexpr std::size_t kOlderRecordSize = 43;
    static constexpr std::size_t kOlderHostCapacity = 25;
    // How much of the file the form check looks at.
    static constexpr std::size_t kHeadSize = 50;

    // The records that are not empty, in file order; a partial record at the end is ignored.
    static std::vector<TTelnetRec> decode(std::string_view bytes);
    // Every record that is not empty, all 53 bytes of each.
    static std::string encode(const std::vector<TTelnetRec>& records);

    // Whether a file whose first bytes are head (up to 50) and whose size is fileSize is in the older form.
    // The byte at offset 43 tells: in the older form it is the name length of the second record (2 to 14),
    // in the current form the first character of the first port (a digit). A file made up of whole older
    // records but not of whole current ones is in the older form as well, so that a directory of a single
    // node, or whose second name has one letter, is converted too.
    static bool isOlderForm(std::string_view head, std::uintmax_t fileSize);

    // The older form's bytes in the current form: one record per whole 43-byte record, names, hosts and
    // ports copied, bytes 48 to 52 five spaces (server type unknown).
    static std::string convertOlderForm(std::string_view older);
};

} // namespace veluna
