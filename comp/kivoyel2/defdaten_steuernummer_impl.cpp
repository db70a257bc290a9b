/*
 * Answers the rule engine's tax-number questions by asking the host's provider and copying what it
 * returns into members of its own. Records that the host allocates pass through pruefeSatz, which
 * refuses null and takes ownership, and are gone again when the query returns. The query methods
 * are const but write to mutable members, so two threads must not use one adapter at the same
 * time. Yes/no answers and the land text are passed on by value and touch no shared state.
 */
#include "kivoyel2/defdaten_steuernummer_impl.h"

#include <memory>
#include <stdexcept>

#include "kivoyel2/finanzamtsdaten.h"
#include "plugin2/iface/definition_provider.h"

namespace kivo::yel2 {
namespace {

// The host promises a record for every state; a missing one is a broken
// contract, reported instead of read through.
template <typename Satz>
std::unique_ptr<Satz> pruefeSatz(Satz* satz, const char* art) {
    if (satz == nullptr) {
        throw std::runtime_error(std::string("Der Definitions-Provider liefert kein ") + art);
    }
    return std::unique_ptr<Satz>(satz);
}

}  // namespace

// The one null check here lets the queries use the pointer without testing it again.
DefdatenSteuernummerImpl::DefdatenSteuernummerImpl(plugin2::iface::IDefinitionProvider* provider)
    : provider(provider) {
    if (provider == nullptr) {
        throw std::invalid_argument("DefdatenSteuernummerImpl: kein Definitions-Provider angegeben");
    }
}

const palvexrules_21_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int land) const {
    // The host's record is owned here and destroyed on every path.
    const auto daten = pruefeSatz(provider->getFormatierung(land), "Formatierungsdaten");
    // The indexes must match the getters of FormatierungImpl, whose order differs from the order
    // of the separators' names: texte[1] follows the office part, texte[2] group 1. A getter that
    // throws midway leaves the earlier slots new and the later ones old.
    formatierung.zahlen[0] = daten->getStellenGruppe1();
    formatierung.zahlen[1] = daten->getStellenFinanzamt();
    formatierung.zahlen[2] = daten->getZahl3();
    formatierung.zahlen[3] = daten->getStellenGruppe2();
    formatierung.texte[0] = daten->getPraefix();
    formatierung.texte[1] = daten->getTrennerNachFinanzamt();
    formatierung.texte[2] = daten->getTrennerNachGruppe1();
    formatierung.texte[3] = daten->getTrennerNachGruppe2();
    return formatierung;
}

bool DefdatenSteuernummerImpl::istBundesfinanzamtsnummerBekannt(int bundesfinanzamtsnummer) const {
    return provider->istFinanzamtBekannt(bundesfinanzamtsnummer);
}

const palvexrules_21_0::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int land, int bundesfinanzamtsnummer, int bezirk) const {
    const auto daten =
        pruefeSatz(provider->getPruefziffernverfahren(land, bundesfinanzamtsnummer, bezirk), "Pruefziffernverfahren");
    // Name and both vectors are copied because daten is destroyed on return.
    pruefziffernverfahren.name = daten->getName();
    pruefziffernverfahren.faktoren = daten->getFaktoren();
    pruefziffernverfahren.summanden = daten->getSummanden();
    return pruefziffernverfahren;
}

const palvexrules_21_0::IFinanzamtAdresse& DefdatenSteuernummerImpl::getFinanzamtAdresse(int finanzamtsnummer) const {
    // Whether the provider knows the office is not asked: an unknown office
    // leaves whatever the provider wrote, normally four empty texts.
    Finanzamtsdaten daten;
    // The number goes out as plain decimal text without padding, so 42 is asked as "42". A fresh
    // record for each call keeps lines of an earlier office from showing through.
    provider->getFinanzamtsdaten(std::to_string(finanzamtsnummer), &daten, 0);
    adresse.texte[0] = daten.getAdresszeile1();
    adresse.texte[1] = daten.getAdresszeile2();
    adresse.texte[2] = daten.getAdresszeile3();
    adresse.texte[3] = daten.getFinanzamtName();
    return adresse;
}

std::string DefdatenSteuernummerImpl::finanzamtAbfrage(int nummer) const { return provider->getLand(nummer); }

const std::vector<std::pair<std::string, std::string>>& DefdatenSteuernummerImpl::getUngueltigeMuster(int land) const {
    // The assignment keeps the vector object but replaces its elements, so iterators and element
    // references from an earlier answer become invalid.
    finanzamtListe = provider->getFinanzamtListe(land);
    return finanzamtListe;
}

bool DefdatenSteuernummerImpl::istLaenderkuerzelZulaessig(const std::string& laenderkuerzel) const {
    return provider->istLaenderkuerzelBekannt(laenderkuerzel);
}

}  // namespace kivo::yel2
