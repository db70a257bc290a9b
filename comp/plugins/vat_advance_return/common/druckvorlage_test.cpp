// The embedded page template: the block the build packs, its inflation to
// exactly the recorded size, and the items of the template that the print
// classes and the engine rely on.

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "kivoyel2/print/print_utils.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "plugins/vat_advance_return/common/druckvorlage_block.h"
#include "plugins/vat_advance_return/common/plugin_identitaet.h"
#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "util/xml/str_x.h"
#include "util/xml/x_str.h"

namespace kivo::ustva {
namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;

std::string inflate(std::uint32_t groesse, int& rc) {
    std::string text(groesse, '\0');
    uLongf laenge = groesse;
    rc = uncompress(reinterpret_cast<Bytef*>(&text[0]), &laenge, DRUCKVORLAGE_BLOCK, DRUCKVORLAGE_BLOCK_LAENGE);
    text.resize(laenge);
    return text;
}

const std::string& vorlageText() {
    static const std::string text = [] {
        int rc = Z_DATA_ERROR;
        std::string inflated = inflate(DRUCKVORLAGE_GROESSE, rc);
        return rc == Z_OK ? inflated : std::string();
    }();
    return text;
}

std::string text(const XMLCh* unicode) { return util::xml::transcodeToString(unicode, false); }

std::string name(const DOMElement* e) { return text(e->getTagName()); }

std::string attr(const DOMElement* e, const char* attribut) {
    return text(e->getAttribute(util::xml::XStr(attribut).unicodeForm()));
}

bool hasAttr(const DOMElement* e, const char* attribut) {
    return e->hasAttribute(util::xml::XStr(attribut).unicodeForm());
}

// The element children of e, all of them or those with the given name.
std::vector<const DOMElement*> children(const DOMElement* e, const std::string& filter = "") {
    std::vector<const DOMElement*> result;
    for (const DOMNode* n = e->getFirstChild(); n != nullptr; n = n->getNextSibling()) {
        if (n->getNodeType() == DOMNode::ELEMENT_NODE) {
            const auto* child = static_cast<const DOMElement*>(n);
            if (filter.empty() || name(child) == filter) {
                result.push_back(child);
            }
        }
    }
    return result;
}

void collectDescendants(const DOMElement* e, std::vector<const DOMElement*>& out) {
    for (const DOMElement* c : children(e)) {
        out.push_back(c);
        collectDescendants(c, out);
    }
}

std::vector<const DOMElement*> descendants(const DOMElement* e) {
    std::vector<const DOMElement*> out;
    collectDescendants(e, out);
    return out;
}

// The variable elements of e as name -> value, in document order.
std::vector<std::pair<std::string, std::string>> variables(const DOMElement* e) {
    std::vector<std::pair<std::string, std::string>> result;
    for (const DOMElement* v : children(e, "variable")) {
        result.emplace_back(attr(v, "varname"), attr(v, "varstringwert"));
    }
    return result;
}

// The inflated template parsed once for all tests (no DTD, no external entity).
class DruckvorlageDokument : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        util::xml::StrX::getTranscoder();
        parser_ = new xercesc::XercesDOMParser();
        parser_->setValidationScheme(xercesc::XercesDOMParser::Val_Never);
        parser_->setDoNamespaces(false);
        parser_->setLoadExternalDTD(false);
        parser_->setDisableDefaultEntityResolution(true);
        const std::string& vorlage = vorlageText();
        xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(vorlage.data()), vorlage.size(),
                                          "2014_UStVA.xml");
        parser_->parse(quelle);
        fehler_ = parser_->getErrorCount();
    }
    static void TearDownTestSuite() {
        delete parser_;
        parser_ = nullptr;
    }

    const DOMElement* root() const {
        return parser_->getDocument() != nullptr ? parser_->getDocument()->getDocumentElement() : nullptr;
    }
    const DOMElement* only(const DOMElement* e, const std::string& child) const {
        const auto found = children(e, child);
        EXPECT_EQ(found.size(), 1u) << child;
        return found.empty() ? nullptr : found.front();
    }
    // Every template of the formatvorlagen section by name.
    std::map<std::string, const DOMElement*> vorlagen() const {
        std::map<std::string, const DOMElement*> result;
        for (const DOMElement* v : children(only(root(), "formatvorlagen"))) {
            EXPECT_TRUE(result.emplace(attr(v, "name"), v).second) << "doppelte Vorlage " << attr(v, "name");
        }
        return result;
    }
    // Every text attribute of the formatvorlagen section and every global variable value.
    std::string alleTexte() const {
        std::string result;
        for (const DOMElement* e : descendants(root())) {
            result += attr(e, "text") + "\n" + attr(e, "varstringwert") + "\n";
        }
        return result;
    }

    static xercesc::XercesDOMParser* parser_;
    static std::size_t fehler_;
};

