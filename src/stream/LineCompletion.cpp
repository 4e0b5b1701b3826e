/*
 * Decides per byte, after the byte has joined ClassifyBuffer, whether a classified line is
 * complete, and cuts its message into state_.CurrentMessage. onChar dispatches on rx.Kind, and
 * each kind has its own end: a '~', a line feed after enough commas or '=' signs, a line feed once
 * enough bytes are collected, or "\r\n". The message is either cut from ClassifyBuffer by 1-based
 * position from PrefixPos (cutMessage) or taken from rx.Message, which collects the bytes one by
 * one (takeMessage). Node records are decoded into spot_ as soon as they are cut. DX lines carry
 * their layout in rx.Layout from '?' to 'C', 'P' or 'F'.
 */
#include "LineCompletion.h"

#include "DxLayoutDetector.h"
#include "DxSpotDecoder.h"
#include "DxSpotFields.h"
#include "MessageCleanup.h"
#include "TextPos.h"
#include "TextUtil.h"

namespace veluna {

std::string& LineCompletion::cutMessage(const TConnectionRx& rx, long from, long count) {
    // The cut comes before the clean-up, so a message holding control bytes ends up shorter than
    // kMessageCapacity.
    state_.CurrentMessage = cut(copyText(rx.ClassifyBuffer, from, count), kMessageCapacity);
    RemoveControlChars(state_.CurrentMessage);
    return state_.CurrentMessage;
}

std::string& LineCompletion::takeMessage(TConnectionRx& rx) {
    state_.CurrentMessage.assign(rx.Message, 0, kMessageCapacity);
    RemoveControlChars(state_.CurrentMessage);
    return state_.CurrentMessage;
}

LineProgress LineCompletion::dxLine(TConnectionRx& rx, char c) {
    appendCapped(rx.Message, c, kMessageCapacity);
    // Detection runs only while the layout is still '?'; Unknown leaves it so, and the next byte
    // tries again with a longer message.
    if (rx.Layout == '?') {
        switch (DxLayoutDetector::detect(rx.Message)) {
        case DxLayout::Compact:
            rx.Layout = 'C';
            break;
        case DxLayout::Standard:
            rx.Layout = 'P';
            break;
        case DxLayout::StandardOneColumnRight:
            // Position 17 (1-based, as deleteText counts) is index 16, the place where
            // completeDxLine's std::string::insert puts the byte back.
            rx.ShiftedOut = charAt(rx.Message, 17);
            deleteText(rx.Message, 17, 1);
            rx.Layout = 'P';
            break;
        case DxLayout::NoLayout:
            // Wider pages and longer fields: a spot whose head can be read is read by its fields.
            if (!hasDxSpotHead(rx.Message))
                return LineProgress::Dropped;
            rx.Layout = 'F';
            break;
        case DxLayout::Unknown:
            break;
        }
    }
    return c == '\n' ? completeDxLine(rx) : LineProgress::Collecting;
}

LineProgress LineCompletion::completeDxLine(TConnectionRx& rx) {
    // The layout was never decided before the line feed.
    if (rx.Layout == '?') {
        // A line shorter than both layouts (its control bytes are gone already): read by its fields, or
        // (not a spot) collected on.
        if (!readDxSpotFields(rx.Message))
            return LineProgress::Collecting;
        rx.Layout = 'F';
    }
    // message is a reference to state_.CurrentMessage, so the assignment below replaces the
    // completed text itself.
    std::string& message = takeMessage(rx);
    if (rx.Layout == 'P' && !DxSpotDecoder::standardColumnsHold(message)) {
        // Not a classic line after all: read as sent, with any column taken out to fit it put back.
        rx.Layout = 'F';
        // The size check keeps insert(16) within the string; insert at the very end is allowed.
        if (rx.ShiftedOut && message.size() >= 16) {
            std::string sent = message;
            sent.insert(16, 1, *rx.ShiftedOut);
            // The restored text is kept only if its fields can be read; either way the line
            // completes as 'F'.
            if (readDxSpotFields(sent))
                message = std::move(sent);
        }
    } else if (rx.Layout == 'F' && !readDxSpotFields(message)) {
        return LineProgress::Dropped;
    }
    return LineProgress::Completed;
}

LineProgress LineCompletion::chatOrTalk(TConnectionRx& rx, char c) {
    ++rx.ChatCharCount;
    // The colon must show up within the first 18 bytes after classification; at the 19th byte
    // without one the line is dropped.
    if (rx.ChatCharCount > 18 && rx.ClassifyBuffer.find(':') == std::string::npos)
        return LineProgress::Dropped;
    if (c != '\n')
        return LineProgress::Collecting;
    const long l = static_cast<long>(rx.ClassifyBuffer.size());
    const long p = static_cast<long>(rx.PrefixPos);
    std::string& m = state_.CurrentMessage;
    // From PrefixPos, l - p bytes run up to the byte before the last one, so the line feed stays
    // out.
    m = cut(copyText(rx.ClassifyBuffer, p, l - p), kMessageCapacity);
    // The group name or the operator's callsign, and " de ".
    const bool talk = rx.Kind == TMessageKind::mkTalk;
    // HeadLength bytes from the front are the name and " de " measured by the classifier.
    deleteText(m, 1, static_cast<long>(rx.HeadLength));
    RemoveControlChars(m);
    RemoveColourCodes(m);
    // This runs after the head is gone, so the first blank is the one after the sender that
    // RemoveTimeTag looks for.
    RemoveTimeTag(m);
    // A talk line ending in ">" is the node's prompt.
    if (talk && !m.empty() && m.back() == '>')
        return LineProgress::Dropped;
    // Copied into the state so that the completed line carries its group along with
    // CurrentMessage.
    state_.ChatGroup = rx.ChatGroup;
    return LineProgress::Completed;
}

LineProgress LineCompletion::onChar(TConnectionRx& rx, char c) {
    using enum TMessageKind;
    const long l = static_cast<long>(rx.ClassifyBuffer.size());
    const long p = static_cast<long>(rx.PrefixPos);
    const bool lf = c == '\n';
    switch (rx.Kind) {
    case mkDx:
        return dxLine(rx, c);
    case mkPc11:
        // Node records end at '~', not at a line feed; l - p + 1 bytes include that '~'.
        if (c != '~')
            return LineProgress::Collecting;
        decoders_.dx().decodeNodeRecord(cutMessage(rx, p, l - p + 1), spot_);
        return LineProgress::Completed;
    case mkBellWwv:
        // Until more than two commas have arrived, a line feed does not end the line and
        // collecting goes on.
        if (c == ',')
            ++rx.CommaCount;
        if (!lf || rx.CommaCount <= 2)
            return LineProgress::Collecting;
        // The BEL in front and the line feed stay out.
        RemoveColourCodes(cutMessage(rx, p + 1, l - p - 1));
        BulletinDecoder::roundBulletinHour(state_.CurrentMessage);
        return LineProgress::Completed;
    case mkPc23:
        if (c != '~')
            return LineProgress::Collecting;
        BulletinDecoder::decodeNodeRecord(cutMessage(rx, p, l - p + 1), spot_);
        return LineProgress::Completed;
    case mkAll:
        appendCapped(rx.Message, c, kMessageCapacity);
        // rx.Message starts as "ALL de " (7 bytes), so more than 17 means more than 10 bytes have
        // come after it, the line feed included.
        if (!lf || rx.Message.size() <= 17)
            return LineProgress::Collecting;
        RemoveColourCodes(takeMessage(rx));
        return LineProgress::Completed;
    case mkPc12:
        if (c != '~')
            return LineProgress::Collecting;
        MessageDecoder::decodeNodeRecord(cutMessage(rx, p, l - p + 1), spot_);
        // decodeNodeRecord empties the message of any record that is not an announcement to all.
        return state_.CurrentMessage.empty() ? LineProgress::Dropped : LineProgress::Completed;
    case mkLocal:
        // A bare line feed does not end the line; only "\r\n" does, and l - 1 - p bytes leave both
        // of those bytes out.
        if (!std::string_view(rx.ClassifyBuffer).ends_with("\r\n"))
            return LineProgress::Collecting;
        RemoveColourCodes(cutMessage(rx, p, l - 1 - p));
        return LineProgress::Completed;
    case mkWwv:
        appendCapped(rx.Message, c, kMessageCapacity);
        // After "WWV de " (7 bytes), more than 31 further bytes are needed.
        if (!lf || rx.Message.size() <= 38)
            return LineProgress::Collecting;
        RemoveColourCodes(takeMessage(rx));
        BulletinDecoder::roundBulletinHour(state_.CurrentMessage);
        return LineProgress::Completed;
    case mkWcy:
        if (c == '=')
            ++rx.EqualsCount;
        // Fewer than eight '=' signs by the line feed keeps the line collecting.
        if (!lf || rx.EqualsCount < 8)
            return LineProgress::Collecting;
        RemoveColourCodes(cutMessage(rx, p, l - p));
        return LineProgress::Completed;
    case mkChat:
    case mkTalk:
        return chatOrTalk(rx, c);
    // An unclassified line is classified instead of completed, so nothing here ends it.
    case mkNone:
        break;
    }
    return LineProgress::Collecting;
}

} // namespace veluna
