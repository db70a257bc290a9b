#pragma once
// One check run over one payload: the formal pass over every value, the gate
// that decides whether the plausibility rules may run, and the rule phase
// through the form's rule dispatcher. Created on the stack of a validator's
// entry for one call.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/engine/iface/identifier.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/engine/validation_logger.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

class IDaten;
class IFeldSchluesselDaten;
class IFeldSchluesselErgebnis;
class IDefdatenSteuernummer;
class IErgebnis;
class IFormatDefinition;
class ILogger;
class IValidatorIntern;

class CheckCommand {
public:
    // Invalid display information in the mode fails here with
    // UngueltigeDarstellungsInformationException.
    CheckCommand(IValidatorIntern* validatorIntern, const ValidierungsModus& modus, IMetaDataValidierung* meta,
                 ILogger* logger);
    virtual ~CheckCommand() = default;
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    // Full run: every field formally, then every rule of the mode's rule kind.
    void checkAll(IDaten& daten, const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis);
    // Partial run: the relevant occurrences formally, then their rules.
    void check(IDaten& daten, const std::set<const IIdentifier*>& felder,
               const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis);

    // The same runs for callers that name fields by FeldSchluessel; the
    // findings reach the caller's result object at the end of the run.
    void checkAllAlt(IFeldSchluesselDaten& daten, const ApplikationsbedingungenAlt& applikationsbedingungen,
                     IFeldSchluesselErgebnis& ergebnis);
    void checkAlt(IFeldSchluesselDaten& daten, const std::set<FeldSchluessel>& felder,
                  const ApplikationsbedingungenAlt& applikationsbedingungen, IFeldSchluesselErgebnis& ergebnis);

    void alleRegeln(IErgebnis& ergebnis);
    void teilRegeln(const std::set<const IIdentifier*>& felder, IErgebnis& ergebnis);
    // The gate between the formal pass and the rules.
    bool plausibilitaetFreigabe(IErgebnis& ergebnis);
    // relevant: the occurrences whose values are checked; null or empty for all.
    void formalePruefung(IErgebnis& ergebnis, const std::set<IdentifierImpl>* relevant);
    void setRelevanteIdentifier(const std::set<IdentifierImpl>& felder);

    std::set<IdentifierImpl> bildeRelevanteIdentifier(const std::set<const IIdentifier*>& felder);
    void pruefeUsbAbdeckung(const std::set<IdentifierImpl>& felder);
    std::map<std::string, IdentifierImpl> bildeRelevanzMuster(const std::set<IdentifierImpl>& felder);

    // --- Steps of the formal pass ---
    bool pruefeAnzahlIndices(const IIdentifier& feld, unsigned erwartet, IErgebnis& ergebnis);
    bool pruefeIndexUntergrenzen(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen, IErgebnis& ergebnis);
    bool pruefeIndexObergrenzen(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen,
                                const IFormatDefinition* format, IErgebnis& ergebnis);
    bool pruefeIndexBereiche(const IIdentifier& feld, const PfadeUndMaxIndices& ebenen,
                             const IFormatDefinition* format, IErgebnis& ergebnis);
    // uniqueName: the field's unique name, as the formal pass has looked it up.
    bool pruefeUsb(const IIdentifier& feld, const std::string& uniqueName, const IFormatDefinition* format,
                   IErgebnis& ergebnis);
    // 0 valid, 1 formal error, 2 valid except for the finding "testIDNummer".
    int pruefeFeldwert(IErgebnis& ergebnis, const std::string& wert, const IIdentifier& feld,
                       const IFormatDefinition* format);
    bool istImZeichensatz(const std::string& wert) const;
    void fuegeFormalFehlerEin(IErgebnis& ergebnis, const IIdentifier& feld, const std::string& schluessel,
                              const std::string& text);
    void fuegeFormalFehlerEinStill(IErgebnis& ergebnis, const IIdentifier& feld, std::string schluessel,
                                   std::string text);

    Laufzustand& getLaufzustand() { return laufzustand; }
    int getAnzahlTestIdNummern() const { return anzahlTestIdNummern; }
    int getGroessterMaxUsb() const { return groessterMaxUsb; }

    // As pruefeUsb, with the field's largest USB at hand.
    bool pruefeUsbGegen(const IIdentifier& feld, long maxUsb, IErgebnis& ergebnis);

private:
    // A value that passed the formal pass under its normalised occurrence,
    // with what the run state registers about its field: whether it has a
    // USB and its form-sheet name (null: asked by name).
    struct GepruefterWert {
        IdentifierImpl feld;
        std::string eingabe;
        std::string intern;
        bool mitUsb;
        const std::string* vordruckName;
    };
    // The values of a formal pass, each occurrence once, in the order of the
    // payload; `ordnung` gives their positions in key order.
    struct GepruefteWerte {
        std::vector<GepruefterWert> eintraege;
        std::vector<std::uint32_t> ordnung;
        // Empty, with the memory kept.
        void leere() {
            eintraege.clear();
            ordnung.clear();
        }
    };
    // The list of one formal pass, with the memory of this thread's earlier
    // passes: it is taken from the thread when the pass starts and given
    // back empty when it ends (also through an exception), so a pass nested
    // in another just starts with a list of its own.
    struct GepruefteWerteDesThreads {
        GepruefteWerteDesThreads();
        ~GepruefteWerteDesThreads();
        GepruefteWerteDesThreads(const GepruefteWerteDesThreads&) = delete;
        GepruefteWerteDesThreads& operator=(const GepruefteWerteDesThreads&) = delete;
        static GepruefteWerte& vorrat();
        GepruefteWerte werte;
    };
    // Empties gepruefteWerte.
    void uebernehmeWerte(GepruefteWerte& gepruefteWerte);
    void meldeFormalFehler(IErgebnis& ergebnis, const IIdentifier& feld, const std::string& schluessel,
                           const std::string& text, bool mitInfo);
    template <typename Rumpf>
    void mitLaufHandlern(Rumpf rumpf);

    Laufzustand laufzustand;
    GepruefteDarstellungsInformation darstellung;
    const IDefdatenSteuernummer* defdaten;
    IValidatorIntern* validatorIntern;
    ValidierungsModus modus;
    bool formalFehlerMelden;
    IMetaDataValidierung* meta;
    ValidationLogger logger;
    int anzahlTestIdNummern = 0;
    int groessterMaxUsb = -1;
};

}  // namespace palvexrules_21_0
