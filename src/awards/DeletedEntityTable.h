#pragma once

// The deleted entities the log import may have to add to the DXCC database: the entity prefix (the key
// without its '*') and the name the new record gets, which begins with '*' as every deleted entity's name.

#include <optional>
#include <span>
#include <string_view>

namespace veluna {

struct DeletedEntity {
    std::string_view prefix; // at most 4 bytes
    std::string_view name;   // at most 20 bytes, beginning with '*'
};

class DeletedEntityTable {
public:
    static std::span<const DeletedEntity> rows();
    // The row of a prefix, compared blank-filled to 4 bytes ("J2/A", "Y2  ").
    static std::optional<DeletedEntity> find(std::string_view prefix);
};

} // namespace veluna
