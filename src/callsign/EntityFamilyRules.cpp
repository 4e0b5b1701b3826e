/*
 * Refines an entity key for prefixes that cover several entities by passing it through a fixed
 * list of family functions. Each family sees the key exactly as the families before it left it, so
 * the order of kFamilies decides which checks a rewritten key still meets. For example, a CE9
 * produced by the VK0 family never reaches familyCE9, which has already run. A family returning
 * Next::Stop ends apply on the spot. FamilyInput carries the QSO and the KeyOrigin, and the
 * families' defaults consult the KeyOrigin.
 */
#include "EntityFamilyRules.h"

#include "QsoFacts.h"

#include <initializer_list>
#include <string_view>

namespace veluna {

namespace {

// Go hands the key to the next family; Stop ends apply with the key as it stands.
enum class Next { Go, Stop };

// Returns true at the first word the QSO mentions, and false for an empty word list.
bool mentionsAny(const QsoFacts& q, std::initializer_list<std::string_view> words) {
    for (auto w : words)
        if (q.mentions(w))
            return true;
    return false;
}

// A comment row: the words set the key unless the comment is doubtful.
void comment(const QsoFacts& q, std::string& key, std::initializer_list<std::string_view> words,
             const char* result) {
    // doubtful() is tested before any word is searched. Without a match the key keeps its value,
    // so a comment row can overwrite the key but never clear it.
    if (!q.doubtful() && mentionsAny(q, words))
        key = result;
}

// Used by the guards that accept every key beginning with the family's prefix, so 3D2C or 3D2R
// still enter the 3D2 family.
bool keyBegins(const std::string& key, std::string_view text) {
    return key.starts_with(text);
}

// What a family is given besides the QSO and the key.
struct FamilyInput {
    // Refers to the QSO passed to apply; a FamilyInput is built and used only inside that call.
    const QsoFacts& q;
    KeyOrigin origin;

    // The family's default replaces the key only when the country file did not tell the entities apart.
    bool defaultApplies(std::string_view sharedPrefix) const {
        // Example for VP8: a key found by the prefix VP8 has matchedLength 3, and 3 <= 3, so the
        // default applies. A key found by VP0G has length 4, so it keeps its key. A wholeCall key
        // never takes a default, and matchedLength 0 always does.
        return !origin.wholeCall && origin.matchedLength <= sharedPrefix.size();
    }
};

Next family3D2(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "3D2"))
        return Next::Go;
    // Conway Reef by callsign needs both the 1989 date range and the list; Rotuma needs only the
    // list. The comment rows run last, so with several island words the ROTUMA/OC-060 row has the
    // final word.
    if (q.between(19890101, 19891231) && q.in("3D2C"))
        key = "3D2C";
    if (q.in("3D2R"))
        key = "3D2R";
    comment(q, key, {"FIJI", "FIDJI"}, "3D2");
    comment(q, key, {"CONWAY", "REEF", "OC-112"}, "3D2C");
    comment(q, key, {"ROTUMA", "OC-060"}, "3D2R");
    return Next::Go;
}

Next family3Y(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "3Y"))
        return Next::Go;
    // An empty key passes every later family untouched: each prefix guard fails on it, and each
    // equality guard returns Go.
    if (in.defaultApplies("3Y"))
        key.clear();
    if (q.in("3Y5"))
        key = "3Y5";
    if (q.in("3Y0"))
        key = "3Y0";
    comment(q, key, {"BOUVET", "AN-002"}, "3Y5");
    comment(q, key, {"PETER", "AN-004"}, "3Y0");
    return Next::Go;
}

Next family9M6(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (key != "9M6")
        return Next::Go;
    // The three 1S lists differ only in their dates: the first is bounded by from/until, the
    // second by between, and the third holds at any date.
    if (q.in("1S-a") && q.from(19970102) && q.until(19991231))
        key = "1S";
    if (q.in("1S-b") && q.between(19970323, 19970328))
        key = "1S";
    if (q.in("1S-c"))
        key = "1S";
    comment(q, key, {"SPRATL", "AS-051"}, "1S");
    return Next::Go;
}

