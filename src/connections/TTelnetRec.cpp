/*
 * Keeps one directory record as its raw 53 bytes and reads and writes the length-prefixed texts in
 * place, leaving every other byte untouched.
 */
#include "TTelnetRec.h"

#include <algorithm>

namespace veluna {

TTelnetRec::TTelnetRec() {
    bytes_[kServerTypeOffset] = ' ';
    std::fill(bytes_.begin() + kReservedOffset, bytes_.end(), ' ');
}

TTelnetRec TTelnetRec::fromBytes(std::string_view record) {
    TTelnetRec rec;
    // Zeroed first, so missing bytes of a short input are 0 and not the constructor's spaces.
    rec.bytes_.fill(0);
    std::copy_n(record.begin(), std::min(record.size(), kSize), rec.bytes_.begin());
    return rec;
}

bool TTelnetRec::isEmpty() const {
    return bytes_[kNameOffset] == 0 && bytes_[kHostOffset] == 0 && bytes_[kPortOffset] == 0;
}

std::string TTelnetRec::text(std::size_t offset, std::size_t capacity) const {
    // Read as unsigned; a name length byte of 40 gives 10 characters.
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes_[offset]), capacity);
    return std::string(bytes_.data() + offset + 1, length);
}

void TTelnetRec::setText(std::size_t offset, std::size_t capacity, std::string_view text) {
    const std::size_t length = std::min(text.size(), capacity);
    bytes_[offset] = static_cast<char>(length);
    auto field = bytes_.begin() + static_cast<std::ptrdiff_t>(offset + 1);
    // The whole field is cleared, so writing "AB" over "ABCDE" leaves zeros after B.
    std::fill_n(field, capacity, '\0');
    std::copy_n(text.begin(), length, field);
}

} // namespace veluna
