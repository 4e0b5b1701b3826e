#include "BulletinDecoder.h"

#include "TextPos.h"
#include "TextUtil.h"
#include "UtcStamp.h"

#include <array>

namespace veluna {

namespace {

// The two-digit hour of the time tag whose "<" is at lt: its first two bytes, or "0" and its one digit when
// the tag holds only that ("<2>").
std::string tagHour(std::string_view text, long lt) {
    if (isDigit(charAt(text, lt + 1)) && charAt(text, lt + 2) == '>')
        return std::string("0") + charAt(text, lt + 1);
    return copyText(text, lt + 1, 2);
}

constexpr std::size_t kRemarkWidth = 46;
constexpr std::size_t kRemarkText = 50;

// The sender part of a bulletin: between "de " and the first ":", trimmed, upper case.
std::string senderPart(std::string_view message, std::size_t capacity) {
    const long from = pos(message, "de ") + 3;
    return cut(upper(trim(copyText(message, from, pos(message, ":") - from))), capacity);
}

// c, then the next bytes while they are digits, at most `more` of them.
std::string withDigits(std::string_view message, long p, int more) {
    std::string r(1, charAt(message, p));
    if (r[0] == 0)
        return {};
    for (int i = 1; i <= more && isDigit(charAt(message, p + i)); ++i)
        r += charAt(message, p + i);
    return r;
}

} // namespace

std::string BulletinDecoder::today() const {
    const UtcStamp now = UtcStamp::now(clock_);
    return " " + now.day2() + "-" + std::string(now.monthName()) + "-" + now.yyyy();
}

std::string BulletinDecoder::remarkField(std::string_view text, std::string_view sender) {
    std::string field = fitRight(text, kRemarkWidth);
    const std::string tag = cut("<" + std::string(sender) + ">", kRemarkWidth);
    field.replace(kRemarkWidth - tag.size(), tag.size(), tag);
    return field;
}

std::string BulletinDecoder::archiveLine(std::string_view date, std::string_view hour, std::string_view flux,
                                         std::string_view aIndex, std::string_view kIndex,
                                         std::string_view remark) {
    // Every field is held to its columns so that the record layout stays fixed whatever the node sent.
    return fitLeft(date, 12) + "  " + fitRight(hour, 2) + "   " + fitLeft(flux, 3) + " " +
           fitLeft(aIndex, 3) + "   " + fitRight(kIndex, 1) + "  " + std::string(remark);
}

void BulletinDecoder::roundBulletinHour(std::string& message) {
    const long l = pos(message, "<");
    // Without a tag there is no hour to round (and nothing of the line may be touched).
    if (l == 0)
        return;
    long r = pos(message, ">");
    // Some nodes write an hour below ten with one digit ("<2>"): it gets its leading "0".
    if (r == l + 2 && isDigit(charAt(message, l + 1))) {
        message.insert(static_cast<std::size_t>(l), 1, '0');
        ++r;
    }
    if (r - l > 4)
        deleteText(message, l + 3, 2);
    const auto h = readNumber(copyText(message, l + 1, 2));
    if (!h || l + 2 > static_cast<long>(message.size()))
        return;
    const int rounded = *h % 100 / 3 * 3; // two bytes hold at most 99
    message[static_cast<std::size_t>(l)] = static_cast<char>('0' + rounded / 10);
    message[static_cast<std::size_t>(l) + 1] = static_cast<char>('0' + rounded % 10);
}

void BulletinDecoder::decodeWwvLine(std::string_view message, TDxSpot& spot) const {
    const std::string s = senderPart(message, 25);
    std::string sender;
    std::string hour;
    const long lt = pos(s, "<");
    if (lt > 0) {
        const long at = pos(s, "@");
        sender = trim(copyText(s, 1, (at > 0 ? at : lt) - 1));
        hour = tagHour(s, lt);
    } else {
        sender = s;
        const long l = static_cast<long>(message.size());
        hour = copyText(message, l - 4, 2);
    }
    sender = cut(sender, 9);

    const long sfi = pos(message, "SFI=");
    std::string flux = copyText(message, sfi + 4, 3);
    if (flux.size() < 3 || !isDigit(flux[2]))
        flux = " " + cut(flux, 2);

    const long a = pos(message, " A=");
    std::string aIndex;
    for (long p = a + 3; p <= a + 5; ++p)
        if (isDigit(charAt(message, p)))
            aIndex += charAt(message, p);

    const long k = pos(message, " K=");
    char kIndex = ' ';
    if (isDigit(charAt(message, k + 3)))
        kIndex = charAt(message, k + 3);
    else if (isDigit(charAt(message, k + 4)))
        kIndex = charAt(message, k + 4);

    std::string remark;
    if (k + 5 < static_cast<long>(message.size())) {
        remark = copyText(message, k + 5, kRemarkText);
        if (!remark.empty() && remark[0] == ',')
            remark.erase(0, 1);
        remark = trim(remark);
        if (pos(message, "<") == 0) {
            // The time at the end of the line is already in the record's hour column.
            remark.resize(remark.size() > 5 ? remark.size() - 5 : 0);
            remark = trim(remark);
        }
    }

    spot.ArchiveLine =
        archiveLine(today(), hour, flux, aIndex, std::string(1, kIndex), remarkField(remark, sender));
}

void BulletinDecoder::decodeWcyLine(std::string_view message, TDxSpot& spot) const {
    const std::string s = senderPart(message, 20);
    std::string sender;
    std::string hour;
    const long lt = pos(s, "<");
    const bool tagged = lt > 0;
    if (tagged) {
        sender = trim(copyText(s, 1, lt - 1));
        hour = tagHour(s, lt);
    } else {
        sender = s;
        hour = UtcStamp::now(clock_).hh();
    }
    sender = cut(sender, 9);

    const std::string kIndex = copyText(message, pos(message, ": K=") + 4, 1);
    const std::string aIndex = withDigits(message, pos(message, " A=") + 3, 2);
    const long sfi = pos(message, " SFI=");
    std::string flux = copyText(message, sfi + 5, 2);
    if (isDigit(charAt(message, sfi + 7)))
        flux += charAt(message, sfi + 7);

    // "expK=n R=nn SA=... GMF=... Au=..": the expected K, the sunspot number and the activity words.
    const long exp = pos(message, tagged ? " expK=" : " ExpK=");
    const long r = pos(message, " R=");
    const long sa = pos(message, " SA=");
    std::string remark = copyText(message, exp + 1, 7);
    remark += copyText(message, r + 1, 3);
    for (long p = r + 4; p <= r + 5 && isDigit(charAt(message, p)); ++p)
        remark += charAt(message, p);
    remark += " " + copyFrom(message, sa + 1);
    remark = cut(remark, kRemarkText);

    spot.ArchiveLine = archiveLine(today(), hour, flux, aIndex, kIndex, remarkField(remark, sender));
}

void BulletinDecoder::decodeNodeRecord(std::string& message, TDxSpot& spot) {
    std::string record = message;
    std::array<long, 9> at{};
    for (std::size_t i = 1; i <= 8; ++i) {
        at[i] = pos(record, "^");
        deleteText(record, at[i], 1);
    }
    const auto field = [&](std::size_t k, std::size_t capacity) {
        return cut(copyText(record, at[k], at[k + 1] - at[k]), capacity);
    };
    std::string date = field(1, 11);
    const std::string hour = field(2, 5);
    const std::string flux = fitLeft(field(3, 3), 3);
    const std::string aIndex = fitLeft(field(4, 3), 3);
    const std::string kIndex = field(5, 3);
    const std::string forecast = field(6, 50);
    const std::string sender = field(7, 11);
    if (date.size() == 10)
        date.insert(0, " ");

    message = cut("WWV de " + sender + " <" + cut(hour, 2) + ">" + " :   SFI=" + flux + ", A=" + aIndex +
                      ", K= " + kIndex + ", " + forecast,
                  255);
    spot.ArchiveLine =
        archiveLine(" " + date, cut(hour, 2), flux, aIndex, kIndex, remarkField(forecast, sender));
}

} // namespace veluna
