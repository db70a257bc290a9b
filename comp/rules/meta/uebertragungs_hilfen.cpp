/*
 * Parses, copies, compares and collects field occurrences, and reads typed values out of meta
 * objects. Parsed text becomes new identifiers that reach the caller as owned pointers or as plain
 * copies. Collected names feed istAnwendbar, which decides whether a mapping definition concerns
 * the data at hand. The typed reads go through boost::any, so the type asked for must be exactly
 * the type stored.
 */
#include "rules/meta/uebertragungs_hilfen.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/engine/iface/daten.h"
#include "rules/engine/string_helpers.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/meta/zuordnungsdefinition.h"

namespace palvexrules_21_0 {

IdentifierImpl* parseIdentifierKlammer(const std::string& element) {
    // "Kz81[1,1]" splits into "Kz81" and "1,1]"; without its last character the second part gives
    // the indices 1 and 1.
    const std::vector<std::string> teile = splitAtChar(element, '[');
    if (teile.size() < 2) {
        throw std::runtime_error("Das Feldvorkommen '" + element +
                                 "' hat nicht die Form Name[Indizes].");
    }
    // The closing "]" is dropped unseen.
    const std::string& klammer = teile[1];
    const std::string liste = klammer.empty() ? klammer : klammer.substr(0, klammer.size() - 1);
    std::vector<int> indizes;
    for (const std::string& index : splitAtChar(liste, ',')) {
        indizes.push_back(boost::lexical_cast<int>(index));
    }
    return new IdentifierImpl(teile[0], indizes, INDEX_OFFEN);
}

void parseIdentifierKlammerListe(const std::string& text, std::vector<const IIdentifier*>& liste) {
    if (text.empty()) return;
    for (const std::string& element : splitAtChar(text, ';')) {
        // Holds the new identifier until the list has it, so a throwing push_back leaks nothing.
        std::unique_ptr<const IIdentifier> id(parseIdentifierKlammer(element));
        liste.push_back(id.get());
        id.release();
    }
}

void parseIdentifierKlammerWerte(const std::string& text, std::vector<IdentifierImpl>& liste) {
    if (text.empty()) return;
    for (const std::string& element : splitAtChar(text, ';')) {
        std::unique_ptr<IdentifierImpl> id(parseIdentifierKlammer(element));
        liste.push_back(*id);
    }
}

int indexAufStufe(const IIdentifier& id, unsigned stufe) {
    if (stufe >= id.getIndices().size()) {
        // The literal is split after \xDF because the following "e" would otherwise be read as
        // another hex digit.
        throw std::runtime_error("Die Indexstufe " + std::to_string(stufe) +
                                 " liegt au\xDF" "erhalb der Indizes des Feldes " + id.getName() + ".");
    }
    return id.getIndices()[stufe];
}

void kopiereMitIndex(const std::vector<IdentifierImpl>& identifier, int wert, unsigned stufe,
                     IdentifierBesitz& liste) {
    for (const IdentifierImpl& id : identifier) {
        // Called only for its exception, since the subscript below is unchecked. Copies added for
        // earlier occurrences stay in the list.
        indexAufStufe(id, stufe);
        auto kopie = std::make_unique<IdentifierImpl>(id);
        std::vector<int> indizes = kopie->getIndices();
        // With value 5 at level 1, B[2,1] becomes B[2,5]; levels count from 0.
        indizes[stufe] = wert;
        kopie->setIndices(indizes);
        liste.add(kopie.release());
    }
}

int hoechsterIndex(const IIdentifier& id) {
    // Starting at 1 makes an occurrence without indices, or with only zero or negative ones, yield
    // 1.
    int hoechster = 1;
    for (int index : id.getIndices()) hoechster = std::max(hoechster, index);
    return hoechster;
}

void sammleFeldnamen(IDaten& daten, std::set<std::string>& namen) {
    std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) namen.insert(iterator->getIdentifier().getName());
}

