#pragma once

// Recognises the column layout of a "DX de " line while it is being received.

#include <string>

namespace veluna {

enum class DxLayout {
    Unknown,                // not decided yet: keep collecting
    Compact,                // 'C': time in columns 40-44, comment from column 46
    Standard,               // 'P': comment in columns 40-70, time in columns 71-75
    StandardOneColumnRight, // 'P' once column 17 is deleted: the whole line is one column too far right
    NoLayout,               // fits neither: the line is dropped
};

class DxLayoutDetector {
public:
    // Runs after each byte appended to the message of a "DX de " line whose layout is not known yet. It may
    // clean the message (colour codes at 30 bytes, BEL/CR/LF always).
    //
    // Every call removes BEL, CR and LF, so between calls the message holds none of them and only its last
    // byte (the one just appended) needs checking.
    static DxLayout detect(std::string& message);
};

} // namespace veluna
