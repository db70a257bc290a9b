#pragma once
// The rule engine's view of the host's tax-number definition data: an adapter
// over the definition provider of one processing call, and the three records
// it hands out. Each query refills the matching member and returns it, so an
// answer stays valid until the next query of the same kind.

#include <string>
#include <utility>
#include <vector>

#include "rules/engine/iface/defdaten_steuernummer.h"

namespace kivo::plugin2::iface {
class IDefinitionProvider;
}

namespace kivo::yel2 {

class FormatierungImpl : public palvexrules_21_0::IFormatierung {
public:
    int getStellenGruppe1() const override { return zahlen[0]; }
    int getStellenFinanzamt() const override { return zahlen[1]; }
    int getZahl3() const override { return zahlen[2]; }
    int getStellenGruppe2() const override { return zahlen[3]; }
    std::string getPraefix() const override { return texte[0]; }
    std::string getTrennerNachFinanzamt() const override { return texte[1]; }
    std::string getTrennerNachGruppe1() const override { return texte[2]; }
    std::string getTrennerNachGruppe2() const override { return texte[3]; }

    int zahlen[4] = {0, 0, 0, 0};
    std::string texte[4];
};

class FinanzamtAdresseImpl : public palvexrules_21_0::IFinanzamtAdresse {
public:
    const std::string& getAdressteil1() const override { return texte[0]; }
    const std::string& getAdressteil2() const override { return texte[1]; }
    const std::string& getAdressteil3() const override { return texte[2]; }
    const std::string& getFinanzamtName() const override { return texte[3]; }

    std::string texte[4];
};

class PruefziffernverfahrenDefinitionImpl : public palvexrules_21_0::IPruefziffernverfahrenDefinition {
public:
    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }

    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

class DefdatenSteuernummerImpl : public palvexrules_21_0::IDefdatenSteuernummer {
public:
    // The provider is borrowed and must outlive the adapter; a null provider
    // is refused with std::invalid_argument.
    explicit DefdatenSteuernummerImpl(plugin2::iface::IDefinitionProvider* provider);

    const palvexrules_21_0::IFormatierung& getFormatierung(int land) const override;
    bool istBundesfinanzamtsnummerBekannt(int bundesfinanzamtsnummer) const override;
    const palvexrules_21_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
        int land, int bundesfinanzamtsnummer, int bezirk) const override;
    const palvexrules_21_0::IFinanzamtAdresse& getFinanzamtAdresse(int finanzamtsnummer) const override;
    std::string finanzamtAbfrage(int nummer) const override;
    const std::vector<std::pair<std::string, std::string>>& getUngueltigeMuster(int land) const override;
    bool istLaenderkuerzelZulaessig(const std::string& laenderkuerzel) const override;

private:
    plugin2::iface::IDefinitionProvider* provider;
    mutable std::vector<std::pair<std::string, std::string>> finanzamtListe;
    mutable FormatierungImpl formatierung;
    mutable FinanzamtAdresseImpl adresse;
    mutable PruefziffernverfahrenDefinitionImpl pruefziffernverfahren;
};

}  // namespace kivo::yel2