Next familyCE9(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (key != "CE9")
        return Next::Go;
    // Stopping here keeps the VP8 family, whose prefix guard would accept VP8S, from rewriting
    // this key.
    if (q.in("CE9-VP8S")) {
        key = "VP8S";
        return Next::Stop;
    }
    return Next::Go;
}

Next familyF(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (key != "F" || !q.beginsWith("TO"))
        return Next::Go;
    static constexpr struct {
        const char* list;
        const char* key;
    } kDepartments[] = {{"TO-FR", "FR"}, {"TO-FM", "FM"}, {"TO-FP", "FP"}, {"TO-FG", "FG"}, {"TO-FY", "FY"}};
    // The lists are tried in order and every hit overwrites the key, so a callsign on two lists
    // gets the later list's key.
    for (const auto& d : kDepartments)
        if (q.in(d.list))
            key = d.key;
    comment(q, key, {"GUADELOUPE"}, "FG");
    comment(q, key, {"MARTINIQUE"}, "FM");
    comment(q, key, {"MIQUELON"}, "FP");
    comment(q, key, {"REUNION"}, "FR");
    return Next::Go;
}

Next familyFO(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "FO"))
        return Next::Go;
    if (q.in("FO/C"))
        key = "FO/C";
    // FO/A comes from either a date-checked list or a list valid at any date. The FO/M row comes
    // after both, so it wins when several of these lists hold the callsign.
    if (q.inOnDate("FO/A"))
        key = "FO/A";
    if (q.in("FO/A-any"))
        key = "FO/A";
    if (q.inOnDate("FO/M"))
        key = "FO/M";
    comment(q, key, {"CLIPPERTON", "NA-011"}, "FO/C");
    comment(q, key, {"AUSTRAL", "OC-050", "OC-051", "OC-114", "OC-152"}, "FO/A");
    comment(q, key, {"MARQ", "OC-027"}, "FO/M");
    return Next::Go;
}

Next familyHK0(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "HK0"))
        return Next::Go;
    if (q.in("HK0M-a"))
        key = "HK0M";
    if (q.in("HK0M-b") && q.between(20010412, 20010430))
        key = "HK0M";
    // The callsign rows give these asterisked keys only between 19800801 and 19800930. The comment
    // rows below set them at any date.
    if (q.in("HK0R") && q.between(19800801, 19800930))
        key = "*HK0R";
    if (q.in("HK0B") && q.between(19800801, 19800930))
        key = "*HK0B";
    comment(q, key, {"MALPELO", "SA-007"}, "HK0M");
    comment(q, key, {"SERRANA", "BANK"}, "*HK0R");
    comment(q, key, {"BAJO", "NUEVO"}, "*HK0B");
    return Next::Go;
}

Next familyJD1(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "JD1"))
        return Next::Go;
    if (in.defaultApplies("JD1"))
        key = "JD1O";
    if (q.in("JD1M"))
        key = "JD1M";
    comment(q, key, {"MINAMI", "TORISHIMA", "OC-073"}, "JD1M");
    comment(q, key, {"OGASAWARA", "AS-030", "AS-031"}, "JD1O");
    return Next::Go;
}

Next familyK(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    // Only a key of exactly K is looked at, and only when q.length() is 3.
    if (key != "K" || q.length() != 3)
        return Next::Go;
    if (q.in("KH1"))
        key = "KH1";
    if (q.in("KH5K"))
        key = "KH5K";
    if (q.in("KH7K"))
        key = "KH7K";
    return Next::Go;
}

Next familyKP2(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (key != "KP2")
        return Next::Go;
    if (q.in("KP5-a") && q.between(19810609, 19810615))
        key = "KP5";
    if (q.in("KP5-b"))
        key = "KP5";
    return Next::Go;
}

// The Antarctic and South Atlantic islands by the words of the comment, shared by the LU and VP8 families.
void southAtlanticComments(const QsoFacts& q, std::string& key) {
    comment(q, key, {"GEORGIA", "AN-007"}, "VP8G");
    comment(q, key, {"SANDWICH", "AN-009"}, "VP8W");
    comment(q, key, {"ORKNEY", "AN-008"}, "VP8O");
    comment(q, key, {"SHETLAND", "AN-010"}, "VP8S");
}

