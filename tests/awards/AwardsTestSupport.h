#pragma once

// Helpers shared by the award database tests: numbered language texts, DXCC records, and IOTA files built
// from a pattern. The tests take their notifier from RecordingNotifier.h, included here for them.

#include "DxccFile.h"
#include "IotaBlocks.h"
#include "IotaFile.h"
#include "LanguageText.h"
#include "RecordingNotifier.h"

#include <algorithm>
#include <string>
#include <vector>

namespace veluna::testing {

// Every entry reads "Text n".
inline LanguageText numberedTexts() {
    LanguageText t;
    for (int n = 1; n <= LanguageText::kEntries; ++n)
        t.set(n, "Text " + std::to_string(n));
    return t;
}

inline TDxccRec dxcc(const std::string& prefix, const std::string& name = "Entity") {
    return TDxccRec{prefix, name};
}

inline std::string dxccFile(const std::vector<TDxccRec>& recs) {
    return DxccFile::encode(recs);
}

// A reference list in the form of IOTA.RAW: every old reference named "Raw EU-001" ..., with prefix "R" +
// block; the new slots of a block are blank except those listed in `issuedNew` (record numbers).
inline std::vector<TIotaRec> rawRecords(const std::vector<int>& issuedNew = {}) {
    std::vector<TIotaRec> recs;
    for (int k = 0; k < kIotaBlocks; ++k) {
        const IotaBlock& b = kIotaBlockTable[k];
        for (int n = 1; n <= b.capacity; ++n) {
            const int index = b.first - 1 + n;
            const bool issued =
                n <= b.oldCapacity || std::find(issuedNew.begin(), issuedNew.end(), index) != issuedNew.end();
            if (issued)
                recs.push_back(TIotaRec{'-', "R" + std::to_string(k),
                                        "Raw " + IotaBlocks::referenceText(index), k == 0 ? 'B' : ' '});
            else
                recs.push_back(blankIotaRec());
        }
    }
    return recs;
}

} // namespace veluna::testing
