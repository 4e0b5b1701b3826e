/*
 * Holds a fixed table of deleted entities and looks one up by prefix. rows() hands out the whole
 * table as a span over static storage, so its views stay valid for the whole run. find() scans the
 * table in order and returns a copy of the first row whose blank-filled prefix equals the
 * blank-filled sought one.
 */
#include "DeletedEntityTable.h"

#include "TextUtil.h"

namespace veluna {

namespace {

// The rows follow no sorted order, so a lookup has to scan them all; each name starts with '*'.
constexpr DeletedEntity kRows[] = {
    {"1B", "*Blenheim Reef"},
    {"1G", "*Geyser Reef"},
    {"J2/A", "*Abu Ail"},
    {"1M", "*Minerva Reef"},
    {"4W/Y", "*Yemen Arab Rep."},
    {"7J1", "*Okino Tori-shima"},
    {"8Z4", "*HZ/YI neutral zone"},
    {"8Z5", "*9K/HZ neutral zone"},
    {"9S4", "*Saar"},
    {"9U/R", "*Ruanda-Urundi"},
    {"AC3", "*Sikkim"},
    {"AC4", "*Tibet"},
    {"C9/M", "*Manchuria"},
    {"CN/T", "*Tangier"},
    {"CR8D", "*Dumao and Diu"},
    {"CR8G", "*Goa"},
    {"CR1O", "*Portuguese Timor"},
    {"DLEX", "*Old Germany"},
    {"Y2", "*German Dem. Rep."},
    {"EA9I", "*Ifni"},
    {"FF", "*French West Africa"},
    {"FH/C", "*Comoros"},
    {"FI8", "*French Indo-China"},
    {"FN8", "*French India"},
    {"FQ8", "*Fr. Equat. Africa"},
    {"HK0B", "*Bajo Nuevo"},
    {"HK0R", "*Serrana Bank"},
    {"I1/T", "*Trieste"},
    {"I5/S", "*Italian Somaliland"},
    {"JZ0", "*Neth. North Guinea"},
    {"KR6", "*Okinawa"},
    {"KS4", "*Swan Is."},
    {"KZ5", "*Canal Zone"},
    {"OKEX", "*Czechoslovakia"},
    {"P2/P", "*Papua Territory"},
    {"P2/G", "*Terr. New Guinea"},
    {"PK1", "*Java"},
    {"PK4", "*Sumatra"},
    {"PK5", "*Netherlands Borneo"},
    {"PK6", "*Celebe & Molucca"},
    {"ST0", "*Southern Sudan"},
    {"UN1", "*Karelo-Finnish Rep."},
    {"VO", "*Newfoundland"},
    {"VQ1", "*Zanzibar"},
    {"VQ6", "*British Somaliland"},
    {"VQ9A", "*Aldabra"},
    {"VQ9D", "*Desroches"},
    {"VQ9F", "*Farquhar"},
    {"VS2", "*Malaya"},
    {"VS4", "*Sarawak"},
    {"VS9A", "*Peop. Dem Rep Yemen"},
    {"VS9H", "*Kuria Maria Is."},
    {"VS9K", "*Kamaran"},
    {"ZC5", "*British N. Borneo"},
    {"ZC6", "*Palestine"},
    {"ZD4", "*Gold Coast,Togoland"},
    {"ZS0", "*Penguin Is."},
    {"ZS9", "*Walvis Bay"},
};

} // namespace

std::span<const DeletedEntity> DeletedEntityTable::rows() {
    return kRows;
}

std::optional<DeletedEntity> DeletedEntityTable::find(std::string_view prefix) {
    // The sought prefix is cut to four bytes and blank-filled, so "Y2" becomes "Y2  " and matches
    // the row stored as "Y2". There is no case folding, so "y2" matches nothing.
    const std::string key = padRight(cut(prefix, 4), 4);
    for (const DeletedEntity& row : kRows)
        if (padRight(row.prefix, 4) == key)
            return row;
    // Also reached for an empty prefix, since no row has a blank prefix.
    return std::nullopt;
}

} // namespace veluna
