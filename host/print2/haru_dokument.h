#pragma once
// One PDF document drawn with libharu (inside the library only).

#include <string>

#include <hpdf.h>

namespace kivo::print2::intern {

// Owns the libharu document and frees it on every path. libharu reports
// errors to a handler that records the first one; nothing jumps. Every drawing
// call checks the record and throws DruckFehler once an error is there.
class HaruDokument {
public:
    HaruDokument();
    ~HaruDokument();
    HaruDokument(const HaruDokument&) = delete;
    HaruDokument& operator=(const HaruDokument&) = delete;

    void neueSeite(double breite, double hoehe);
    double seitenBreite();

    // Text on one line from (x, y); with breite > 0 cut to what fits. A text
    // longer than the PDF library takes (64 KB) is cut to what fits into
    // breite, or up to the page's right edge, and ends in "...".
    void text(double x, double y, double breite, const std::string& text, const std::string& schrift,
              double groesse, double grau, double winkel);
    void linie(double x1, double y1, double x2, double y2, double staerke);
    void rechteck(double x, double y, double breite, double hoehe, double staerke, double fuellGrau);

    // The width in points of the text in that font and size.
    double breiteVon(const std::string& schrift, double groesse, const std::string& text);
    // How many bytes of the text, from byte ab on, fit into the width.
    std::size_t passendeBytes(const std::string& schrift, double groesse, const std::string& text, std::size_t ab,
                              double breite);

    // The document as PDF bytes.
    std::string speichere();

    // Bytes outside 0x20-0x7E and 0xA0-0xFF, NUL included, become "?".
    static std::string druckbar(const std::string& text);
    static bool istSchrift(const std::string& schrift);

private:
    struct Fehler {
        HPDF_STATUS nummer = 0;
        HPDF_STATUS detail = 0;
    };
    static void HPDF_STDCALL fehlerHandler(HPDF_STATUS nummer, HPDF_STATUS detail, void* benutzer);

    HPDF_Page seite();
    HPDF_Font schrift(const std::string& name);
    void pruefe();
    // Bytes of the text that fit into the width.
    std::size_t passend(HPDF_Font font, double groesse, const std::string& text, double breite);
    // The over-long text cut to what fits into breite together with the mark.
    std::string gekuerzt(HPDF_Font font, double groesse, std::string text, double breite);

    Fehler fehler;
    HPDF_Doc dokument = nullptr;
    HPDF_Page aktuelleSeite = nullptr;
};

}  // namespace kivo::print2::intern
