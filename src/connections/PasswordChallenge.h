#pragma once

// The answer to a node's password challenge. Some nodes ask for the password by showing five positions after
// their prompt, for example "DXC> 3 12 7 25 1", and expect the password's characters at those positions
// (counted from 1), in that order, in return.

#include <string>
#include <string_view>
#include <vector>

namespace veluna {

struct ChallengeAnswer {
    int errorLine = 0;  // 0, or the language entry to show: 325 no challenge found, 326 password too short
    std::string answer; // without CR
};

// The challenged positions in the terminal's last row: the numbers after the last ">", each of one or two
// digits; four or five of them make a challenge. Empty when the row holds no challenge.
std::vector<int> readChallenge(std::string_view lastRow);

// A position 0 is no position of any password: such a row is treated as holding no challenge.
ChallengeAnswer answerChallenge(std::string_view lastRow, std::string_view password);

} // namespace veluna
