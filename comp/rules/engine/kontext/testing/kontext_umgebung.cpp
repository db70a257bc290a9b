/*
 * Sets up a run state from hand-given fields, values and formal errors, and builds one rule
 * context over it on demand. Tests fill the state first and then call kontext(), which hands out
 * the same context each time.
 */
#include "rules/engine/kontext/testing/kontext_umgebung.h"

namespace palvexrules_21_0 {

// The run state receives the address of meta, which is declared before it and so already
// constructed. All fields share the one format object, so changing it affects every field.
KontextUmgebung::KontextUmgebung(const std::vector<std::string>& felder, const std::string& pfad)
    : laufzustand(&meta) {
    for (const std::string& name : felder) {
        meta.fuegeFeldHinzu(name, pfad + "/" + name, 4);
        meta.formatDefinitionen[name] = &format;
    }
    laufzustand.setNeueSchnittstelle(true);
    laufzustand.setDaten(&daten);
}

void KontextUmgebung::fuelle(const std::string& name, const std::string& wert, std::vector<int> indices) {
    const IdentifierImpl feld(name, indices, -2);
    laufzustand.addWert(feld, wert, wert);
    laufzustand.registriereFeld(feld);
}

// The set of formal errors is rebuilt after each addition, so calls can be repeated in any number.
void KontextUmgebung::formalFehler(const std::string& name, std::vector<int> indices) {
    laufzustand.addFormalFehler(IdentifierImpl(name, indices, -2));
    laufzustand.bildeFormalFehlerMenge();
}

// Must come before the first kontext() call: the check name and the relevance levels are applied
// only when the context is created.
void KontextUmgebung::relevant(const std::vector<IdentifierImpl>& felder) {
    std::set<IdentifierImpl> menge(felder.begin(), felder.end());
    laufzustand.setRelevanteIdentifier(menge);
    for (const IdentifierImpl& feld : menge) {
        laufzustand.addRelevantesMuster(feld);
    }
    relevanzGesetzt = true;
}

RegelKontext& KontextUmgebung::kontext() {
    if (!regelKontext) {
        regelKontext = std::make_unique<RegelKontext>(&dispatcher, &laufzustand, &ergebnis, &modus, &logger,
                                                      relevanzGesetzt ? "pflichtFeldPruefung" : "", &meta);
        if (relevanzGesetzt) {
            regelKontext->setzeRelevanzEbenen();
        }
    }
    return *regelKontext;
}

}  // namespace palvexrules_21_0
