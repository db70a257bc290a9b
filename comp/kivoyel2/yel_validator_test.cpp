#include "kivoyel2/yel_validator.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gtest/gtest.h>

#include "kivoyel2/testing/auswahl_meta_daten.h"
#include "kivoyel2/testing/aufzeichnender_validator.h"
#include "kivoyel2/testing/kopf_und_definitionen.h"
#include "kivoyel2/testing/protokoll_logger.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "kivoyel2/yel_identifier.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/iface/defdaten_steuernummer.h"
#include "util/clock.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderValidator;

const std::string PFAD = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";

void setze(YELDaten& block, const std::string& name, const std::string& wert) {
    const YELIdentifier feld(name, {1, 1, 1, 1});
    block.setWert(&feld, wert);
}

struct Umgebung {
    util::ScopedClock uhr{util::FixedClock(2014, 3, 5)};
    testing::AuswahlMetaDaten meta;
    AufzeichnenderValidator validator{&meta};
    testing::ProtokollLogger logger;
    testing::StellbarerTransferHeader header;
    testing::TabellenDefinitionen definitionen;
    YELDaten block{"/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]"};
    YelErgebnis ergebnis{nullptr, nullptr, nullptr, nullptr};

    Umgebung() {
        setze(block, PFAD + "/Jahr", "2014");
    }
    ~Umgebung() = default;

    int pruefe(plugin2::iface::IDefinitionProvider* provider) {
        YelValidator schritt(&logger, &validator);
        return schritt.process(&header, block, provider, ergebnis);
    }
    int pruefe() { return pruefe(&definitionen); }
};

TEST(YelValidator, CleanBlockRunsTheFullCheckInTheDefaultModeWithTheCallsDefinitionData) {
    Umgebung u;
    bool amtBekannt = false;
    u.validator.aktion = [&](palvexrules_21_0::IDaten&, palvexrules_21_0::IErgebnis&,
                             const palvexrules_21_0::ValidierungsModus& modus) {
        amtBekannt = modus.defdatenSteuernummer->istBundesfinanzamtsnummerBekannt(9198);
    };

    EXPECT_EQ(u.pruefe(), 0);

    ASSERT_EQ(u.validator.aufrufe.size(), 1u);
    const AufzeichnenderValidator::Aufruf& aufruf = u.validator.aufrufe[0];
    EXPECT_TRUE(aufruf.checkAll);
    EXPECT_EQ(aufruf.anzahlBedingungen, 0u);
    EXPECT_EQ(aufruf.modus.pruefungsart, 2);
    EXPECT_EQ(aufruf.modus.regelart, 2);
    EXPECT_EQ(aufruf.modus.maxAnzahlWerteFehler, 0);
    EXPECT_EQ(aufruf.modus.maxAnzahlAuslassungsFehler, 0);
    EXPECT_EQ(aufruf.modus.getAktuellesDatum(), boost::gregorian::date(2014, 3, 5));
    EXPECT_TRUE(amtBekannt);
    EXPECT_EQ(u.definitionen.gefragteAemter, std::vector<int>{9198});
    EXPECT_EQ(u.logger.zeilenVon("debug"),
              std::vector<std::string>{"Beende Validierung mit Generat: Keine Fehler gefunden"});
}

TEST(YelValidator, ErrorsOfTheCollectorMakeTheCodeAlsoThoseOfEarlierBlocks) {
    struct Fall {
        int frueher;        // plug-in errors kept before the run
        int werteFehler;    // reported by the run
        int auslassungen;
        int code;
        const char* info;
    };
    const Fall faelle[] = {
        {1, 0, 0, 610001002, "Beende Validierung mit Generate: 1 Fehler gefunden"},
        {0, 1, 1, 610001002, "Beende Validierung mit Generate: 2 Fehler gefunden"},
        {0, 0, 0, 0, nullptr},
    };
    for (const Fall& fall : faelle) {
        Umgebung u;
        for (int i = 0; i < fall.frueher; ++i) u.ergebnis.addPluginFehler(80, "frueher");
        u.validator.aktion = [&](palvexrules_21_0::IDaten&, palvexrules_21_0::IErgebnis& ergebnis,
                                 const palvexrules_21_0::ValidierungsModus&) {
            for (int i = 0; i < fall.werteFehler; ++i) {
                ergebnis.addFehler("r", "1", new YELIdentifier(PFAD + "/Kz81", {1, 1, 1, 1}), new YELIdentifier(),
                                   "Wert", 1);
            }
            for (int i = 0; i < fall.auslassungen; ++i) {
                ergebnis.addFehler("r", "2", new YELIdentifier(PFAD + "/Kz83", {1, 1, 1, 1}), new YELIdentifier(),
                                   "fehlt", 0);
            }
        };
        EXPECT_EQ(u.pruefe(), fall.code);
        EXPECT_EQ(u.logger.zeilenVon("info"),
                  fall.info ? std::vector<std::string>{fall.info} : std::vector<std::string>{});
    }
}

