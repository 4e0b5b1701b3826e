/*
 * Builds the message that stops start-up for an unreadable file.
 */
#include "UnreadableFileText.h"

namespace veluna {

std::string unreadableFileText(const std::string& fileName, const std::string& reason) {
    return "Unable to read " + fileName + " (" + reason + "), can't start VELUNA";
}

} // namespace veluna
