#pragma once

// The printouts of the award windows as print jobs: the DXCC and IOTA databases, the two statistics tables
// and the list behind a count. The command line writes the same tables without pages.
//
// Layouts (80 columns):
//   DXCC database  "Pfx  Name                   CW SSB DI 160 80 ... 2 SAT", one line per entity, the
//                  letters of the display right under the last character of their heading
//   IOTA database  "Ref.    Status  DXCC  Island group name ...  Reg", one line per issued reference
//   statistics     the row heading and the six (DXCC) or seven (IOTA) counts right-aligned in 7 columns;
//                  the DXCC table starts with the group and its number of entities, the IOTA table ends with
//                  the award states, each marked [X] reached, [/] within reach, [ ] out of reach (and
//                  printed bold, italic or struck out)
//   list           the prefixes or references, 15 prefixes or 10 references to a line

#include "DxccDisplay.h"
#include "DxccStatistics.h"
#include "IotaAwardStates.h"
#include "IotaStatistics.h"
#include "PrintJob.h"

#include <string>
#include <vector>

namespace veluna {

class IotaDatabase;
class LanguageText;
struct TDxccRec;
struct TSettings;

class AwardPrintouts {
public:
    static PrintJob dxccDatabase(const std::vector<TDxccRec>& records, DxccDisplay display,
                                 const TSettings& settings, const LanguageText& texts);
    static PrintJob iotaDatabase(const IotaDatabase& database, const TSettings& settings,
                                 const LanguageText& texts);
    static PrintJob dxccStatistics(const DxccStatistics& statistics, DxccGroup group, DxccDisplay display,
                                   const LanguageText& texts);
    static PrintJob iotaStatistics(const IotaStatistics& statistics, const std::vector<IotaAward>& awards,
                                   const LanguageText& texts);
    // items: prefixes (15 to a line) or references (10 to a line).
    static PrintJob countList(const std::string& title, const std::vector<std::string>& items,
                              std::size_t perLine);

    static constexpr std::size_t kPrefixesPerLine = 15;
    static constexpr std::size_t kReferencesPerLine = 10;
};

} // namespace veluna