TEST(YelValidator, PartialCheckGetsTheFirstPageFieldsOfTheBlockOnly) {
    Umgebung u;
    u.header.teilpruefung = true;
    u.meta.neuesFeld("", PFAD + "/Jahr").werte["ErsteSeiteFeld"] = true;
    u.meta.neuesFeld("", PFAD + "/Kz81").werte["ErsteSeiteFeld"] = false;
    setze(u.block, PFAD + "/Kz81", "100");
    setze(u.block, PFAD + "/Unbekannt", "x");

    EXPECT_EQ(u.pruefe(), 0);
    ASSERT_EQ(u.validator.aufrufe.size(), 1u);
    EXPECT_FALSE(u.validator.aufrufe[0].checkAll);
    EXPECT_EQ(u.validator.aufrufe[0].felder, std::vector<std::string>{PFAD + "/Jahr"});
    EXPECT_EQ(u.validator.aufrufe[0].modus.pruefungsart, 2);
}

TEST(YelValidator, PartialCheckWithoutFirstPageFieldsGetsAnEmptySet) {
    Umgebung u;
    u.header.teilpruefung = true;
    u.meta.neuesFeld("", PFAD + "/Jahr").werte["ErsteSeiteFeld"] = false;

    EXPECT_EQ(u.pruefe(), 0);
    ASSERT_EQ(u.validator.aufrufe.size(), 1u);
    EXPECT_FALSE(u.validator.aufrufe[0].checkAll);
    EXPECT_TRUE(u.validator.aufrufe[0].felder.empty());
}

TEST(YelValidator, ValidatorFailuresBecomeCodesAndNothingElseIsCaught) {
    Umgebung u;
    u.validator.aktion = [](palvexrules_21_0::IDaten&, palvexrules_21_0::IErgebnis&,
                            const palvexrules_21_0::ValidierungsModus&) {
        throw palvexrules_21_0::FeldInRegelMengeNichtDefiniertException("Kz999", "kivo", "2014", "UStVA");
    };
    EXPECT_EQ(u.pruefe(), 610301106);
    ASSERT_EQ(u.logger.zeilenVon("error").size(), 1u);
    EXPECT_EQ(u.logger.zeilenVon("error")[0].rfind("Unerwartete Elemente im Eingangs-XML gefunden: ", 0), 0u);

    Umgebung v;
    v.validator.aktion = [](palvexrules_21_0::IDaten&, palvexrules_21_0::IErgebnis&,
                            const palvexrules_21_0::ValidierungsModus&) {
        throw palvexrules_21_0::ValidatorException("kivo", "2014", "UStVA", "kaputt");
    };
    EXPECT_EQ(v.pruefe(), 610001032);
    ASSERT_EQ(v.logger.zeilenVon("error").size(), 1u);
    EXPECT_EQ(v.logger.zeilenVon("error")[0].rfind("Aufruf des Validators scheiterte: ", 0), 0u);

    Umgebung w;
    w.validator.aktion = [](palvexrules_21_0::IDaten&, palvexrules_21_0::IErgebnis&,
                            const palvexrules_21_0::ValidierungsModus&) { throw std::runtime_error("anders"); };
    EXPECT_THROW(w.pruefe(), std::runtime_error);
}

TEST(YelValidator, WithoutDefinitionDataTheCheckIsRefused) {
    Umgebung u;
    EXPECT_EQ(u.pruefe(nullptr), 610001032);
    EXPECT_TRUE(u.validator.aufrufe.empty());
    EXPECT_EQ(u.logger.zeilenVon("error"),
              std::vector<std::string>{"FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden"});
}

class MerkBedingung : public YelApplikationsbedingung {
public:
    bool pruefe(palvexrules_21_0::IDaten*, const palvexrules_21_0::IIdentifier&,
                const std::set<const palvexrules_21_0::IIdentifier*>&,
                const std::set<const palvexrules_21_0::IIdentifier*>&, palvexrules_21_0::ILogger*) override {
        return true;
    }
};

TEST(YelValidator, ConditionsGetTheRunDataAndReachTheValidator) {
    Umgebung u;
    auto bedingung = std::make_shared<MerkBedingung>();
    YelValidator schritt(&u.logger, &u.validator);
    schritt.addApplikationsbedingung("Merk", bedingung);

    EXPECT_EQ(schritt.process(&u.header, u.block, &u.definitionen, u.ergebnis), 0);
    EXPECT_EQ(u.validator.aufrufe.at(0).anzahlBedingungen, 1u);
    EXPECT_EQ(bedingung->getTransferHeader(), &u.header);
    EXPECT_EQ(bedingung->getNutzdaten(), &u.block);
    EXPECT_EQ(bedingung->getDefinitionProvider(), &u.definitionen);
    EXPECT_EQ(bedingung->getErgebnis(), &u.ergebnis);
}

}  // namespace
}  // namespace kivo::yel2
