#pragma once

// The software the nodes of the directory run, by server type letter: the counters behind the directory's
// pie chart and the colour of a directory row.
//
//   A AR-Cluster   C clx   N DxNet   S DXSpider   P, U, W other software ("Divers")   anything else unknown

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veluna {

struct ServerTypeSlice {
    std::string label;
    int count = 0;
    std::int32_t colour = 0; // 0x00BBGGRR
};

class ServerTypeCounts {
public:
    // The letters with a counter of their own, in counter order; every other letter counts as unknown.
    static constexpr std::array<char, 7> kLetters = {'A', 'C', 'N', 'P', 'S', 'U', 'W'};

    // The background of a directory row whose record has this server type (0x00BBGGRR); white for unknown
    // types.
    static std::int32_t rowColour(char serverType);

    void clear() { counters_.fill(0); }
    void add(char serverType) { ++counters_[slot(serverType)]; }

    // The records counted with this letter (every unknown letter gives the unknown count).
    int count(char serverType) const { return counters_[slot(serverType)]; }
    int unknown() const { return counters_[kLetters.size()]; }
    // P, U and W together.
    int divers() const { return count('P') + count('U') + count('W'); }

    // The six slices of the pie chart: "Unknown" (white), "Divers" (silver), "DxNet", "clx", "AR-Cluster" and
    // "DXSpider" (each in its row colour), ordered by ascending count, slices of the same count in that
    // order.
    std::vector<ServerTypeSlice> pieSlices() const;

    bool operator==(const ServerTypeCounts&) const = default;

private:
    static std::size_t slot(char serverType);

    std::array<int, kLetters.size() + 1> counters_{};
};

} // namespace veluna
