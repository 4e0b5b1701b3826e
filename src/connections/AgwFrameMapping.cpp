/*
 * Translates between the frame kinds of AGWPutData and AGWGetData and the engine's own TCP/IP
 * frames. agwRequest builds one outgoing frame from our call, the upper-cased destination words
 * and the kind. agwDelivered turns one received frame into none, one or several delivered frames,
 * splitting the port information into one frame per port.
 */
#include "AgwFrameMapping.h"

#include "TextUtil.h"

namespace veluna {

namespace {

// Splits on spaces; leading, trailing and repeated spaces produce no empty words.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos)
            end = text.size();
        if (end > i)
            w.push_back(text.substr(i, end - i));
        i = end;
    }
    return w;
}

// "2;Port1 first soundcard left;Port2 first soundcard right;Port3 ...;": the first number counts the ports
// that exist; engines list further placeholder ports after them.
std::vector<AgwFrame> portFrames(const std::string& info) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Text after the first NUL is ignored.
    const std::string text = info.substr(0, info.find('\0'));
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<AgwFrame> frames;
    if (parts.empty())
        return frames;
    // Without a leading count, every part after the first is a port. A leading number of one to
    // three digits can only lower the count: "2;A;B;C;" gives the parts 2, A, B and C, and frames
    // for A and B only.
    std::size_t count = parts.size() - 1;
    const std::string& first = parts.front();
    if (!first.empty() && first.find_first_not_of("0123456789") == std::string::npos && first.size() < 4)
        count = std::min<std::size_t>(count, static_cast<std::size_t>(std::stoi(first)));
    for (std::size_t i = 1; i <= count && i < parts.size(); ++i) {
        if (!parts[i].empty())
            frames.push_back({'P', parts[i] + "\r"});
    }
    return frames;
}

} // namespace

std::optional<AgwWireFrame> agwRequest(const std::string& myCall, const std::string& destination,
                                       const std::string& data, char kind, int port) {
    AgwWireFrame f;
    // A port outside 0 to 255 is sent as port 0.
    f.port = static_cast<std::uint8_t>(port < 0 || port > 255 ? 0 : port);
    const std::vector<std::string> calls = words(upper(destination));
    switch (kind) {
    case 'P':
        // Port-list and heard-list requests carry no calls and no data.
        f.kind = 'G';
        return f;
    case 'H':
        f.kind = 'H';
        return f;
    case 'c':
    case 'v':
    case 'd':
    case 'D':
        if (calls.empty())
            return std::nullopt;
        f.callFrom = upper(myCall);
        f.callTo = calls.front();
        if (kind == 'D') {
            f.kind = 'D';
            f.pid = 0xF0;
            f.data = data;
        } else if (kind == 'd') {
            f.kind = 'd';
        } else if (calls.size() == 1) {
            f.kind = 'C';
        } else {
            f.kind = 'v';
            // At most seven digipeaters follow the count byte, each cut to 9 characters and
            // NUL-padded to 10 bytes. For example, "PA1 PB2 PC3" gives a count of 2 and 21 bytes
            // of data.
            const std::size_t digis = std::min<std::size_t>(calls.size() - 1, 7);
            f.data.push_back(static_cast<char>(digis));
            for (std::size_t i = 1; i <= digis; ++i) {
                std::string field = calls[i].substr(0, 9);
                field.resize(10, '\0');
                f.data += field;
            }
        }
        return f;
    default:
        return std::nullopt;
    }
}

std::vector<AgwFrame> agwDelivered(const AgwWireFrame& frame) {
    switch (frame.kind) {
    case 'C':
        return {{'c', frame.data}};
    case 'G':
        return portFrames(frame.data);
    case 'X':
    case 'R':
    case 'g':
    case 'y':
    case 'Y':
    case 'K':
    case 'x':
        return {};
    default:
        return {{frame.kind, frame.data}};
    }
}

} // namespace veluna