xercesc::XercesDOMParser* DruckvorlageDokument::parser_ = nullptr;
std::size_t DruckvorlageDokument::fehler_ = 0;

const char* const KOMPONENTEN[][3] = {
    {"FormatTemplateRenderer", "FormatTemplateRendererIndexed", "benutzeKomponenten"},
    {"PropertyPublisherAttendant", "PropertyPublisherAttendant", "exportModus"},
    {"MainIteratorAttendant", "BasicIteratorAttendant", nullptr},
};

const char* const RENDERER[] = {
    "HaruDruckText",        "HaruDruckTextFrei",      "HaruDruckZeile", "HaruLaufdatenbereich",
    "HaruDruckRechteck",    "HaruDruckLinie",         "HaruDruckTrennlinie", "HaruErstelleDokument",
    "HaruTabellenZeile",    "HaruDruckSpalte",        "HaruDruckSpalteDef",
};

TEST(DruckvorlageBlock, HoldsTheStreamTheIdentificationAndAZeroByte) {
    ASSERT_GT(DRUCKVORLAGE_BLOCK_LAENGE, DRUCKVORLAGE_KOMPRIMIERTE_GROESSE);
    EXPECT_EQ(DRUCKVORLAGE_BLOCK[0], 0x78);
    EXPECT_EQ(DRUCKVORLAGE_BLOCK[1], 0xDA);  // maximum compression
    const std::string kennung = "@(#)DruckVorlage|" + std::to_string(DRUCKVORLAGE_KOMPRIMIERTE_GROESSE) + "|" +
                                std::to_string(DRUCKVORLAGE_GROESSE) + "|2014_UStVA.xml";
    EXPECT_EQ(std::string(DRUCKVORLAGE_DATEINAME), "2014_UStVA.xml");
    ASSERT_EQ(DRUCKVORLAGE_BLOCK_LAENGE, DRUCKVORLAGE_KOMPRIMIERTE_GROESSE + kennung.size() + 1);
    const char* ende = reinterpret_cast<const char*>(DRUCKVORLAGE_BLOCK) + DRUCKVORLAGE_KOMPRIMIERTE_GROESSE;
    EXPECT_EQ(std::string(ende, kennung.size()), kennung);
    EXPECT_EQ(DRUCKVORLAGE_BLOCK[DRUCKVORLAGE_BLOCK_LAENGE - 1], 0);
}

TEST(DruckvorlageBlock, InflatesToExactlyTheRecordedSizeAndTheAssetOfTheTree) {
    int rc = Z_DATA_ERROR;
    const std::string text = inflate(DRUCKVORLAGE_GROESSE, rc);
    ASSERT_EQ(rc, Z_OK);
    EXPECT_EQ(text.size(), DRUCKVORLAGE_GROESSE);
    std::ifstream asset(KIVO_DRUCKVORLAGE_DATEI, std::ios::binary);
    ASSERT_TRUE(asset) << KIVO_DRUCKVORLAGE_DATEI;
    EXPECT_EQ(text, std::string(std::istreambuf_iterator<char>(asset), std::istreambuf_iterator<char>()));

    // One byte less does not hold the template: the recorded size is not generous.
    inflate(DRUCKVORLAGE_GROESSE - 1, rc);
    EXPECT_EQ(rc, Z_BUF_ERROR);
}

TEST(DruckvorlageBlock, WithoutSettingsThePrintDriverGetsExactlyTheAsset) {
    kivo::yel2::testing::AufzeichnenderHostLogger logger;
    std::string text;
    ASSERT_TRUE(kivo::yel2::PrintUtils::getPageDescription(DRUCKVORLAGE_BLOCK, DRUCKVORLAGE_BLOCK_LAENGE,
                                                           &druckvorlagenbeschreibung(), text, nullptr, &logger));
    EXPECT_EQ(text.size(), druckvorlagenbeschreibung().unkomprimierteGroesse);
    EXPECT_EQ(text, vorlageText());
    EXPECT_TRUE(logger.aufrufe.empty());
}

