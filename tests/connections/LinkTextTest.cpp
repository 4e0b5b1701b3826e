// The plain text rules of the connections: telnet negotiation, ESC commands, the password challenge, the
// sent-line history and the matcher of a script's awaited text.

#include "EscCommand.h"
#include "PasswordChallenge.h"
#include "SentHistory.h"
#include "TelnetFilter.h"
#include "TextMatcher.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {

// Builds a string from byte codes; codes above 127 become the char with that bit pattern, as the
// telnet bytes need.
std::string bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes)
        s.push_back(static_cast<char>(c));
    return s;
}

// Telnet command byte values from the telnet protocol.
constexpr int IAC = 255, WILL = 251, WONT = 252, DO = 253, DONT = 254, SB = 250, SE = 240;

} // namespace

// A fresh filter for each case. data must hold the text with every command taken out, and reply
// the refusals it sends back: DONT for a WILL, WONT for a DO, nothing for WONT or DONT.
TEST(TelnetFilter, CommandsNeverReachTheTextAndRequestsAreRefused) {
    struct Case {
        const char* what;
        std::string in;
        std::string data;
        std::string reply;
    };
    const Case cases[] = {
        {"plain text", "DX de K1ABC", "DX de K1ABC", ""},
        {"WILL ECHO refused with DONT", bytes({IAC, WILL, 1}) + "login: ", "login: ", bytes({IAC, DONT, 1})},
        {"DO TTYPE refused with WONT", "a" + bytes({IAC, DO, 24}) + "b", "ab", bytes({IAC, WONT, 24})},
        {"WONT and DONT need no answer", bytes({IAC, WONT, 1, IAC, DONT, 3}), "", ""},
        {"doubled IAC is the byte 255", "x" + bytes({IAC, IAC}) + "y", "x" + bytes({255}) + "y", ""},
        {"subnegotiation skipped whole", "a" + bytes({IAC, SB, 24, 1, IAC, IAC, 7, IAC, SE}) + "b", "ab", ""},
        {"NOP and GA dropped", bytes({IAC, 241}) + "a" + bytes({IAC, 249}), "a", ""},
    };
    for (const auto& c : cases) {
        TelnetFilter f;
        const auto r = f.feed(c.in);
        EXPECT_EQ(r.data, c.data) << c.what;
        EXPECT_EQ(r.reply, c.reply) << c.what;
    }
}

TEST(TelnetFilter, ACommandSplitOverChunksIsStillTakenOut) {
    // 17 bytes, so the two cut points give 171 splits, empty first and last pieces included. Each
    // split must come out the same, which needs the filter to carry a half-read command from one
    // feed to the next.
    const std::string stream = "DX " + bytes({IAC, WILL, 3, IAC, SB, 31, 0, 80, IAC, SE, IAC, IAC}) + "de";
    for (std::size_t cut1 = 0; cut1 <= stream.size(); ++cut1) {
        for (std::size_t cut2 = cut1; cut2 <= stream.size(); ++cut2) {
            TelnetFilter f;
            std::string data, reply;
            for (auto part :
                 {stream.substr(0, cut1), stream.substr(cut1, cut2 - cut1), stream.substr(cut2)}) {
                const auto r = f.feed(part);
                data += r.data;
                reply += r.reply;
            }
            // ASSERT stops at the first failing split and prints its cut points.
            ASSERT_EQ(data, "DX " + bytes({255}) + "de") << cut1 << " " << cut2;
            ASSERT_EQ(reply, bytes({IAC, DONT, 3}));
        }
    }
}

