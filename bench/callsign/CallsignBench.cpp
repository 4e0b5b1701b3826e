// Resolutions per second of resolveEntity over a corpus of spotted callsigns (and over the table's own whole
// callsigns), through the in-memory index
// (followed by its watch, and looking at the file at each refresh where no watch can follow it) and through
// the literal scan of COUNTRY.DAT side by side, and LoTW list lookups per second.

#include "CountryFileScan.h"
#include "CountryLineFormat.h"
#include "CountryTable.h"
#include "LotwUserList.h"
#include "PrefixResolver.h"
#include "TextUtil.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace veluna;

namespace {

const std::filesystem::path kCountryFile = std::filesystem::path(VELUNA_DATA) / kCountryFileName;

// Callsigns as a cluster spots them over a contest weekend: mostly North America, Europe and Japan, some
// rare entities, portable and maritime forms, prefixes before and after the callsign; filled to 12 bytes.
std::vector<std::string> spottedCalls(std::size_t n) {
    static const std::vector<std::pair<const char*, int>> prefixes = {
        {"K", 30},  {"W", 30},  {"N", 20},   {"AA", 6},  {"KD", 5}, {"VE", 6},  {"DL", 20}, {"G", 8},
        {"M", 5},   {"F", 8},   {"I", 10},   {"EA", 8},  {"SP", 8}, {"OK", 6},  {"UA", 8},  {"RA", 4},
        {"UA9", 4}, {"R", 3},   {"JA", 12},  {"JH", 4},  {"PY", 5}, {"LU", 3},  {"VK", 4},  {"ZL", 2},
        {"ZS", 2},  {"HA", 4},  {"YO", 4},   {"LZ", 3},  {"S5", 3}, {"9A", 3},  {"OH", 4},  {"SM", 4},
        {"LA", 3},  {"OZ", 3},  {"PA", 5},   {"ON", 4},  {"EI", 2}, {"GM", 2},  {"CT", 2},  {"HB9", 3},
        {"OE", 3},  {"YU", 2},  {"UR", 4},   {"EW", 2},  {"4X", 2}, {"BY", 2},  {"HL", 2},  {"BV", 1},
        {"VU", 1},  {"KH6", 2}, {"KL7", 2},  {"KP4", 2}, {"XE", 2}, {"CE", 1},  {"CX", 1},  {"HK", 1},
        {"YV", 1},  {"TA", 1},  {"SV", 2},   {"5B", 1},  {"9H", 1}, {"3D2", 1}, {"FR", 1},  {"FK", 1},
        {"VP6", 1}, {"KG4", 1}, {"VK9X", 1}, {"A6", 1},  {"9K", 1}, {"ZD7", 1}, {"VP8", 1}, {"FO", 1},
        {"E5", 1},  {"T32", 1}, {"JW", 1},   {"TF", 1},  {"OX", 1}, {"OY", 1},  {"EA8", 2}, {"CT3", 1},
    };
    static const std::vector<std::pair<const char*, int>> suffixes = {
        {"", 80}, {"/P", 6}, {"/M", 3}, {"/QRP", 1}, {"/MM", 1}, {"/4", 1}, {"/KH6", 1}, {"/B", 1},
    };
    std::vector<int> prefixWeights, suffixWeights;
    for (const auto& p : prefixes)
        prefixWeights.push_back(p.second);
    for (const auto& s : suffixes)
        suffixWeights.push_back(s.second);
    std::mt19937 rng(20261212);
    std::discrete_distribution<std::size_t> pickPrefix(prefixWeights.begin(), prefixWeights.end());
    std::discrete_distribution<std::size_t> pickSuffix(suffixWeights.begin(), suffixWeights.end());
    std::uniform_int_distribution<int> digit(0, 9), letter(0, 25), length(1, 3), portableFront(0, 49);
    std::vector<std::string> calls;
    calls.reserve(n);
    while (calls.size() < n) {
        std::string call = prefixes[pickPrefix(rng)].first;
        if (call.back() < '0' || call.back() > '9')
            call += static_cast<char>('0' + digit(rng));
        for (int i = length(rng); i > 0; --i)
            call += static_cast<char>('A' + letter(rng));
        if (portableFront(rng) == 0)
            call = std::string(prefixes[pickPrefix(rng)].first) + "/" + call;
        call += suffixes[pickSuffix(rng)].first;
        calls.push_back(padRight(cut(call, 12), 12));
    }
    return calls;
}

// The whole callsigns the country table lists (3Y0J, KC4AAA ...), filled to 12 bytes: each one is found by
// its own entry.
std::vector<std::string> wholeCallsOfTheTable() {
    std::vector<std::string> calls;
    std::ifstream in(kCountryFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() != '#')
            continue;
        for (std::size_t at = line.find("#="); at != std::string::npos; at = line.find("#=", at + 1)) {
            const std::size_t end = line.find('#', at + 1);
            const std::string call = line.substr(at + 2, end - at - 2);
            if (call.size() <= 12)
                calls.push_back(padRight(call, 12));
        }
    }
    return calls;
}

