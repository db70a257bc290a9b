#include "print2/seitenfolge.h"

#include "print2/haru_dokument.h"

namespace kivo::print2::intern {
namespace {

constexpr double A4_BREITE = 595.276;
constexpr double A4_HOEHE = 841.89;

}  // namespace

void Zeichenaufruf::verschiebe(double dx, double dy) {
    x += dx;
    y += dy;
    if (art == Art::Linie) {
        x2 += dx;
        y2 += dy;
    }
}

void Seitenfolge::neueSeite(double breite, double hoehe) { seiten.push_back({breite, hoehe, {}}); }

std::size_t Seitenfolge::letzte() {
    if (seiten.empty()) {
        neueSeite(A4_BREITE, A4_HOEHE);
    }
    return seiten.size() - 1;
}

void Seitenfolge::fuege(std::size_t seite, Ebene ebene, Zeichenaufruf aufruf) {
    seiten.at(seite).ebenen[static_cast<int>(ebene)].push_back(std::move(aufruf));
}

void Seitenfolge::zeichneAuf(HaruDokument& pdf) {
    letzte();
    for (const Seite& seite : seiten) {
        pdf.neueSeite(seite.breite, seite.hoehe);
        for (const std::vector<Zeichenaufruf>& ebene : seite.ebenen) {
            for (const Zeichenaufruf& a : ebene) {
                switch (a.art) {
                    case Zeichenaufruf::Art::Text:
                        pdf.text(a.x, a.y, 0, a.text, a.schrift, a.groesse, a.grau, a.winkel);
                        break;
                    case Zeichenaufruf::Art::Linie:
                        pdf.linie(a.x, a.y, a.x2, a.y2, a.staerke);
                        break;
                    case Zeichenaufruf::Art::Rechteck:
                        pdf.rechteck(a.x, a.y, a.x2, a.y2, a.staerke, a.fuellung);
                        break;
                }
            }
        }
    }
}

}  // namespace kivo::print2::intern
