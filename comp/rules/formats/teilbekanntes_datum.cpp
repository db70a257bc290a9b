#include "rules/formats/iface/teilbekanntes_datum.h"

#include <stdexcept>

#include "rules/engine/string_helpers.h"

namespace palvexrules_21_0 {

namespace {

const std::string kTagUnbekanntErsatz = "01";
const std::string kMonatUnbekanntErsatz = "01";
const std::string kJahrUnbekanntErsatz = "2000";

}  // namespace

std::size_t indexDesBestandteils(const std::string& muster, char trenner,
                                 const Datumsbestandteil& teil) {
    const std::vector<std::string> stuecke = splitAtChar(muster, trenner);
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        if (teil.istEnthaltenIn(stuecke[i])) return i;
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + muster + ", " +
                             std::string(1, trenner));
}

std::string getTeiltext(const DatumMitMuster& datum, const Datumsbestandteil& teil) {
    if (!teil.istEnthaltenIn(datum.muster)) return std::string();
    const std::string trenner = getTrenner(datum.muster);
    if (trenner.empty()) {
        const auto erste = datum.muster.find(teil.getKennung());
        const auto letzte = datum.muster.rfind(teil.getKennung());
        if (erste >= datum.wert.size()) return std::string();
        return datum.wert.substr(erste, letzte - erste + 1);
    }
    const std::vector<std::string> stuecke = splitAtChar(datum.wert, trenner[0]);
    const std::size_t index = indexDesBestandteils(datum.muster, trenner[0], teil);
    return index < stuecke.size() ? stuecke[index] : std::string();
}

bool ersetzeDatumsbestandteil(DatumMitMuster& datum, const Datumsbestandteil& teil,
                              const std::string& neuerText) {
    const std::string vorher = datum.wert;
    const std::string trenner = getTrenner(datum.muster);
    if (trenner.empty()) {
        const auto erste = datum.muster.find(teil.getKennung());
        if (erste == std::string::npos) return false;
        for (std::size_t i = 0; i < neuerText.size() && erste + i < datum.wert.size(); ++i) {
            datum.wert[erste + i] = neuerText[i];
        }
    } else {
        std::vector<std::string> stuecke = splitAtChar(datum.wert, trenner[0]);
        const std::size_t index = indexDesBestandteils(datum.muster, trenner[0], teil);
        if (index >= stuecke.size()) return false;
        stuecke[index] = neuerText;
        datum.wert = joinStrings(stuecke, trenner[0]);
    }
    return datum.wert != vorher;
}

bool istUnbekannt(const DatumMitMuster& datum, const Datumsbestandteil& teil) {
    return teil.istEnthaltenIn(datum.muster) && getTeiltext(datum, teil) == teil.getPlatzhalter();
}

bool istJahrUnbekannt(const DatumMitMuster& datum) {
    return istUnbekannt(datum, Datumsbestandteil::jahr());
}

bool ersetzeWennUnbekannt(DatumMitMuster& datum, const Datumsbestandteil& teil,
                          const std::string& neuerText) {
    if (!istUnbekannt(datum, teil)) return false;
    ersetzeDatumsbestandteil(datum, teil, neuerText);
    return true;
}

void ersetzeUnbekannteTeile(DatumMitMuster& datum, std::vector<Datumsbestandteil>& ersetzt) {
    if (ersetzeWennUnbekannt(datum, Datumsbestandteil::tag(), kTagUnbekanntErsatz)) {
        ersetzt.push_back(Datumsbestandteil::tag());
    }
    if (ersetzeWennUnbekannt(datum, Datumsbestandteil::monat(), kMonatUnbekanntErsatz)) {
        ersetzt.push_back(Datumsbestandteil::monat());
    }
    if (ersetzeWennUnbekannt(datum, Datumsbestandteil::jahr(), kJahrUnbekanntErsatz)) {
        ersetzt.push_back(Datumsbestandteil::jahr());
    }
}

void setzePlatzhalterZurueck(DatumMitMuster& datum, const std::vector<Datumsbestandteil>& ersetzt) {
    for (const Datumsbestandteil& teil : ersetzt) {
        if (teil.istEnthaltenIn(datum.muster)) {
            ersetzeDatumsbestandteil(datum, teil, teil.getPlatzhalter());
        }
    }
}

void ergaenzeTeilbekanntesDatum(DatumMitMuster& datum, DatumsBezug bezug) {
    ersetzeWennUnbekannt(datum, Datumsbestandteil::monat(), getErgaenzungsMonat(bezug));
    if (ersetzeWennUnbekannt(datum, Datumsbestandteil::tag(), "01") &&
        bezug != DATUMSBEZUG_ANFANG) {
        ersetzeDatumsbestandteil(datum, Datumsbestandteil::tag(), getLetzterTagText(datum));
    }
}

int pruefeTeilbekanntheit(const DatumMitMuster& datum, int teilBekanntArt) {
    const std::string tag = getTeiltext(datum, Datumsbestandteil::tag());
    const std::string monat = getTeiltext(datum, Datumsbestandteil::monat());
    const bool jahr0 = getTeiltext(datum, Datumsbestandteil::jahr()) == "0000";
    const bool monat00 = monat == "00";
    const bool monat0 = monat == "0";
    const bool tag00 = tag == "00";
    const bool tag0 = tag == "0";

    switch (teilBekanntArt) {
        case TEILBEKANNT_BEKANNT:
            return 0;
        case TEILBEKANNT_TAG_OPTIONAL:
            if (tag0) return 59;
            if (monat0) return 53;
            if (monat00) return 52;
            if (jahr0) return 54;
            return 0;
        case TEILBEKANNT_MONAT_OPTIONAL:
            if (tag0 && monat00) return 60;
            if (tag0) return 59;
            if (monat0 && tag00) return 58;
            if (monat0) return 56;
            if (monat00 && !tag00) return 55;
            if (jahr0) return 54;
            return 0;
        case TEILBEKANNT_JAHR_OPTIONAL:
            if (jahr0 && !monat00 && !monat0) return 57;
            if (jahr0 && (monat00 || monat0) && !tag00 && !tag0) return 57;
            if (tag0 && (monat00 || monat0)) return 60;
            if (tag0) return 59;
            if (monat0 && tag00 && jahr0) return 61;
            if (monat0 && tag00) return 58;
            if (monat0) return 56;
            if (monat00 && !tag00) return 55;
            return 0;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" +
                                     std::to_string(teilBekanntArt));
    }
}

}  // namespace palvexrules_21_0
