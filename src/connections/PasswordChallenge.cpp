#include "PasswordChallenge.h"

namespace veluna {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, punctuation and the signs from ":" to "@" stand between the numbers.
bool isSeparator(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 32 && u <= 47) || (u >= 58 && u <= 64);
}

} // namespace

std::vector<int> readChallenge(std::string_view lastRow) {
    std::string text = std::string(lastRow) + " ";
    if (text.size() > 79)
        text.resize(79);
    // Only what follows the last prompt counts.
    for (std::size_t gt = text.find('>'); gt != std::string::npos; gt = text.find('>'))
        text.erase(0, gt + 1);
    while (text.size() > 6 && !isDigit(text.front()))
        text.erase(0, 1);

    std::vector<int> positions;
    for (int k = 1; k <= 5; ++k) {
        std::size_t skip = 0;
        while (skip < text.size() && skip < 79 && isSeparator(text[skip]))
            ++skip;
        text.erase(0, skip);
        // A number needs a character after it (the row always ends in the blank added above).
        if (text.size() < 2 || !isDigit(text.front())) {
            if (k <= 4)
                return {};
            break;
        }
        const std::size_t len = isDigit(text[1]) ? 2 : 1;
        positions.push_back(std::stoi(text.substr(0, len)));
        text.erase(0, len);
    }
    return positions;
}

ChallengeAnswer answerChallenge(std::string_view lastRow, std::string_view password) {
    ChallengeAnswer a;
    const std::vector<int> positions = readChallenge(lastRow);
    bool zero = false;
    for (int p : positions)
        zero = zero || p == 0;
    if (positions.empty() || zero) {
        a.errorLine = 325;
        return a;
    }
    for (int p : positions) {
        if (static_cast<std::size_t>(p) > password.size()) {
            a.errorLine = 326;
            return a;
        }
    }
    for (int p : positions)
        a.answer.push_back(password[static_cast<std::size_t>(p - 1)]);
    return a;
}

} // namespace veluna
