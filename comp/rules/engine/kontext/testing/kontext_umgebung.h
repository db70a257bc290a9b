#pragma once
// A rule-run context over a hand-filled run state, for tests of the rule
// language: fields of the 2014 return's shape (USB -2, four indices) under
// /Anmeldungssteuern/Steuerfall/..., values and formal errors set directly.

#include <memory>
#include <string>
#include <vector>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/engine/run/testing/pruef_umgebung.h"
#include "rules/engine/testing/aufzeichnender_logger.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "rules/engine/validierungs_modus.h"

namespace palvexrules_21_0 {

class KontextUmgebung {
public:
    // Registers the fields by unique name, each at pfad + "/" + name.
    KontextUmgebung(const std::vector<std::string>& felder,
                    const std::string& pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung");

    // The value of the field's occurrence with USB -2 and the indices.
    void fuelle(const std::string& name, const std::string& wert, std::vector<int> indices = {1, 1, 1, 1});
    // The occurrence failed the formal pass.
    void formalFehler(const std::string& name, std::vector<int> indices = {1, 1, 1, 1});
    // The occurrences given relevant, as a partial run sets them up.
    void relevant(const std::vector<IdentifierImpl>& felder);

    RegelKontext& kontext();
    std::vector<ErgebnisEintrag> ergebnisse() const { return ergebnis.getErgebnisse(); }

    MetaDataValidierungFake meta;
    AkzeptierendesFormat format{FormatTyp::String, "JJJJ"};
    Laufzustand laufzustand;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    ValidierungsModus modus;
    AufzeichnenderLogger logger;
    TestDispatcher dispatcher;
    std::vector<int> kombination{-2, 1, 1, 1, 1};

private:
    std::unique_ptr<RegelKontext> regelKontext;
    bool relevanzGesetzt = false;
};

}  // namespace palvexrules_21_0
