// The service's print operation: the template it hands the engine, the
// print classes it registers, and what it answers when the print fails.

#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"

#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/print/testing/aufzeichnende_engine.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "plugins/vat_advance_return/common/druckvorlage_block.h"
#include "plugins/vat_advance_return/common/plugin_identitaet.h"
#include "print2/object_allocator.h"

namespace kivo::ustva {
namespace {

using kivo::yel2::testing::AufzeichnendeEngine;
using kivo::yel2::testing::AufzeichnenderHostLogger;

// The order counts: the registration test compares these names, in this sequence, with what the
// engine's registry recorded.
const char* const DRUCK_KLASSEN[] = {"AllocatorUStVAVorbereitung", "AllocatorBasicIteratorAttendant",
                                     "AllocatorPropertyPublisherAttendant",
                                     "AllocatorBedingung_nichtFuerFABestimmt"};

// Bundles what one print call borrows. The service made by dienst is given a pointer to logger, so
// a test declares the Druckauftrag before the service, which is then destroyed first.
struct Druckauftrag {
    kivo::yel2::testing::ProcessingContextDouble kontext;
    kivo::yel2::testing::DefinitionProviderDouble definitionen;
    AufzeichnenderHostLogger logger;

    explicit Druckauftrag(int bloecke = 1) {
        // The list is emptied before the blocks are added; bloecke = 2 adds T0 and T1, and 0 would
        // leave the list empty.
        kontext.leereListe();
        for (int i = 0; i < bloecke; ++i) {
            kontext.neuerBlock("T" + std::to_string(i));
        }
    }
    UStVADataProcessingService dienst(const unsigned char* vorlage = DRUCKVORLAGE_BLOCK,
                                      std::uint32_t laenge = DRUCKVORLAGE_BLOCK_LAENGE) {
        // Validator and handle stay null because these tests call nothing but the print. The
        // service is built directly in the caller's variable, so it is neither copied nor moved.
        return UStVADataProcessingService(nullptr, vorlage, laenge, &druckvorlagenbeschreibung(), &logger, nullptr);
    }
};

TEST(UStVADataProcessingServiceDrucke, PrintsEachBlockWithTheEmbeddedTemplate) {
    Druckauftrag auftrag(2);
    UStVADataProcessingService dienst = auftrag.dienst();
    AufzeichnendeEngine engine;
    // 77 is just a recognisable number that has to turn up again in each recorded call.
    EXPECT_EQ(dienst.drucke(&auftrag.kontext, &auftrag.definitionen, &engine, 77), 0);
    ASSERT_EQ(engine.aufrufe.size(), 2u);
    for (const auto& aufruf : engine.aufrufe) {
        // The engine has to receive the expanded template, so the size to expect is that of the
        // XML text and not DRUCKVORLAGE_BLOCK_LAENGE.
        EXPECT_EQ(aufruf.vorlage.size(), DRUCKVORLAGE_GROESSE);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(aufruf.vorlage.rfind("<?xml", 0), 0u);
        EXPECT_TRUE(aufruf.mehrereBloecke);
        EXPECT_EQ(aufruf.weitergabe, 77);
    }
}

TEST(UStVADataProcessingServiceDrucke, EveryCallRegistersThePrintClassesAnew) {
    Druckauftrag auftrag;
    UStVADataProcessingService dienst = auftrag.dienst();
    AufzeichnendeEngine engine;
    ASSERT_EQ(dienst.drucke(&auftrag.kontext, &auftrag.definitionen, &engine, 0), 0);
    // These pointers are kept for comparison only; they are not dereferenced after the second
    // call.
    std::vector<kivo::print2::ObjectAllocator*> erste;
    for (const char* name : DRUCK_KLASSEN) {
        erste.push_back(engine.getAllocatorRegistry()->findAllocator(name));
        EXPECT_NE(erste.back(), nullptr) << name;
    }
    ASSERT_EQ(dienst.drucke(&auftrag.kontext, &auftrag.definitionen, &engine, 0), 0);
    for (std::size_t i = 0; i < erste.size(); ++i) {
        // A different address shows that the lookup now yields an allocator registered by the
        // second call, not the one from the first.
        EXPECT_NE(engine.getAllocatorRegistry()->findAllocator(DRUCK_KLASSEN[i]), erste[i]) << DRUCK_KLASSEN[i];
    }
    // The four names in their order, once for each call.
    std::vector<std::string> erwartet(std::begin(DRUCK_KLASSEN), std::end(DRUCK_KLASSEN));
    // This makes eight names, so a class skipped or reordered in either call fails the comparison.
    erwartet.insert(erwartet.end(), std::begin(DRUCK_KLASSEN), std::end(DRUCK_KLASSEN));
    EXPECT_EQ(engine.registry.namen, erwartet);
}

TEST(UStVADataProcessingServiceDrucke, ACorruptBlockStillReachesTheEngine) {
    std::vector<unsigned char> kaputt(DRUCKVORLAGE_BLOCK, DRUCKVORLAGE_BLOCK + DRUCKVORLAGE_BLOCK_LAENGE);
    // XOR with 0xFF inverts all eight bits, so both bytes are certain to change while the length
    // stays right.
    kaputt[10] ^= 0xFF;
    kaputt[11] ^= 0xFF;
    Druckauftrag auftrag;
    // The service gets a bare pointer into kaputt, so the vector must live, and keep its size,
    // until the print is done.
    UStVADataProcessingService dienst = auftrag.dienst(kaputt.data(), static_cast<std::uint32_t>(kaputt.size()));
    // The engine double answers its call with 42, and drucke must return that code unchanged.
    AufzeichnendeEngine engine({42});
    EXPECT_EQ(dienst.drucke(&auftrag.kontext, &auftrag.definitionen, &engine, 0), 42);
    ASSERT_EQ(engine.aufrufe.size(), 1u);
    // The damage must not alter the size of the template handed over; its content is deliberately
    // not compared here.
    EXPECT_EQ(engine.aufrufe[0].vorlage.size(), DRUCKVORLAGE_GROESSE);
}

TEST(UStVADataProcessingServiceDrucke, NoExceptionLeavesThePrint) {
    // Each row takes away one argument or makes the engine throw. Missing definitions have a code
    // of their own, 610001032, while a missing engine ends in 610001001 like the two thrown
    // exceptions.
    const struct Fall {
        const char* name;
        bool mitDefinitionen;
        bool mitEngine;
        int code;  // of the engine
        int ergebnis;
        std::string fehler;  // the print's error line
    } faelle[] = {
        {"no definition data", false, true, 0, 610001032,
         "FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden"},
        {"an int thrown by the engine", true, true, AufzeichnendeEngine::WIRFT_INT, 610001001,
         "FEHLER: Unbekannte Ausnahme"},
        {"a std::exception thrown by the engine", true, true, AufzeichnendeEngine::WIRFT_STD, 610001001,
         "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Vorlage kaputt"},
        {"no engine", true, false, 0, 610001001, "FEHLER: Interner Fehler: Keine Druckumgebung vorhanden"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Fresh objects for each row keep the error line of an earlier case out of the logger.
        Druckauftrag auftrag;
        UStVADataProcessingService dienst = auftrag.dienst();
        AufzeichnendeEngine engine({fall.code});
        EXPECT_EQ(dienst.drucke(&auftrag.kontext, fall.mitDefinitionen ? &auftrag.definitionen : nullptr,
                                fall.mitEngine ? &engine : nullptr, 0),
                  fall.ergebnis);
        // Before it, the service may have noted that the host gives no settings.
        const std::vector<std::string> fehler = auftrag.logger.texte("error");
        ASSERT_FALSE(fehler.empty());
        EXPECT_EQ(fehler.back(), fall.fehler);
    }
}

}  // namespace
}  // namespace kivo::ustva
