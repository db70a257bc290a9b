// Reporting from rules: the one report operation, message expansion, the
// evaluation-error report and the list built-ins on prefixes, tax offices and
// sums.

#include <limits>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/defdaten_steuernummer.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/engine/string_helpers.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

// Reporting changes the name and usb of a field, which the const interface does not offer, so it
// works on a copy of its own.
IdentifierImpl alsImpl(const IIdentifier& feld) {
    return IdentifierImpl(feld.getName(), feld.getIndices(), feld.getUsb());
}

Texte teileListe(const std::string& liste) {
    return liste.empty() ? Texte() : splitAtChar(liste, ',');
}

}  // namespace

// Moves the index wert by the offset written in text and never goes below 0: with wert 3, "#+1"
// gives "4", while "#-5" gives 3 - 5 = -2 and so "0". Text with neither sign comes back unchanged.
std::string indexMitVersatz(const std::string& text, int wert) {
    long ergebnis;
    const Texte plusTeile = splitAtChar(text, '+');
    if (plusTeile.size() >= 2) {
        const long versatz = toLong(plusTeile[1]);
        // An offset too large for the sum gives the largest index there is.
        if (__builtin_add_overflow(static_cast<long>(wert), versatz, &ergebnis)) {
            ergebnis = versatz > 0 ? std::numeric_limits<long>::max() : 0;
        }
    } else {
        const Texte minusTeile = splitAtChar(text, '-');
        if (minusTeile.size() < 2) {
            return text;
        }
        // The split has removed every minus sign from this part, so an overflow can only run
        // downwards, where 0 is the lowest index.
        if (__builtin_sub_overflow(static_cast<long>(wert), toLong(minusTeile[1]), &ergebnis)) {
            ergebnis = 0;
        }
    }
    return ergebnis < 0 ? "0" : std::to_string(ergebnis);
}

IdentifierImpl RegelKontext::usbRegisterIdentifier(const IIdentifier& feld) const {
    return laufzustand->getUsbIndexRegister().originalIdentifier(feld, meta);
}

void RegelKontext::fuegeFehlerEin(const std::string& feldname, const std::vector<int>& werte,
                                  const std::string& fehlerId, const std::string& text) {
    fuegeFehlerEin(feldname, werte, fehlerId, 1, text);
}

void RegelKontext::fuegeFehlerEin(const std::string& feldname, const std::vector<int>& werte,
                                  const std::string& fehlerId, int fehlerArt, const std::string& text) {
    // The first entry of werte is the usb and the rest are the indices: {-2, 1, 1, 1, 1} becomes
    // usb -2 with indices 1, 1, 1, 1. The flag is true only for an empty list, which has no
    // leading usb.
    fuegeErgebnisEin(IdentifierImpl(feldname, werte, werte.empty()), fehlerId, fehlerArt, text);
}

void RegelKontext::fuegeFehlerEin(const IIdentifier& feld, const std::string& fehlerId, const std::string& text) {
    fuegeErgebnisEin(feld, fehlerId, 1, text);
}

void RegelKontext::meldeAuswertungsfehler(const IIdentifier& feld, const std::string& fehlerId,
                                          const std::exception& e) {
    // The literal is split after \xFC because the following "f" is a hex digit and would otherwise
    // become part of the escape.
    fuegeErgebnisEin(feld, fehlerId, 1,
                     std::string("Es trat ein Fehler beim Auswerten der Datenpr\xFC" "fung auf: ") + e.what());
}

// The overloads above and meldeAuswertungsfehler all end here. Under the old interface the rule is
// reported by the part after its last slash, so "/R/Pflicht" becomes "Pflicht"; the new interface
// keeps the whole path.
void RegelKontext::fuegeErgebnisEin(const IIdentifier& feld, const std::string& fehlerId, int fehlerArt,
                                    const std::string& text) {
    IdentifierImpl a = alsImpl(feld);
    IdentifierImpl b = alsImpl(feld);
    const bool neueSchnittstelle = laufzustand->isNeueSchnittstelle();
    std::string regel = aktuelleRegel;
    if (!neueSchnittstelle) {
        const std::string::size_type schraegstrich = regel.rfind('/');
        if (schraegstrich != std::string::npos) {
            regel = regel.substr(schraegstrich + 1);
        }
    }
    // Expansion has to come before the changes to a below, since placeholders are resolved with
    // the usb and indices the rule passed in.
    const std::string meldung = expandMessagePlaceholders(a, text);
    const IdentifierImpl original = usbRegisterIdentifier(a);
    // The usb and the name are taken over independently: the usb depends on usbUebernehmen, the
    // name on the interface. Both copies change alike, so the first and second field of the result
    // stay equal.
    if (usbUebernehmen) {
        a.setUsb(original.getUsb());
        b.setUsb(original.getUsb());
    }
    if (neueSchnittstelle) {
        a.setName(original.getName());
        b.setName(original.getName());
    }
    if (meldungsArt == 0) {
        if (logger.isDebugEnabled()) {
            logger.debug("Fuege Fehler ein");
        }
        ergebnis->addFehler(regel, fehlerId, a.clone(), b.clone(), meldung, fehlerArt);
    } else {
        if (logger.isDebugEnabled()) {
            logger.debug("Fuege Hinweis ein");
        }
        ergebnis->addHinweis(regel, fehlerId, a.clone(), b.clone(), meldung, fehlerArt);
    }
    // The log gets the identifier from the register, whichever of its parts the result has taken
    // over.
    logger.logRegelFeuert(regel, &original, laufzustand->getDaten());
    // Runs last, when the result is already stored and logged, and for hints as well as errors.
    pruefeFehlerLimit(fehlerArt);
}

