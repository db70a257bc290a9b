#pragma once
// The pages of one block as drawing calls, kept until the page count is known
// (inside the library only).

#include <cstddef>
#include <string>
#include <vector>

namespace kivo::print2::intern {

class HaruDokument;

// One drawing call in page coordinates (points from the lower left corner).
struct Zeichenaufruf {
    enum class Art { Text, Linie, Rechteck };
    Art art = Art::Text;
    double x = 0;
    double y = 0;
    double x2 = 0;  // a line's end; a rectangle's width
    double y2 = 0;  // a line's end; a rectangle's height
    std::string text;
    std::string schrift;
    double groesse = 10;
    double grau = 0;
    double winkel = 0;
    double staerke = 0.5;
    double fuellung = -1;  // a rectangle's fill grey; negative: not filled

    void verschiebe(double dx, double dy);
};

// Every page has three layers, drawn in this order whatever the order of the
// calls: the background (a hint across the page), the frame (what every page
// carries: head, footer, page number) and the content.
class Seitenfolge {
public:
    enum class Ebene { Hintergrund, Rahmen, Inhalt };

    void neueSeite(double breite, double hoehe);
    // The pages so far; the first drawing call starts an A4 page.
    std::size_t anzahl() const { return seiten.size(); }
    // The index of the last page, after starting one when there is none.
    std::size_t letzte();
    double breite(std::size_t seite) const { return seiten.at(seite).breite; }

    void fuege(std::size_t seite, Ebene ebene, Zeichenaufruf aufruf);

    // All pages into the PDF, each layer by layer; a block that drew nothing
    // still gets one page.
    void zeichneAuf(HaruDokument& pdf);

private:
    struct Seite {
        double breite;
        double hoehe;
        std::vector<Zeichenaufruf> ebenen[3];
    };
    std::vector<Seite> seiten;
};

}  // namespace kivo::print2::intern
