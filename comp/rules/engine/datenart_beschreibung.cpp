#include "rules/engine/datenart_beschreibung.h"

#include <vector>

#include "rules/meta/uebertragungs_hilfen.h"

namespace palvexrules_21_0 {

namespace {

// Reads the list into the set; on failure the set keeps what it took over.
void leseInMenge(const std::string& text, std::set<const IIdentifier*>& menge) {
    std::vector<const IIdentifier*> gelesen;
    try {
        parseIdentifierKlammerListe(text, gelesen);
    } catch (...) {
        for (const IIdentifier* id : gelesen) delete id;
        throw;
    }
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        try {
            menge.insert(gelesen[i]);
        } catch (...) {
            for (std::size_t j = i; j < gelesen.size(); ++j) delete gelesen[j];
            throw;
        }
    }
}

}  // namespace

DatenartBeschreibung::DatenartBeschreibung(const std::string& datenart_, const std::string& langName_,
                                           int vz_, const std::string& appVersion_,
                                           const std::string& version_,
                                           const std::string& branchUrsprung_, bool vzBasiert_,
                                           char dezimaltrenner_, const std::string& quellfelderText,
                                           const std::string& referenzierteText)
    : datenart(datenart_),
      langName(langName_),
      vz(vz_),
      appVersion(appVersion_),
      version(version_),
      branchUrsprung(branchUrsprung_),
      vzBasiert(vzBasiert_),
      dezimaltrenner(dezimaltrenner_) {
    try {
        leseInMenge(quellfelderText, quellfelder);
        leseInMenge(referenzierteText, referenzierteQuellfelder);
    } catch (...) {
        freigeben();
        throw;
    }
}

DatenartBeschreibung::~DatenartBeschreibung() { freigeben(); }

void DatenartBeschreibung::freigeben() {
    for (const IIdentifier* id : quellfelder) delete id;
    quellfelder.clear();
    for (const IIdentifier* id : referenzierteQuellfelder) delete id;
    referenzierteQuellfelder.clear();
}

}  // namespace palvexrules_21_0