// One filter runs through all the steps, so their order matters: each expectation rests on the
// option states the earlier steps left.
TEST(TelnetFilter, EachRequestIsAnsweredOnceUntilTheNodeTurnsTheOptionOff) {
    using enum TelnetFilter::OptionState;
    struct Step {
        const char* what;
        std::string in;
        std::string reply;
        TelnetFilter::OptionState nodeEcho; // the node's side of ECHO (1)
        TelnetFilter::OptionState ownTtype; // our side of TERMINAL-TYPE (24)
    };
    const Step steps[] = {
        {"first WILL ECHO refused", bytes({IAC, WILL, 1}), bytes({IAC, DONT, 1}), Refused, Off},
        {"repeated WILL ECHO not answered again", bytes({IAC, WILL, 1, IAC, WILL, 1}), "", Refused, Off},
        {"DO ECHO is the other side: refused", bytes({IAC, DO, 1}), bytes({IAC, WONT, 1}), Refused, Off},
        {"first DO TTYPE refused", bytes({IAC, DO, 24}), bytes({IAC, WONT, 24}), Refused, Refused},
        {"repeated DO TTYPE not answered", bytes({IAC, DO, 24, IAC, DO, 24}), "", Refused, Refused},
        {"WONT ECHO turns it off, unanswered", bytes({IAC, WONT, 1}), "", Off, Refused},
        {"a new WILL ECHO is a new request", bytes({IAC, WILL, 1}), bytes({IAC, DONT, 1}), Refused, Refused},
        {"DONT TTYPE turns it off, unanswered", bytes({IAC, DONT, 24}), "", Refused, Off},
    };
    TelnetFilter f;
    for (const auto& s : steps) {
        EXPECT_EQ(f.feed(s.in).reply, s.reply) << s.what;
        EXPECT_EQ(f.nodeOption(1), s.nodeEcho) << s.what;
        EXPECT_EQ(f.ownOption(24), s.ownTtype) << s.what;
    }
    // A flood of requests for every option is answered with one refusal per option and side.
    std::string flood;
    for (int round = 0; round < 50; ++round)
        for (int option = 0; option < 256; ++option)
            flood += bytes({IAC, WILL, option, IAC, DO, option});
    TelnetFilter fresh;
    // 50 rounds of WILL and DO for all 256 options give 2 × 256 three-byte refusals, 1536 bytes;
    // all 49 repeats go unanswered.
    EXPECT_EQ(fresh.feed(flood).reply.size(), 2u * 256u * 3u);
    // A new connection starts with every option off again.
    fresh.reset();
    EXPECT_EQ(fresh.nodeOption(200), Off);
    // After the reset a WILL is a first request again and is refused.
    EXPECT_EQ(fresh.feed(bytes({IAC, WILL, 200})).reply, bytes({IAC, DONT, 200}));
}

