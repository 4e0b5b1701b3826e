#pragma once

// The current decoded line: one instance, overwritten for every line. Besides the DX spot's own fields it
// carries the texts the bulletin and message decoders produce (archive lines and the duplicate key).

#include <string>

namespace veluna {

struct TDxSpot {
    std::string Spotter;  // at most 12 bytes, as received
    std::string Call;     // 12 bytes, blank padded
    std::string FreqText; // kHz as text, aligned by the decoder of its layout
    std::string Comment;  // at most 31 bytes
    bool Fresh = true;    // the spot is within the DeltaTime age limit

    std::string ArchiveLine;     // DXINFO.DAT and WWVINFO.DAT record text, at most 79 bytes
    std::string ShortLine;       // duplicate key of spots and announcements
    std::string LongArchiveLine; // ANNINFO.DAT, CHATINFO.DAT and TALKINFO.DAT record text, 160 bytes

    // Set by band and mode determination.
    int Band = 0;
    char Mode = ' ';
    bool BandOk = false;
    bool ModeOk = false;
    bool ZoneOk = false;
    bool NotSelf = false;
    // Set by the award checks and the LoTW lookup.
    int Grade = 1;
    int LotwGrade = 1;
    std::string Reason;     // at most 4 bytes
    std::string LotwReason; // at most 4 bytes
    std::string Prefix;     // at most 4 bytes
    bool IsLotwUser = false;
    bool IsLotwUserByPart = false;
    std::string IotaRef;
    // Set by the pipeline and the spot simulation.
    bool NewOnConnection = false;
    bool NewOverall = false;
    bool Simulated = false;
};

} // namespace veluna
