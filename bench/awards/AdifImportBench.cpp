// The parts of the ADIF import one QSO goes through: reading records from a file in chunks, the field
// reader, and the entity of a callsign through the rules of the log import over the shipped COUNTRY.DAT.
// The whole import through the executable, with its time and peak memory, is import-bench.sh.

#include "AdifField.h"
#include "AdifReader.h"
#include "CountryTable.h"
#include "PrefixResolver.h"
#include "QsoEntityResolver.h"
#include "TSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace veluna;

namespace {

// One ADIF record whose length prefixes match their values (CALL:6 for DL1ABC, COMMENT:14 for "tnx
// qso EU-005"); getAdifField searches it and readRecords writes it to its file 100,000 times.
const std::string kRecord =
    "<CALL:6>DL1ABC <QSO_DATE:8:D>19980412 <TIME_ON:4>1234 <BAND:3>20M <FREQ:6>14.025 "
    "<MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>579 <NAME:4>Hans <QTH:6>Berlin "
    "<COMMENT:14>tnx qso EU-005 <QSL_RCVD:1>Y <DXCC:3>230";

// CALL, QSO_DATE and DXCC all occur in kRecord, while SAT_NAME does not, so each iteration also
// times a failed lookup; the items counter is four per iteration.
void getAdifField(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetAdifField(kRecord, "CALL"));
        benchmark::DoNotOptimize(GetAdifField(kRecord, "QSO_DATE"));
        benchmark::DoNotOptimize(GetAdifField(kRecord, "DXCC"));
        benchmark::DoNotOptimize(GetAdifField(kRecord, "SAT_NAME"));
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(getAdifField);

void readRecords(benchmark::State& state) {
    // The file is written before the timed loop. It holds one header ended by <EOH>, then each
    // record ended by <EOR> and CRLF.
    const auto file = std::filesystem::temp_directory_path() / "veluna-adif-bench.adi";
    {
        std::ofstream out(file, std::ios::binary);
        out << "<ADIF_VER:5>3.1.4<EOH>\r\n";
        for (int n = 0; n < 100000; ++n)
            out << kRecord << " <EOR>\r\n";
    }
    // The size is taken once, header included, so the reported throughput is in bytes of the whole
    // file.
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(file));
    for (auto _ : state) {
        // The reader is made, opened and moved past the header inside the loop, so opening the
        // file is part of each timed pass.
        AdifReader reader;
        reader.open(file);
        reader.skipHeader();
        std::string record;
        long records = 0;
        while (reader.nextRecord(record))
            ++records;
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    std::filesystem::remove(file);
}
BENCHMARK(readRecords)->Unit(benchmark::kMillisecond);

void resolveQsoEntity(benchmark::State& state) {
    // The table, settings and resolvers are built outside the loop, so loading COUNTRY.DAT is not
    // timed.
    CountryTable table(std::filesystem::path(VELUNA_DATA) / "COUNTRY.DAT");
    TSettings settings;
    PrefixResolver resolver(table, settings);
    QsoEntityResolver qso(resolver);
    const std::vector<std::string> calls = {"DL1ABC", "W1AW/KH6",  "UA1OAB",   "VP8ABC",
                                            "JD1BMM", "3D2AB",     "ZL1ABC/K", "FO/F6CTL",
                                            "K1B",    "HK3ABC/0M", "G3ABC/P",  "VK0IR"};
    // Every call in the list is resolved against this one parsed date.
    const auto date = QsoDate::parse("19900501");
    std::size_t n = 0;
    for (auto _ : state) {
        // Cycles the twelve calls (n % 12). The string copy is part of the timed work.
        std::string call = calls[n++ % calls.size()];
        benchmark::DoNotOptimize(qso.ResolveQsoEntity(call, date, "TNX QSO"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(resolveQsoEntity);

} // namespace

BENCHMARK_MAIN();