// Leading ESC letters in any case become the ESC character, with at most one following space
// dropped; text not starting with all three letters is left as it is.
TEST(EscCommand, StoredLettersStandForTheEscCharacter) {
    const std::pair<const char*, std::string> cases[] = {
        {"ESC C 192.0.2.10:7300", "\x1b"
                                  "C 192.0.2.10:7300"},
        {"esc c 192.0.2.10:8000", "\x1b"
                                  "c 192.0.2.10:8000"},
        {"ESCC 192.0.2.10:8000", "\x1b"
                                 "C 192.0.2.10:8000"},
        {"Esc  D", "\x1b"
                   " D"}, // one space only is dropped
        {"SH/DX", "SH/DX"},
        {"ES", "ES"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(expandStoredEsc(in), out) << in;
}

TEST(EscCommand, ConnectTargetsAndHosts) {
    // The host and port come from the text after the ESC C command, split at the colon, with a
    // trailing carriage return dropped. A target without a colon gives an empty host.
    EXPECT_EQ(connectTarget("\x1b"
                            "C 192.0.2.10:7300\r")
                  .host,
              "192.0.2.10");
    EXPECT_EQ(connectTarget("\x1b"
                            "C 192.0.2.10:7300\r")
                  .port,
              "7300");
    EXPECT_EQ(connectTarget("\x1b"
                            "c dx.example.org:23")
                  .port,
              "23");
    EXPECT_EQ(connectTarget("\x1b"
                            "C nocolon\r")
                  .host,
              "");
    EXPECT_EQ(commandHost("\x1b"
                          "C dx.example.org:8000\r"),
              "dx.example.org");
    EXPECT_EQ(commandHost("SH/DX\r"), "");
    // The script name after the word "script" is trimmed of the spaces around it; a shorter word
    // gives no reference.
    EXPECT_EQ(scriptReference("script  login-node "), "login-node");
    EXPECT_FALSE(scriptReference("SCRIP"));
    EXPECT_EQ(portNumber("7300"), 7300);
    // Rejected: empty, zero, above 65535, a trailing letter, a sign and six digits.
    for (const char* bad : {"", "0", "65536", "23a", "-1", "123456"})
        EXPECT_FALSE(portNumber(bad)) << bad;
}

TEST(PasswordChallenge, PositionsAfterTheLastPrompt) {
    // The numbers after the last '>' are read, with commas and colons also separating them.
    EXPECT_EQ(readChallenge("DXC> 3 12 7 25 1"), (std::vector<int>{3, 12, 7, 25, 1}));
    EXPECT_EQ(readChallenge("login ok > more> 3, 12: 7 25 1"), (std::vector<int>{3, 12, 7, 25, 1}));
    EXPECT_EQ(readChallenge("DXC> 123 4 5 6"), (std::vector<int>{12, 3, 4, 5, 6})); // two digits at most
    // Four numbers are still a challenge, three are not, and numbers before the prompt do not
    // count.
    EXPECT_EQ(readChallenge("DXC> 3 12 7 25"), (std::vector<int>{3, 12, 7, 25}));
    EXPECT_TRUE(readChallenge("DXC> 3 12 7").empty());
    EXPECT_TRUE(readChallenge("DXC> no digits here").empty());
    EXPECT_TRUE(readChallenge("3 12 7 25 1 DXC>").empty());
}

TEST(PasswordChallenge, AnswersShortAndLongPasswords) {
    const char* row = "DXC> 3 12 7 25 1";
    // The password has ten letters, so positions 12 and 25 cannot be taken from it.
    EXPECT_EQ(answerChallenge(row, "ABCDEFGHIJ").errorLine, 326); // positions 12 and 25 out of range
    const ChallengeAnswer a = answerChallenge(row, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(a.errorLine, 0);
    // Positions are counted from 1: 3→C, 12→L, 7→G, 25→Y, 1→A.
    EXPECT_EQ(a.answer, "CLGYA");
    EXPECT_EQ(answerChallenge("DXC>", "ABCDEFGHIJ").errorLine, 325);
    EXPECT_EQ(answerChallenge("DXC> 0 1 2 3 4", "ABCDEFGHIJ").errorLine, 325);
}

// Keeps 20 lines with entry 1 the newest. older steps back from the input and newer steps forward,
// and a step past either end gives nothing.
TEST(SentHistory, TheTwentyFirstLinePushesTheOldestOut) {
    SentHistory h;
    for (int i = 1; i <= 21; ++i)
        h.add("line " + std::to_string(i));
    EXPECT_EQ(h.HistoryCount(), 20);
    EXPECT_EQ(h.entry(1), "line 21");
    EXPECT_EQ(h.entry(20), "line 2");
    EXPECT_EQ(h.older(), "line 21");
    EXPECT_EQ(h.older(), "line 20");
    EXPECT_EQ(h.newer(), "line 21");
    EXPECT_EQ(h.newer(), ""); // back at the input: cleared
    EXPECT_FALSE(h.newer());  // nothing newer
    for (int i = 0; i < 20; ++i)
        h.older();
    EXPECT_EQ(h.HistoryCursor(), 20);
    EXPECT_FALSE(h.older()); // nothing older
    // Adding a line puts the cursor back at the input.
    h.add("again");
    EXPECT_EQ(h.HistoryCursor(), 0);
}

// Text fed before arm is never matched. After arming, a match may span chunks and differ in case,
// as "lo" + "GIN" + ": " does.
TEST(TextMatcher, FindsTextSplitOverChunksInAnyCase) {
    TextMatcher m;
    m.feed("login: before arming");
    m.arm("Login:");
    EXPECT_FALSE(m.matched());
    m.feed("Welcome\r\nlo");
    EXPECT_FALSE(m.matched());
    m.feed("GIN");
    m.feed(": ");
    EXPECT_TRUE(m.matched());

    // With the second argument true the case must match, so only the capitalised prompt counts.
    m.arm("Password", true);
    m.feed("password: ");
    EXPECT_FALSE(m.matched());
    m.feed("Password: ");
    EXPECT_TRUE(m.matched());

    // An empty awaited text counts as matched at once.
    m.arm("");
    EXPECT_TRUE(m.matched());
}