TEST_F(DruckvorlageDokument, IsAnIso885915DocumentWithTheDescriptorsValues) {
    EXPECT_EQ(vorlageText().rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", 0), 0u);
    ASSERT_EQ(fehler_, 0u);
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(name(root()), "kivoprint");
    EXPECT_EQ(attr(root(), "template"), "anmst");
    EXPECT_EQ(attr(root(), "zr-veranlagungszeitraum"), "2014");
    EXPECT_EQ(attr(root(), "zr-datenart"), "UStVA");
    EXPECT_EQ(attr(root(), "zr-label"), "1.2.2.6.1");

    std::vector<std::string> reihenfolge;
    for (const DOMElement* c : children(root())) {
        reihenfolge.push_back(name(c));
    }
    std::vector<std::string> erwartet(11, "registrierklasse");
    erwartet.insert(erwartet.end(), {"konfigurationen", "fixierungen", "laufdaten", "formatvorlagen"});
    EXPECT_EQ(reihenfolge, erwartet);
}

TEST_F(DruckvorlageDokument, RegistersTheElevenRendererElements) {
    const auto klassen = children(root(), "registrierklasse");
    ASSERT_EQ(klassen.size(), std::size(RENDERER));
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        EXPECT_EQ(attr(klassen[i], "elementname"), RENDERER[i]);
        EXPECT_EQ(attr(klassen[i], "klassenname"), std::string("XML") + RENDERER[i]);
    }
}

TEST_F(DruckvorlageDokument, ConfiguresBothClientsWithTheThreeComponents) {
    const auto konfigurationen = children(only(root(), "konfigurationen"));
    ASSERT_EQ(konfigurationen.size(), 2u);
    const char* const erwartet[][3] = {{"swhersteller", "pdf", "swhersteller"}, {"server", "pdf", "server"}};
    const std::map<std::string, std::string> werte = {
        {"benutzeKomponenten", "PropertyPublisherAttendant,MainIteratorAttendant"}, {"exportModus", "MAPPING"}};
    for (std::size_t k = 0; k < 2; ++k) {
        const DOMElement* konfiguration = konfigurationen[k];
        EXPECT_EQ(name(konfiguration), "konfiguration");
        EXPECT_EQ(attr(konfiguration, "name"), erwartet[k][0]);
        EXPECT_EQ(attr(konfiguration, "typ"), erwartet[k][1]);
        EXPECT_EQ(attr(konfiguration, "klienten"), erwartet[k][2]);
        const auto komponenten = children(konfiguration);
        ASSERT_EQ(komponenten.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(KOMPONENTEN[i][0]);
            EXPECT_EQ(name(komponenten[i]), "komponente");
            EXPECT_EQ(attr(komponenten[i], "name"), KOMPONENTEN[i][0]);
            EXPECT_EQ(attr(komponenten[i], "klassenname"), KOMPONENTEN[i][1]);
            const auto vars = variables(komponenten[i]);
            if (KOMPONENTEN[i][2] == nullptr) {
                EXPECT_TRUE(vars.empty());
            } else {
                ASSERT_EQ(vars.size(), 1u);
                EXPECT_EQ(vars[0].first, KOMPONENTEN[i][2]);
                EXPECT_EQ(vars[0].second, werte.at(KOMPONENTEN[i][2]));
            }
        }
    }
}