void sammleSchluesselnamen(const WerteMap& werte, std::set<std::string>& namen) {
    for (const auto& eintrag : werte) namen.insert(eintrag.first.getName());
}

bool istAnwendbar(const Zuordnungsdefinition& definition, const std::set<std::string>& namen) {
    for (const auto& einheit : definition.getQuelleinheiten()) {
        for (const IIdentifier* id : einheit) {
            // One matching name is enough; indices and sub-area numbers play no part.
            if (namen.count(id->getName()) != 0) return true;
        }
    }
    return false;
}

bool gleicherIdentifier(const IIdentifier& a, const IIdentifier& b) {
    return a.getName() == b.getName() && a.getIndices() == b.getIndices() && a.getUsb() == b.getUsb();
}

bool enthaeltGleichenIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier& id) {
    // The set is ordered by address, so equal content can only be found by walking through it.
    for (const IIdentifier* element : menge) {
        if (gleicherIdentifier(*element, id)) return true;
    }
    return false;
}

void leseWerteParameter(const std::vector<boost::any>& parameter, std::size_t position,
                        const std::string& fehlertext, WerteMap& werte) {
    // The pointer form of any_cast returns null on another type instead of throwing, so a missing,
    // empty or wrongly typed parameter ends in the same error.
    const auto* gegeben = position < parameter.size()
                              ? boost::any_cast<IdentifierWerte>(&parameter[position])
                              : nullptr;
    if (gegeben == nullptr) throw std::runtime_error(fehlertext);
    const IdentifierWerte kopie = *gegeben;
    for (const auto& eintrag : kopie) {
        if (eintrag.first == nullptr) throw std::runtime_error(fehlertext);
        const IIdentifier& id = *eintrag.first;
        // The key is built from the content, so two pointers to equal occurrences collapse into
        // one entry. Which of them comes first follows the address order of the source map.
        werte.emplace(IdentifierImpl(id.getName(), id.getIndices(), id.getUsb()), eintrag.second);
    }
}

const IMetaFeld* getMetaFeldByName(const std::string& name, const IMetaDatenartVZApp& datenart) {
    return boost::any_cast<const IMetaFeld*>(
        datenart.getWertParams(datenart_schluessel::KEY_MetaFeld, {boost::any(name)}));
}

const std::vector<const IIdentifier*>& getQuelleinheit(const IMetaZuordnung& zuordnung) {
    // The reference points into the mapping and is valid only as long as the mapping lives.
    return boost::any_cast<const std::vector<const IIdentifier*>&>(
        zuordnung.getWert(zuordnung_schluessel::KEY_Quelleinheit));
}

const Zieleinheit& getZieleinheit(const IMetaZuordnung& zuordnung) {
    return boost::any_cast<const Zieleinheit&>(zuordnung.getWert(zuordnung_schluessel::KEY_Zieleinheit));
}

void sammleErsteIndizes(const WerteMap& werte, std::set<int>& indizes) {
    for (const auto& eintrag : werte) {
        // The empty check must precede front(). A[2,7] contributes 2 here, but 7 in
        // sammleHoechsteIndizes.
        if (isNullText(eintrag.second) || eintrag.first.getIndices().empty()) continue;
        indizes.insert(eintrag.first.getIndices().front());
    }
}

void sammleHoechsteIndizes(const WerteMap& werte, std::set<int>& indizes) {
    for (const auto& eintrag : werte) {
        if (!isNullText(eintrag.second)) indizes.insert(hoechsterIndex(eintrag.first));
    }
}

void kopiereWerte(IDaten& daten, IdentifierWerte& werte) {
    std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) {
        const IIdentifier& id = iterator->getIdentifier();
        // Keyed by address, so the map is usable only while the data keeps these identifiers.
        werte.emplace(&id, daten.getWert(&id));
    }
}

}  // namespace palvexrules_21_0