void resolveCorpus(benchmark::State& state, CountryLookup& table,
                   const std::vector<std::string>& calls = spottedCalls(10000)) {
    TSettings settings;
    PrefixResolver resolver(table, settings);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resolver.resolveEntity(calls[i]));
        i = i + 1 == calls.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The table as the program runs it: a watch follows the file, a refresh costs no system call.
void BM_ResolveEntityIndexed(benchmark::State& state) {
    CountryTable table(kCountryFile);
    resolveCorpus(state, table);
    if (!table.followedByWatch())
        state.SkipWithError("no watch follows the country file");
}
BENCHMARK(BM_ResolveEntityIndexed);

// Every whole callsign of the table in turn: the DXpeditions and special stations, each found by its entry.
void BM_ResolveEntityIndexedWholeCalls(benchmark::State& state) {
    CountryTable table(kCountryFile);
    const auto calls = wholeCallsOfTheTable();
    if (calls.empty()) {
        state.SkipWithError("the table lists no whole callsign");
        return;
    }
    resolveCorpus(state, table, calls);
}
BENCHMARK(BM_ResolveEntityIndexedWholeCalls);

// The table where no watch can follow the file (here: reached through a symbolic link): each refresh looks
// at the file, one stat per resolution.
void BM_ResolveEntityIndexedLookingAtTheFile(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("veluna-bench-" + std::to_string(std::random_device()()) + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(kCountryFile, folder / kCountryFileName);
    {
        CountryTable table(folder / kCountryFileName);
        resolveCorpus(state, table);
        if (table.followedByWatch())
            state.SkipWithError("a watch follows the linked country file");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ResolveEntityIndexedLookingAtTheFile);

void BM_ResolveEntityLiteralScan(benchmark::State& state) {
    CountryFileScan table(kCountryFile);
    resolveCorpus(state, table);
}
BENCHMARK(BM_ResolveEntityLiteralScan)->MinTime(2.0);

void BM_FindLotwUser(benchmark::State& state) {
    std::vector<std::string> users;
    std::mt19937 rng(4711);
    const auto calls = spottedCalls(150000);
    for (std::size_t i = 0; i < 100000; ++i)
        users.push_back(trimRight(calls[i]));
    std::sort(users.begin(), users.end());
    LotwUserList list;
    list.assign(users);
    // Half the lookups are users, half are not.
    std::vector<std::string> queries;
    for (std::size_t i = 0; i < 10000; ++i)
        queries.push_back(i % 2 == 0 ? users[rng() % users.size()]
                                     : trimRight(calls[100000 + rng() % 50000]));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.FindLotwUser(queries[i]));
        i = i + 1 == queries.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindLotwUser);

} // namespace

BENCHMARK_MAIN();
