#pragma once

// The texts of the language file: 340 entries numbered from 1, each with a fixed capacity of 1 to 80 bytes,
// plus the texts the loader derives from them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText {
public:
    static constexpr int kEntries = 340;

    // Message box captions.
    static constexpr int kCaptionWarning = 31;
    static constexpr int kCaptionInformation = 32;
    static constexpr int kCaptionQuestion = 33;
    static constexpr int kCaptionError = 34;

    LanguageText();

    // Entry n (1..340); an empty text for numbers outside that range.
    const std::string& operator[](int n) const;
    // Stores text as entry n, cut to the entry's capacity.
    void set(int n, std::string_view text);
    static std::size_t capacity(int n);

    // Every entry empty except 34, which reads "Error": the state before any file was read.
    void reset();

    // Titles of the ANN, CHAT and TALK archive searches, made from entry 71.
    const std::string& annSearchTitle() const { return annSearchTitle_; }
    const std::string& chatSearchTitle() const { return chatSearchTitle_; }
    const std::string& talkSearchTitle() const { return talkSearchTitle_; }
    void deriveTexts();

    // The LoTW user count label: entry 171 used as a format for the count, with the built-in format when
    // the entry cannot take a number.
    std::string lotwCountText(long long count, std::string_view thousandsSeparator = ",") const;

private:
    std::array<std::string, kEntries + 1> entries_;
    std::string annSearchTitle_;
    std::string chatSearchTitle_;
    std::string talkSearchTitle_;
};

} // namespace veluna