TEST_F(DruckvorlageDokument, GivesTheFixationItsExportsAndTwelveParameters) {
    const DOMElement* fixierungen = only(root(), "fixierungen");
    ASSERT_NE(fixierungen, nullptr);
    EXPECT_EQ(attr(fixierungen, "typ"), "PDF");
    const auto teile = children(fixierungen);
    ASSERT_GE(teile.size(), 3u);
    EXPECT_EQ(name(teile[0]), "fixierungsklasse");
    EXPECT_EQ(name(teile[1]), "globalevariablen");
    for (std::size_t i = 2; i < teile.size(); ++i) {
        EXPECT_EQ(name(teile[i]), "ausgabe");
    }

    const DOMElement* klasse = teile[0];
    EXPECT_EQ(attr(klasse, "klassenname"), "UStVAVorbereitung");
    EXPECT_EQ(attr(klasse, "exportvariablen"),
              "export.meta.finanzamtname,export.anmeldungszeitraum,export.steuernummer,export.meta.unterfallart,"
              "export.absender.1.name,export.absender.1.strasseMitHausNr,export.absender.1.plzort");
    const std::vector<std::pair<std::string, std::string>> parameter = {
        {"feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname"},
        {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
        {"prefix.steuernummer", "Steuernummer "},
        {"prefix.programmversion", "Version "},
        {"stpfl.name.optional", "ja"},
        {"feldvariablen.feldids.optional",
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz10,"
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz22,"
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38"},
        {"prefix.feldvariablen", "export.feld."},
        {"absender.prefix.telefonnr", "Telefon: "},
        {"absender.prefix.email", "E-Mail: "},
        {"absender.datenlieferant.ueberschrift", "\xDC" "bermittelt von:"},
        {"absender.unternehmer.ueberschrift", "Im Auftrag von:"},
        {"absender.berater.ueberschrift", "Bei R\xFC" "ckfragen wenden Sie sich bitte an:"},
    };
    EXPECT_EQ(variables(klasse), parameter);

    std::map<std::string, std::string> global;
    for (const auto& [varname, wert] : variables(teile[1])) {
        EXPECT_TRUE(global.emplace(varname, wert).second) << "doppelt: " << varname;
    }
    EXPECT_EQ(global["layout.pdf.zeilenabstand.erstesFeldImBlock"], "2");
    EXPECT_EQ(global["k_nichtFA_hinweis"], "Ausdruck - nicht f\xFCr das Finanzamt -");

    const auto alle = vorlagen();
    for (std::size_t i = 2; i < teile.size(); ++i) {
        EXPECT_EQ(alle.count(attr(teile[i], "vorlageRef")), 1u) << attr(teile[i], "vorlageRef");
    }
}

TEST_F(DruckvorlageDokument, ListsFieldsOfTheFormInBlocksOfOneForm) {
    const DOMElement* laufdaten = only(root(), "laufdaten");
    ASSERT_NE(laufdaten, nullptr);
    const auto teile = children(laufdaten);
    ASSERT_EQ(teile.size(), 2u);
    EXPECT_EQ(name(teile[0]), "vordruck");
    EXPECT_EQ(attr(teile[0], "name"), "Anmeldungssteuern");
    EXPECT_EQ(name(teile[1]), "vorlagentrigger");
    EXPECT_EQ(attr(teile[1], "name"), "Hinweise");

    const auto alle = vorlagen();
    const auto* meta = kivo_ustva_2014::getMetaInstanz();
    std::set<std::string> uids;
    std::size_t felder = 0;
    for (const DOMElement* e : descendants(laufdaten)) {
        if (hasAttr(e, "vorlageRef")) {
            EXPECT_EQ(alle.count(attr(e, "vorlageRef")), 1u) << attr(e, "vorlageRef");
        }
    }
    const auto bloecke = children(teile[0], "block");
    ASSERT_FALSE(bloecke.empty());
    for (const DOMElement* block : bloecke) {
        SCOPED_TRACE(attr(block, "name"));
        EXPECT_TRUE(std::regex_match(attr(block, "name"), std::regex("[0-9]{4}")));
        EXPECT_TRUE(uids.insert(attr(block, "uid")).second);
        const auto vars = variables(block);
        ASSERT_EQ(vars.size(), 1u);
        EXPECT_EQ(vars[0].first, "block.text");
        EXPECT_FALSE(vars[0].second.empty());
        for (const DOMElement* feld : children(block, "feld")) {
            ++felder;
            const std::string id = attr(feld, "id");
            EXPECT_NE(meta->getMetaFeld(id), nullptr) << "no field of the form: " << id;
            EXPECT_TRUE(std::regex_match(attr(feld, "zeilennummer"), std::regex("[1-9][0-9]*"))) << id;
            const auto feldVars = variables(feld);
            ASSERT_EQ(feldVars.size(), 1u) << id;
            EXPECT_EQ(feldVars[0].first, "feldtext");
        }
    }
    EXPECT_GT(felder, 0u);
    EXPECT_EQ(attr(teile[1], "vorlageRef"), "vorlage_nichtFA_hinweis");
}

TEST_F(DruckvorlageDokument, ChoosesTheHintByThePluginsCondition) {
    const DOMElement* formatvorlagen = only(root(), "formatvorlagen");
    ASSERT_NE(formatvorlagen, nullptr);
    EXPECT_EQ(attr(formatvorlagen, "typ"), "PDF");
    const std::set<std::string> bedingungen = {"Bedingung_istGesetzt", "Bedingung_variablenWert",
                                               "Bedingung_istWahr", "Bedingung_nichtFuerFABestimmt"};
    const std::set<std::string> renderer(std::begin(RENDERER), std::end(RENDERER));
    const auto alle = vorlagen();
    for (const auto& [vorlageName, vorlage] : alle) {
        SCOPED_TRACE(vorlageName);
        if (name(vorlage) == "bedingtevorlage") {
            const auto alternativen = children(vorlage);
            ASSERT_FALSE(alternativen.empty());
            for (const DOMElement* b : alternativen) {
                EXPECT_EQ(name(b), "bedingung");
                EXPECT_EQ(bedingungen.count(attr(b, "auswerten")), 1u) << attr(b, "auswerten");
                EXPECT_EQ(alle.count(attr(b, "vorlageRef")), 1u) << attr(b, "vorlageRef");
                if (attr(b, "auswerten") == "Bedingung_variablenWert" ||
                    attr(b, "auswerten") == "Bedingung_istGesetzt") {
                    EXPECT_FALSE(attr(b, "varname").empty());
                }
            }
        } else {
            EXPECT_EQ(name(vorlage), "vorlage");
            for (const DOMElement* e : descendants(vorlage)) {
                EXPECT_EQ(renderer.count(name(e)), 1u) << name(e);
            }
        }
    }

    const DOMElement* hinweis = alle.at("vorlage_nichtFA_hinweis");
    EXPECT_EQ(name(hinweis), "bedingtevorlage");
    const auto alternativen = children(hinweis);
    ASSERT_EQ(alternativen.size(), 1u);
    EXPECT_EQ(attr(alternativen[0], "auswerten"), "Bedingung_nichtFuerFABestimmt");
    const auto texte = descendants(alle.at(attr(alternativen[0], "vorlageRef")));
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(attr(texte[0], "text"), "${k_nichtFA_hinweis}");
    // Grey and across the page.
    EXPECT_GT(std::stod(attr(texte[0], "grau")), 0.0);
    EXPECT_NE(std::stod(attr(texte[0], "winkel")), 0.0);
}

TEST_F(DruckvorlageDokument, PrintsOrTestsEveryVariableTheFixationSetsForIt) {
    std::set<std::string> gelesen;
    const std::regex platzhalter(R"(\$\{([^}]*)\})");
    const std::string texte = alleTexte();
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), platzhalter); it != std::sregex_iterator();
         ++it) {
        gelesen.insert((*it)[1]);
    }
    std::set<std::pair<std::string, std::string>> verglichen;
    for (const DOMElement* e : descendants(root())) {
        if (name(e) == "bedingung" && hasAttr(e, "varname")) {
            gelesen.insert(attr(e, "varname"));
            verglichen.emplace(attr(e, "varname"), attr(e, "varstringwert"));
        }
    }
    const char* const variablen[] = {
        "export.meta.unterfallart", "export.steuerfall.anmeldetyp", "export.steuernummer",
        "export.anmeldungszeitraum", "export.absender.1.name", "export.absender.2.name",
        "export.absender.3.name", "export.steuerfall.istTestfall", "export.meta.datenuebermittlung.datum",
        "export.meta.datenuebermittlung.zeit", "export.meta.finanzamtname", "export.druckmodus.hinweis",
        "export.hashcode", "export.steuernamen", "export.meta.fusstext", "export.meta.programmversion",
        "export.meta.copyright",
        "export.feld./Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz10",
        "export.feld./Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz22", "feldtext", "block.text",
        "k_nichtFA_hinweis",
    };
    for (const char* v : variablen) {
        EXPECT_EQ(gelesen.count(v), 1u) << v;
    }
    EXPECT_EQ(verglichen.count({"export.meta.unterfallart", "58"}), 1u);
    EXPECT_EQ(verglichen.count({"export.meta.unterfallart", "57"}), 1u);

    // A k_ text that a template names is defined among the global variables.
    std::set<std::string> global;
    for (const auto& [varname, wert] : variables(only(only(root(), "fixierungen"), "globalevariablen"))) {
        global.insert(varname);
    }
    for (const std::string& v : gelesen) {
        if (v.rfind("k_", 0) == 0 || v.rfind("layout.", 0) == 0) {
            EXPECT_EQ(global.count(v), 1u) << v;
        }
    }
}

}  // namespace
}  // namespace kivo::ustva
