/*
 * Helpers shared by the option pages that move a stored choice in and out of a combo box or a
 * button group, plus the lists of serial speeds and ports.
 */
#include "ChoiceControls.h"

#include "SerialSpeeds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace veluna {

void showChoice(QComboBox& list, int index) {
    // An index outside the list, for example 7 in a list of 5, selects nothing (-1).
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

void showChoice(QButtonGroup& buttons, int id) {
    // An exclusive group always keeps one button checked; for a moment it must let all go.
    const bool exclusive = buttons.exclusive();
    buttons.setExclusive(false);
    for (QAbstractButton* button : buttons.buttons())
        button->setChecked(buttons.id(button) == id);
    buttons.setExclusive(exclusive);
}

void takeChoice(const QComboBox& list, std::int32_t& value) {
    // -1 means no choice, and the value keeps its old contents.
    if (list.currentIndex() >= 0)
        value = list.currentIndex();
}

void takeChoice(const QButtonGroup& buttons, std::int32_t& value) {
    if (buttons.checkedId() >= 0)
        value = buttons.checkedId();
}

void addSerialSpeeds(QComboBox& list) {
    for (const std::int32_t baud : kSerialSpeeds)
        list.addItem(QString::number(baud));
}

void showSerialPorts(QComboBox& list, const std::vector<SerialPortChoice>& ports, const ByteText& text,
                     std::int32_t current) {
    list.clear();
    int chosen = -1;
    for (const SerialPortChoice& port : ports) {
        // The first port whose number matches becomes current; the count at that moment is the row
        // about to be added.
        if (chosen < 0 && port.number == current)
            chosen = list.count();
        list.addItem(text.toDisplay(port.item()));
    }
    list.setCurrentIndex(chosen);
}

} // namespace veluna
