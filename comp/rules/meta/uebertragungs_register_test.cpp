/*
 * Checks that the key test accepts key names, a stretch across the joining "#", the lone "#" and
 * the empty text, but rejects wrong case and foreign names.
 */
#include "rules/meta/uebertragungs_register.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

TEST(UebertragungsRegister, TransferKeysAreFoundAsPartsOfTheirJoinedNames) {
    for (const char* teil : {"MetaFeld", "ZielDatenart", "Zuordnung", "Feld#Ziel", "#", ""}) {
        EXPECT_TRUE(istZuordnungsSchluessel(teil)) << teil;
    }
    for (const char* fremd : {"Pflichtfeld", "metafeld", "ZuordnungQuellfelder#X"}) {
        EXPECT_FALSE(istZuordnungsSchluessel(fremd)) << fremd;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
