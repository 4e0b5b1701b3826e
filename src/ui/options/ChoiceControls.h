#pragma once

// The settings keep a choice as its index in a list or as the id of a button in a group; these show a stored
// choice in its control and take the operator's choice back. A stored value that is none of the choices shows
// no choice, and no choice leaves the stored value as it was.

#include "ByteText.h"
#include "SerialPortChoices.h"

#include <cstdint>
#include <vector>

class QButtonGroup;
class QComboBox;

namespace veluna {

void showChoice(QComboBox& list, int index);
void showChoice(QButtonGroup& buttons, int id);
void takeChoice(const QComboBox& list, std::int32_t& value);
void takeChoice(const QButtonGroup& buttons, std::int32_t& value);

// The line speeds of a serial port, 1200 to 115200 baud, in the order of their stored index.
void addSerialSpeeds(QComboBox& list);

// The machine's serial ports as the operator sees them, the one numbered current chosen.
void showSerialPorts(QComboBox& list, const std::vector<SerialPortChoice>& ports, const ByteText& text,
                     std::int32_t current);

} // namespace veluna
