#pragma once

// One node of the node directory as TELNET.DAT stores it: 53 bytes, no header.
//
//   0  11  name: length byte + up to 10 characters
//  11  31  host: length byte + up to 30 characters (host name or dotted address)
//  42   6  port: length byte + up to 5 characters (decimal text; empty means 23)
//  48   1  server type letter, a space when unknown
//  49   4  reserved, not interpreted
//
// The record keeps its 53 bytes as they were read, so that a record nobody edited is written back byte for
// byte, including the bytes behind each text that readers ignore.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace veluna {

class TTelnetRec {
public:
    static constexpr std::size_t kSize = 53;
    static constexpr std::size_t kNameCapacity = 10;
    static constexpr std::size_t kHostCapacity = 30;
    static constexpr std::size_t kPortCapacity = 5;
    static constexpr std::size_t kNameOffset = 0;
    static constexpr std::size_t kHostOffset = 11;
    static constexpr std::size_t kPortOffset = 42;
    static constexpr std::size_t kServerTypeOffset = 48;
    static constexpr std::size_t kReservedOffset = 49;

    // An empty record: no name, host or port, server type a space, the reserved bytes spaces, every other
    // byte 0.
    TTelnetRec();
    // The first 53 bytes of record (missing bytes are 0).
    static TTelnetRec fromBytes(std::string_view record);
    std::string_view bytes() const { return {bytes_.data(), bytes_.size()}; }

    // The texts with their length bytes applied; a length byte beyond the field's capacity counts as the
    // capacity.
    std::string name() const { return text(kNameOffset, kNameCapacity); }
    std::string host() const { return text(kHostOffset, kHostCapacity); }
    std::string port() const { return text(kPortOffset, kPortCapacity); }
    char serverType() const { return bytes_[kServerTypeOffset]; }

    // Longer texts are cut to the capacity; the bytes behind the text are cleared.
    void setName(std::string_view name) { setText(kNameOffset, kNameCapacity, name); }
    void setHost(std::string_view host) { setText(kHostOffset, kHostCapacity, host); }
    void setPort(std::string_view port) { setText(kPortOffset, kPortCapacity, port); }
    void setServerType(char type) { bytes_[kServerTypeOffset] = type; }

    // Name, host and port all of length 0: such a record is skipped when the file is read and never written.
    bool isEmpty() const;

    bool operator==(const TTelnetRec&) const = default;

private:
    std::string text(std::size_t offset, std::size_t capacity) const;
    void setText(std::size_t offset, std::size_t capacity, std::string_view text);

    std::array<char, kSize> bytes_{};
};

} // namespace veluna