Next familyLU(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (key != "LU")
        return Next::Go;
    if (q.in("LU-VP8W"))
        key = "VP8W";
    if (q.in("LU-VP8O"))
        key = "VP8O";
    if (q.in("LU-VP8S"))
        key = "VP8S";
    southAtlanticComments(q, key);
    // Stops even when nothing changed, so the key leaves the rules as LU or as one of the VP8 keys
    // set here. SV, VK0, VP6, VP8, ZK1 and 9999 never run for it.
    return Next::Stop;
}

Next familySV(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (key != "SV")
        return Next::Go;
    if (q.in("SV/A"))
        key = "SV/A";
    comment(q, key, {"ATHOS"}, "SV/A");
    return Next::Go;
}

Next familyVK0(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "VK0"))
        return Next::Go;
    if (in.defaultApplies("VK0"))
        key.clear();
    if (q.in("VK0H"))
        key = "VK0H";
    if (q.in("VK0M"))
        key = "VK0M";
    if (q.in("VK0-CE9"))
        key = "CE9";
    comment(q, key, {"HEARD"}, "VK0H");
    comment(q, key, {"MACQ"}, "VK0M");
    // ANTARC comes last, so it gives CE9 even when HEARD or MACQ is also mentioned.
    comment(q, key, {"ANTARC"}, "CE9");
    return Next::Go;
}

Next familyVP6(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "VP6"))
        return Next::Go;
    if (q.in("VP6D"))
        key = "VP6D";
    comment(q, key, {"DUCIE", "OC-182"}, "VP6D");
    return Next::Go;
}

Next familyVP8(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "VP8"))
        return Next::Go;
    if (in.defaultApplies("VP8"))
        key = "VP8";
    // VP8G can come from either a callsign beginning VP8SG or the VP8G list.
    if (q.beginsWith("VP8SG") || q.in("VP8G"))
        key = "VP8G";
    if (q.in("VP8W"))
        key = "VP8W";
    if (q.in("VP8O"))
        key = "VP8O";
    if (q.in("VP8S"))
        key = "VP8S";
    if (q.in("VP8-CE9"))
        key = "CE9";
    southAtlanticComments(q, key);
    // Placed after the shared island words, so ANTARC turns the key into CE9 even when an island
    // is named.
    comment(q, key, {"ANTARC"}, "CE9");
    return Next::Go;
}

Next familyZK1(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (!keyBegins(key, "ZK1"))
        return Next::Go;
    // The default E5 no longer begins with ZK1; only the E50 rows can change it further.
    if (in.defaultApplies("ZK1"))
        key = "E5";
    if (q.inOnDate("E50"))
        key = "E50";
    comment(q, key, {"NORTH", "N COOK", "N.COOK", "N-COOK", "ZK/N", "ZK1/N"}, "E50");
    return Next::Go;
}

Next family9999(const FamilyInput& in, std::string& key) {
    const QsoFacts& q = in.q;
    if (key != "9999")
        return Next::Go;
    if (q.beginsWith("0M/HK"))
        key = "HK0M";
    return Next::Go;
}

using Family = Next (*)(const FamilyInput&, std::string&);

constexpr Family kFamilies[] = {family3D2, family3Y,  family9M6, familyCE9, familyF,   familyFO,
                                familyHK0, familyJD1, familyK,   familyKP2, familyLU,  familySV,
                                familyVK0, familyVP6, familyVP8, familyZK1, family9999};

} // namespace

// The header gives origin a default of {}, meaning wholeCall false and matchedLength 0, which lets
// every family default apply.
void EntityFamilyRules::apply(const QsoFacts& qso, std::string& key, KeyOrigin origin) {
    const FamilyInput in{qso, origin};
    for (Family family : kFamilies)
        if (family(in, key) == Next::Stop)
            return;
}

} // namespace veluna
