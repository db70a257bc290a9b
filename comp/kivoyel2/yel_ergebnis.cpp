/*
 * Decides which reports are kept and stamps each with the block that is current at that moment, so
 * the block has to be set before its reports arrive. addFehler sends an error through the test
 * number filter and the limit, then copies and counts it; addFehlerNummer ends in the same path.
 * addPluginFehler checks the limit alone, and hints skip both checks. The counters go by kind,
 * whereas the limit goes by the length of the error list.
 */
#include "kivoyel2/yel_ergebnis.h"

#include <climits>
#include <memory>
#include <utility>

#include "kivoyel2/step_logging.h"
#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/error_text_provider.h"
#include "plugin2/iface/processing_context.h"
#include "plugin2/iface/verarbeitungs_optionen.h"

namespace kivo::yel2 {

namespace {

const char* const fehlerMaxSchluessel = "validieren.fehler_max";
// The error id of the verifier's finding on a test identification number.
const char* const testIdNummerFehlerId = "testIDNummer";

// Counts above INT_MAX are capped, since a plain cast could turn them negative.
int alsInt(unsigned anzahl) {
    return anzahl > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(anzahl);
}

}  // namespace

YelErgebnis::YelErgebnis(plugin2::iface::ILogger* logger, plugin2::iface::IProcessingContext* context,
                         plugin2::iface::IErrorTextProvider* fehlertexte,
                         plugin2::iface::IEinstellungen* einstellungen)
    : fehlertexte_(fehlertexte), context_(context) {
    if (einstellungen == nullptr) {
        return;
    }
    int wert = 0;
    // getInt signals success with 0. A negative value is rejected before the cast, which would
    // turn -1 into a huge limit. After a failed read the limit stays 0, meaning unlimited.
    if (einstellungen->getInt(fehlerMaxSchluessel, wert) == 0 && wert >= 0) {
        maxAnzahlFehler_ = static_cast<unsigned>(wert);
        return;
    }
    if (fehlerAktiv(logger)) {
        logger->error(std::string("FEHLER: ") + "Fehler beim Auslesen der Einstellung \"" + fehlerMaxSchluessel +
                      "\"");
    }
}

void YelErgebnis::addHinweis(const std::string& regel, const std::string& fehlerId,
                             palvexrules_21_0::IIdentifier* feld, palvexrules_21_0::IIdentifier* zweitesFeld,
                             const std::string& text, int fehlerArt) {
    // Ownership is taken first because copying an identifier can throw, for example with fewer
    // than two indices. The two pointers must not name the same object, as each guard deletes its
    // own.
    std::unique_ptr<palvexrules_21_0::IIdentifier> feldBesitz(feld);
    std::unique_ptr<palvexrules_21_0::IIdentifier> zweitesFeldBesitz(zweitesFeld);
    hinweise_.push_back(
        Eintrag{aktuellerBlock_, regel, fehlerId, YELIdentifier(feld), YELIdentifier(zweitesFeld), text, fehlerArt});
}

void YelErgebnis::addFehler(const std::string& regel, const std::string& fehlerId,
                            palvexrules_21_0::IIdentifier* feld, palvexrules_21_0::IIdentifier* zweitesFeld,
                            const std::string& text, int fehlerArt) {
    std::unique_ptr<palvexrules_21_0::IIdentifier> feldBesitz(feld);
    std::unique_ptr<palvexrules_21_0::IIdentifier> zweitesFeldBesitz(zweitesFeld);
    if (istUnterdrueckteTestIdNummer(fehlerId) || limitErreicht()) {
        return;
    }
    // Both copies are made before anything is counted: an identifier that
    // cannot be copied leaves counts and list as they were.
    Eintrag eintrag{aktuellerBlock_, regel, fehlerId, YELIdentifier(feld), YELIdentifier(zweitesFeld), text,
                    fehlerArt};
    // Other kinds are kept without being counted, yet they still use up the limit.
    if (fehlerArt == 0) {
        ++anzahlArt0_;
    } else if (fehlerArt == 1) {
        ++anzahlArt1_;
    }
    fehler_.push_back(std::move(eintrag));
}

int YelErgebnis::getAnzahl(int fehlerArt) {
    if (fehlerArt == 0) {
        return alsInt(anzahlArt0_);
    }
    if (fehlerArt == 1) {
        return alsInt(anzahlArt1_);
    }
    return 0;
}

void YelErgebnis::addPluginFehler(int fehlerNummer, std::string text) {
    if (limitErreicht()) {
        return;
    }
    // The host's text is fetched after the limit check, so a dropped finding causes no lookup.
    if (text.empty() && fehlertexte_ != nullptr) {
        text = fehlertexte_->getFehlertext(fehlerNummer);
    }
    fehler_.push_back(
        Eintrag{aktuellerBlock_, std::string(), std::to_string(fehlerNummer), YELIdentifier(), YELIdentifier(),
                std::move(text), 1});
    ++anzahlArt1_;
}

void YelErgebnis::addFehlerNummer(const std::string& regel, int fehlerNummer, palvexrules_21_0::IIdentifier* feld,
                                  palvexrules_21_0::IIdentifier* zweitesFeld, int fehlerArt) {
    std::unique_ptr<palvexrules_21_0::IIdentifier> feldBesitz(feld);
    std::unique_ptr<palvexrules_21_0::IIdentifier> zweitesFeldBesitz(zweitesFeld);
    const std::string fehlerId = std::to_string(fehlerNummer);
    const std::string text = fehlertexte_ != nullptr ? fehlertexte_->getFehlertext(fehlerNummer) : std::string();
    // The guards let go only here, once the text lookup can no longer throw; addFehler then takes
    // over both identifiers.
    addFehler(regel, fehlerId, feldBesitz.release(), zweitesFeldBesitz.release(), text, fehlerArt);
}

bool YelErgebnis::limitErreicht() const {
    // The test runs before an insertion: with a limit of 3, sizes 0 to 2 let an error in and size
    // 3 stops it.
    return maxAnzahlFehler_ != 0 && fehler_.size() >= maxAnzahlFehler_;
}

bool YelErgebnis::istUnterdrueckteTestIdNummer(const std::string& fehlerId) const {
    if (fehlerId != testIdNummerFehlerId || context_ == nullptr) {
        return false;
    }
    // The option is read for each matching error, not stored at construction.
    plugin2::iface::IVerarbeitungsOptionen* optionen = context_->getOptionen();
    return optionen != nullptr && optionen->ignoriereTestIDNummer();
}

}  // namespace kivo::yel2
