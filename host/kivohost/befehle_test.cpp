// The select-list command over the built module.

#include "kivohost/befehle.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kivohost/sitzung.h"

namespace kivo::kivohost {
namespace {

struct Lauf {
    explicit Lauf(const std::vector<std::string>& argumente) { status = fuehreAus(argumente, aus, fehler); }
    std::string out() const { return aus.str(); }
    std::string err() const { return fehler.str(); }
    bool endetMit(const std::string& text) const {
        const std::string e = err();
        return e.size() >= text.size() && e.compare(e.size() - text.size(), text.size(), text) == 0;
    }
    std::ostringstream aus;
    std::ostringstream fehler;
    int status;
};

TEST(SelectListBefehlTest, TheFormHasNoOpenEnumeration) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* zeile;
    };
    const Fall faelle[] = {
        {{"select-list"}, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
        {{"select-list", "Zeitraum"}, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
        {{"select-list", "XYZ"}, "Keine Informationen zu Feld XYZ gefunden."},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf(fall.argumente);
        EXPECT_EQ(lauf.status, 5) << lauf.err();
        EXPECT_EQ(lauf.out(), "");
        EXPECT_NE(lauf.err().find(fall.zeile), std::string::npos) << lauf.err();
        EXPECT_TRUE(lauf.endetMit("Code: 610001008\n")) << lauf.err();
    }
    EXPECT_EQ(Lauf({"select-list", "a", "b"}).status, 2);
}

}  // namespace
}  // namespace kivo::kivohost
