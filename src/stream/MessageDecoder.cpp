/*
 * Builds archive record texts and short display lines from announcement, chat and talk messages.
 * Each record starts with recordStart's date and time, then the sender fitted to 9 bytes, then the
 * text after the first colon, trimmed and cut to 134 bytes, and the whole is fitted to 160 bytes.
 * decodeNodeRecord is static and rewrites a PC12 record into the "ALL de " form that
 * decodeAnnouncementLine later reads.
 */
#include "MessageDecoder.h"

#include "TextPos.h"
#include "TextUtil.h"
#include "UtcStamp.h"

#include <array>

namespace veluna {

namespace {

constexpr std::size_t kRecordWidth = 160;
constexpr std::size_t kTextCapacity = 134;

std::string textAfterColon(std::string_view message) {
    return cut(trim(copyFrom(message, pos(message, ":") + 1)), kTextCapacity);
}

} // namespace

std::string MessageDecoder::shortLine(std::string_view sender, std::string_view text) {
    // For example "G0ABC-12" cut to 6 gives "G0ABC-", and the dash cut gives "G0ABC"; "ANN de
    // G0ABC" is 12 bytes, within the cut to 13.
    std::string s = cut(sender, 6);
    const std::size_t dash = s.find('-');
    if (dash != std::string::npos)
        s.resize(dash);
    return cut("ANN de " + s, 13) + " " + cut(text, 50);
}

std::string MessageDecoder::recordStart(const std::optional<std::string>& time) const {
    const UtcStamp now = UtcStamp::now(clock_);
    // The sender's tag time, else the current time, fitted to 5 bytes.
    return now.day2() + "-" + std::string(now.monthName()) + "-" + now.yy() + " " +
           fitRight(time ? *time : now.hhmmz(), 5);
}

void MessageDecoder::decodeNodeRecord(std::string& message, TDxSpot& spot) {
    std::string record = message;
    std::array<long, 6> at{};
    // Each '^' is found and then deleted, so at[i] is the 1-based position where field i starts
    // and field k runs up to at[k + 1] - 1; at[0] stays unused. For "PC12^A^B^T^ ^x~", at[1..5]
    // are 5, 6, 7, 8 and 9, which gives the fields "A", "B", "T" and " ".
    for (std::size_t i = 1; i <= 5; ++i) {
        at[i] = pos(record, "^");
        deleteText(record, at[i], 1);
    }
    const auto field = [&](std::size_t k) { return copyText(record, at[k], at[k + 1] - at[k]); };
    const std::string sender = field(1);
    const std::string text = field(3);
    if (field(4) == " ")
        message = cut("ALL de " + sender + " : " + text, 255);
    else
        message.clear();
    // The short line is set even when the message has been emptied.
    spot.ShortLine = shortLine(sender, text);
}

MessageDecoder::Sender MessageDecoder::announcementSender(std::string_view message) const {
    // The sender runs from after the first "de " up to the first ':'.
    const long from = pos(message, "de ") + 3;
    const std::string s = cut(upper(trim(copyText(message, from, pos(message, ":") - from))), 30);
    Sender r;
    // A sender tag is in "<...>" or, failing that, "(...)"; pos gives 0 when there is no tag. For
    // "G0ABC <1234Z>", open is 7, so the call is "G0ABC" and the time is the 5 bytes from 8,
    // "1234Z". An '@' before the tag ends the call there instead.
    long open = pos(s, "<");
    if (open == 0)
        open = pos(s, "(");
    if (open > 0) {
        const long at = pos(s, "@");
        r.call = trim(copyText(s, 1, (at > 0 ? at : open) - 1));
        long close = posFrom(s, ">", open + 1);
        if (close == 0)
            close = posFrom(s, ")", open + 1);
        r.time = cut(copyText(s, open + 1, close - open - 1), 5);
    } else {
        r.call = s;
    }
    r.call = fitRight(r.call, 9);
    return r;
}

std::string MessageDecoder::announcementRecord(std::string_view message) const {
    const Sender sender = announcementSender(message);
    return fitRight(recordStart(sender.time) + " " + sender.call + " " + textAfterColon(message),
                    kRecordWidth);
}

void MessageDecoder::decodeAnnouncementLine(std::string_view message, TDxSpot& spot) const {
    spot.LongArchiveLine = announcementRecord(message);
    spot.ShortLine = shortLine(announcementSender(message).call, textAfterColon(message));
}

void MessageDecoder::decodeChatLine(std::string_view message, std::string_view chatGroup,
                                    TDxSpot& spot) const {
    // With the head already removed, the message starts with the sender, so the bytes before the
    // first ':' are taken as the sender.
    const std::string sender = fitRight(upper(trim(copyText(message, 1, pos(message, ":") - 1))), 9);
    // The chat record is the talk record with the group, fitted to 10 bytes, between the sender
    // and the text.
    spot.LongArchiveLine = fitRight(recordStart(std::nullopt) + " " + sender + " " + fitRight(chatGroup, 10) +
                                        " " + textAfterColon(message),
                                    kRecordWidth);
}

void MessageDecoder::decodeTalkLine(std::string_view message, TDxSpot& spot) const {
    const std::string sender = fitRight(upper(trim(copyText(message, 1, pos(message, ":") - 1))), 9);
    spot.LongArchiveLine =
        fitRight(recordStart(std::nullopt) + " " + sender + " " + textAfterColon(message), kRecordWidth);
}

} // namespace veluna
