/*
 * Builds and answers the meta data of a form whose fields a test adds one by one. Adding goes
 * through feld, which enumeration builds on; reading goes through getWert for plain keys and
 * getWertParams for a field looked up by name. Keys outside the allowed set throw, while an
 * allowed key without a value answers an empty boost::any. The form owns its fields and hands out
 * plain pointers to them.
 */
#include "kivoyel2/testing/meta_datenart_double.h"

#include <stdexcept>

#include "rules/engine/exceptions.h"
#include "rules/meta/meta_schluessel.h"

namespace kivo::yel2::testing {

namespace fs = palvexrules_21_0::feld_schluessel;
namespace ds = palvexrules_21_0::datenart_schluessel;

MetaFeldDouble::MetaFeldDouble(std::string name)
    : name_(std::move(name)),
      erlaubteSchluessel_{fs::KEY_Name,     fs::KEY_PfadName,          fs::KEY_Feldtyp,
                          fs::KEY_EingefuegtKennzeichen, fs::KEY_EnumerationWerte,
                          fs::KEY_EnumerationOberflaechenwerte} {
    // Reads the member, because the parameter has already been moved from.
    werte_[fs::KEY_Name] = name_;
    werte_[fs::KEY_PfadName] = name_;
}

const boost::any& MetaFeldDouble::getWert(const std::string& schluessel) const {
    // Comes before the key check, so a field set to throw does so for unknown keys as well.
    if (!werfen.empty()) {
        throw std::runtime_error(werfen);
    }
    if (erlaubteSchluessel_.count(schluessel) == 0) {
        throw palvexrules_21_0::SchluesselNichtDefiniertException(schluessel, nullptr);
    }
    static const boost::any leer;
    const auto it = werte_.find(schluessel);
    return it == werte_.end() ? leer : it->second;
}

MetaDatenartDouble::MetaDatenartDouble()
    : erlaubteSchluessel_{ds::KEY_VZ, ds::KEY_Datenart, ds::KEY_Feldnamen_Eindeutig, ds::KEY_MetaFeld} {
    // The explicit std::string matters: a bare literal would be stored as const char* and a
    // boost::any_cast to std::string would fail.
    werte[ds::KEY_VZ] = std::string("2014");
    werte[ds::KEY_Datenart] = std::string("UStVA");
    werte[ds::KEY_Feldnamen_Eindeutig] = true;
}

MetaFeldDouble& MetaDatenartDouble::feld(const std::string& name, const std::string& eingefuegtKennzeichen) {
    // Yields a null pointer for a new name, which the next check fills. A repeated name reuses its
    // field and adds no second entry to reihenfolge, but its inserted mark is overwritten.
    auto& eintrag = felder_[name];
    if (!eintrag) {
        eintrag = std::make_unique<MetaFeldDouble>(name);
        reihenfolge.push_back(eintrag.get());
    }
    eintrag->setze(fs::KEY_EingefuegtKennzeichen, eingefuegtKennzeichen);
    return *eintrag;
}

MetaFeldDouble& MetaDatenartDouble::enumeration(const std::string& name, const std::vector<std::string>& werteListe,
                                                const std::vector<std::string>& oberflaechenwerte, bool offen) {
    // Uses the default mark, so calling this for an existing field resets its inserted mark to the
    // empty text.
    MetaFeldDouble& neu = feld(name);
    neu.setze(fs::KEY_Feldtyp, std::string(offen ? "NichtAbgeschlosseneEnumeration" : "Enumeration"));
    neu.setze(fs::KEY_EnumerationWerte, werteListe);
    neu.setze(fs::KEY_EnumerationOberflaechenwerte, oberflaechenwerte);
    return neu;
}

const boost::any& MetaDatenartDouble::getWert(const std::string& schluessel) const {
    if (erlaubteSchluessel_.count(schluessel) == 0) {
        throw palvexrules_21_0::SchluesselNichtDefiniertException(schluessel, nullptr);
    }
    static const boost::any leer;
    const auto it = werte.find(schluessel);
    return it == werte.end() ? leer : it->second;
}

boost::any MetaDatenartDouble::getWertParams(const std::string& schluessel,
                                             const std::vector<boost::any>& parameter) const {
    if (schluessel != ds::KEY_MetaFeld) {
        throw palvexrules_21_0::SchluesselNichtDefiniertException(schluessel, nullptr);
    }
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing bad_any_cast,
    // so the error below can carry its own text.
    const auto* name = boost::any_cast<std::string>(&parameter.front());
    if (name == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als Feldnamen).");
    }
    const auto wurf = werfenBei.find(*name);
    if (wurf != werfenBei.end()) {
        throw std::runtime_error(wurf->second);
    }
    if (falscherTyp.count(*name) != 0) {
        return boost::any(*name);
    }
    // The boost::any holds a const IMetaFeld*, also when that pointer is null, so an unknown name
    // gives a non-empty any and a reader must cast to exactly this type.
    return boost::any(getMetaFeld(*name));
}

const palvexrules_21_0::IMetaFeld* MetaDatenartDouble::getMetaFeld(const std::string& name) const {
    const auto it = felder_.find(name);
    return it == felder_.end() ? nullptr : it->second.get();
}

}  // namespace kivo::yel2::testing