// Splitting at "$" puts plain text at even positions and placeholders at odd ones. A placeholder
// without its closing "$" is still expanded, and expanded text is not searched again.
std::string RegelKontext::expandMessagePlaceholders(const IIdentifier& feld, std::string text) {
    const Texte teile = splitAtChar(text, '$');
    std::string ergebnisText;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        ergebnisText += (i % 2 == 1) ? expandPlaceholder(teile[i], feld) : teile[i];
    }
    return ergebnisText;
}

std::string RegelKontext::expandPlaceholder(const std::string& platzhalter, const IIdentifier& feld) {
    // Two "$" in a row leave an empty part between them, which stands for a literal "$".
    if (platzhalter.empty()) {
        return "$";
    }
    std::string text = trim(platzhalter, " ");
    const std::vector<int>& indices = feld.getIndices();
    // An offset applies to the last index, whereas a plain "#1" further down picks an index by its
    // position, counted from 0. This test must come first, because both forms start with "#".
    if (startsWith(text, "#") && text.find_first_of("+-") != std::string::npos) {
        // Calling back() on an empty vector is undefined, so a field without indices is turned
        // away here.
        if (indices.empty()) {
            throw std::out_of_range("Das Feld hat keinen Index fuer den Platzhalter '" + text + "'.");
        }
        return indexMitVersatz(text, indices.back());
    }
    if (startsWith(text, "#")) {
        // A position beyond the indices fails with the library's own out_of_range.
        const long position = toLong(text.substr(1));
        return std::to_string(indices.at(static_cast<std::size_t>(position)));
    }
    const bool mitWert = endsWith(text, ".Wert");
    if (mitWert) {
        text = text.substr(0, text.size() - 5);
    }
    // FeldMuster expects the usb in front of the indices, so usb -2 with indices 1, 3 becomes {-2,
    // 1, 3}. Letters in the reference are filled from this list.
    std::vector<int> kombination{feld.getUsb()};
    kombination.insert(kombination.end(), indices.begin(), indices.end());
    const IdentifierImpl referenz = FeldMuster(text, kombination).untergrenzenIdentifier();
    if (mitWert) {
        return anzeigeWert(referenz);
    }
    IdentifierImpl genannt = referenz;
    // Follows the same two switches as fuegeErgebnisEin, so a field named in the text matches the
    // reported one. The register replaces name and usb together, hence the usb is put back when it
    // is not to be taken over.
    if (laufzustand->isNeueSchnittstelle()) {
        genannt = usbRegisterIdentifier(referenz);
        if (!usbUebernehmen) {
            genannt.setUsb(referenz.getUsb());
        }
    } else if (usbUebernehmen) {
        genannt.setUsb(usbRegisterIdentifier(referenz).getUsb());
    }
    // The "$" signs are put back around the name, so a field reference stays marked in the
    // finished message.
    return "$" + laufzustand->getDaten()->getZusatzdatenWert(&genannt) + "$";
}

RegelStatus RegelKontext::praefixUngleich(const Kombination& kombination, const std::string& liste) {
    return praefixUngleich(kombination, teileListe(liste));
}

RegelStatus RegelKontext::praefixUngleich(const Kombination& kombination, const Texte& texte) {
    Texte werte;
    if (werteFuerMeldung(kombination, texte, werte) != 2) {
        return GILT_NICHT;
    }
    // Only the first value is cut: "201401" against "2014" is equal, but "2014" against "201401"
    // differs. A value shorter than four characters is compared whole.
    return werte[0].substr(0, 4) != werte[1] ? GILT : GILT_NICHT;
}

RegelStatus RegelKontext::finanzamtAbfrageUngleich(const Kombination& kombination, const std::string& liste) {
    return finanzamtAbfrageUngleich(kombination, teileListe(liste));
}

RegelStatus RegelKontext::finanzamtAbfrageUngleich(const Kombination& kombination, const Texte& texte) {
    Texte werte;
    if (werteFuerMeldung(kombination, texte, werte) != 2) {
        return GILT_NICHT;
    }
    // The conversion runs before the check for defdatenSteuernummer, so a first value that does
    // not start with a number throws bad_lexical_cast even when there is nothing to compare with.
    const int land = boost::lexical_cast<int>(werte[0].substr(0, 2));
    if (modus->defdatenSteuernummer == nullptr) {
        return GILT_NICHT;
    }
    return modus->defdatenSteuernummer->finanzamtAbfrage(land) != werte[1] ? GILT : GILT_NICHT;
}

RationalNumber RegelKontext::summe(const Kombination& kombination, const std::string& liste) {
    return summe(kombination, teileListe(liste));
}

// Adds the values as rational numbers, so decimal fractions bring no rounding error; with no
// values the sum is 0.
RationalNumber RegelKontext::summe(const Kombination& kombination, const Texte& texte) {
    Texte werte;
    werteListe(kombination, texte, werte);
    RationalNumber gesamt(0);
    for (const std::string& wert : werte) {
        gesamt += RationalNumber(wert);
    }
    return gesamt;
}

}  // namespace palvexrules_21_0
