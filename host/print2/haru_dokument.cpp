/*
 * Draws text, lines and rectangles into a PDF document held in memory and returns its bytes
 * through libharu. The library reports errors to a handler that only records them; pruefe, called
 * after each group of library calls, turns the record into a DruckFehler. Drawing goes to the
 * current page, which seite creates on first use. Coordinates are in points from the lower left
 * corner, and text is handled as single bytes of one encoding, so byte counts are character
 * counts.
 */
#include "print2/haru_dokument.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "print2/print_engine.h"
#include "print2/vorlagen_dokument.h"

namespace kivo::print2::intern {
namespace {

// The base-14 fonts that carry a Latin text encoding (Symbol and ZapfDingbats
// have their own and cannot show ISO-8859-15).
constexpr const char* SCHRIFTEN[] = {
    "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",   "Times-Italic",      "Times-BoldItalic",
};
constexpr const char* KODIERUNG = "ISO8859-15";
constexpr double PI = 3.14159265358979323846;
// libharu measures and shows no longer text in one call; a longer one is cut
// and ends in the mark.
constexpr std::size_t LAENGSTER_TEXT = HPDF_LIMIT_MAX_STRING_LEN;
constexpr const char* MARKE_GEKUERZT = "...";

}  // namespace

HaruDokument::HaruDokument() {
    // The library keeps the address of fehler for its callbacks, so this object must stay at the
    // same place for as long as the document lives.
    dokument = HPDF_New(&HaruDokument::fehlerHandler, &fehler);
    if (dokument == nullptr) {
        throw DruckFehler(DRUCK_RENDERER_FEHLER, "PDF-Dokument kann nicht angelegt werden");
    }
    HPDF_SetCompressionMode(dokument, HPDF_COMP_ALL);
    pruefe();
}

// Pages and fonts belong to the document and are released with it; their handles are not freed one
// by one.
HaruDokument::~HaruDokument() { HPDF_Free(dokument); }

void HPDF_STDCALL HaruDokument::fehlerHandler(HPDF_STATUS nummer, HPDF_STATUS detail, void* benutzer) {
    auto* f = static_cast<Fehler*>(benutzer);
    // The first error is the cause, and later calls may fail only because of it, so it is not
    // overwritten. The handler returns normally because an exception must not pass through the C
    // library.
    if (f->nummer == 0) {
        f->nummer = nummer;
        f->detail = detail;
    }
}

void HaruDokument::pruefe() {
    // The record is not cleared here, so after one failure each further check throws again. Status
    // 0x1004 with detail 0 reads "0x1004/0".
    if (fehler.nummer != 0) {
        throw DruckFehler(DRUCK_RENDERER_FEHLER, "Fehler der PDF-Bibliothek: 0x" + [this] {
            char puffer[32];
            std::snprintf(puffer, sizeof puffer, "%04X/%u", static_cast<unsigned>(fehler.nummer),
                          static_cast<unsigned>(fehler.detail));
            return std::string(puffer);
        }());
    }
}

bool HaruDokument::istSchrift(const std::string& name) {
    for (const char* s : SCHRIFTEN) {
        if (name == s) {
            return true;
        }
    }
    return false;
}

std::string HaruDokument::druckbar(const std::string& text) {
    std::string ergebnis = text;
    for (char& c : ergebnis) {
        const auto b = static_cast<unsigned char>(c);
        // Control bytes and 0x80 to 0x9F have no printable character in the encoding: "A", tab,
        // "B" becomes "A?B". Zero bytes are replaced too, so the C string passed on later does not
        // end early.
        if (!((b >= 0x20 && b <= 0x7E) || b >= 0xA0)) {
            c = '?';
        }
    }
    return ergebnis;
}

void HaruDokument::neueSeite(double breite, double hoehe) {
    aktuelleSeite = HPDF_AddPage(dokument);
    // Checked before the size is set, since a failed call gives no usable page.
    pruefe();
    HPDF_Page_SetWidth(aktuelleSeite, static_cast<HPDF_REAL>(breite));
    HPDF_Page_SetHeight(aktuelleSeite, static_cast<HPDF_REAL>(hoehe));
    pruefe();
}

HPDF_Page HaruDokument::seite() {
    if (aktuelleSeite == nullptr) {
        neueSeite(595.276, 841.89);  // A4
    }
    return aktuelleSeite;
}

// Asking for the width creates an A4 page when there is none yet.
double HaruDokument::seitenBreite() { return HPDF_Page_GetWidth(seite()); }

HPDF_Font HaruDokument::schrift(const std::string& name) {
    HPDF_Font font = HPDF_GetFont(dokument, name.c_str(), KODIERUNG);
    pruefe();
    return font;
}

std::size_t HaruDokument::passend(HPDF_Font font, double groesse, const std::string& text, double breite) {
    HPDF_REAL genutzt = 0;
    // HPDF_FALSE turns word wrap off, so the cut may fall inside a word. In Courier at size 10 a
    // character is 6 points wide, so 25 points hold 4 bytes.
    const HPDF_UINT anzahl =
        HPDF_Font_MeasureText(font, reinterpret_cast<const HPDF_BYTE*>(text.data()), static_cast<HPDF_UINT>(text.size()),
                              static_cast<HPDF_REAL>(breite), static_cast<HPDF_REAL>(groesse), 0, 0, HPDF_FALSE, &genutzt);
    pruefe();
    return anzahl;
}

std::string HaruDokument::gekuerzt(HPDF_Font font, double groesse, std::string text, double breite) {
    const std::string marke = MARKE_GEKUERZT;
    const HPDF_TextWidth markenBreite = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(marke.data()),
                                                            static_cast<HPDF_UINT>(marke.size()));
    pruefe();
    // Expects a text longer than the limit; a shorter one would be padded with zero bytes here.
    // Cutting first keeps the measured text, and later text plus mark, within the limit.
    text.resize(LAENGSTER_TEXT - marke.size());
    // Widths come in thousandths of the font size: three Helvetica points of 278 at size 10 take
    // 8.34, leaving 91.66 of 100. With no room left only the mark remains.
    text.resize(passend(font, groesse, text, std::max(0.0, breite - markenBreite.width * groesse / 1000.0)));
    return text + marke;
}

void HaruDokument::text(double x, double y, double breite, const std::string& inhalt, const std::string& name,
                        double groesse, double grau, double winkel) {
    HPDF_Page page = seite();
    HPDF_Font font = schrift(name);
    std::string zeile = druckbar(inhalt);
    if (zeile.size() > LAENGSTER_TEXT) {
        // Cut to what the row can show: its width, else up to the page's edge.
        zeile = gekuerzt(font, groesse, std::move(zeile), breite > 0 ? breite : HPDF_Page_GetWidth(page) - x);
    } else if (breite > 0) {
        // A text within the limit is cut to its width without a mark; a width of 0 or less leaves
        // it uncut.
        zeile.resize(passend(font, groesse, zeile, breite));
    }
    const double bogen = winkel * PI / 180.0;
    // The fill gray colours the letters and stays set on the page, so each text sets its own.
    HPDF_Page_SetGrayFill(page, static_cast<HPDF_REAL>(grau));
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(groesse));
    // The angle turns counterclockwise: 90 degrees gives the matrix 0, 1, -1, 0, and the text runs
    // upwards from x, y.
    HPDF_Page_SetTextMatrix(page, static_cast<HPDF_REAL>(std::cos(bogen)), static_cast<HPDF_REAL>(std::sin(bogen)),
                            static_cast<HPDF_REAL>(-std::sin(bogen)), static_cast<HPDF_REAL>(std::cos(bogen)),
                            static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
    HPDF_Page_ShowText(page, zeile.c_str());
    HPDF_Page_EndText(page);
    pruefe();
}

double HaruDokument::breiteVon(const std::string& name, double groesse, const std::string& inhalt) {
    HPDF_Font font = schrift(name);
    // Beyond the limit only the first part is measured, so the result is then the width of that
    // part.
    const HPDF_TextWidth breite = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(inhalt.data()),
                                                      static_cast<HPDF_UINT>(std::min(inhalt.size(), LAENGSTER_TEXT)));
    pruefe();
    return breite.width * groesse / 1000.0;
}

std::size_t HaruDokument::passendeBytes(const std::string& name, double groesse, const std::string& inhalt,
                                        std::size_t ab, double breite) {
    // A start beyond the end would make substr throw. 0 also comes back when not even one
    // character fits, so a caller that advances by the result must handle it.
    if (ab >= inhalt.size()) {
        return 0;
    }
    // libharu measures no more than this at once; no line holds as much.
    return passend(schrift(name), groesse, inhalt.substr(ab, LAENGSTER_TEXT), breite);
}

void HaruDokument::linie(double x1, double y1, double x2, double y2, double staerke) {
    HPDF_Page page = seite();
    // The width is set before MoveTo, because a begun path allows no change of graphics state
    // until it is painted.
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(staerke));
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(x1), static_cast<HPDF_REAL>(y1));
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(x2), static_cast<HPDF_REAL>(y2));
    HPDF_Page_Stroke(page);
    pruefe();
}

void HaruDokument::rechteck(double x, double y, double breite, double hoehe, double staerke, double fuellGrau) {
    HPDF_Page page = seite();
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(staerke));
    // A negative gray means outline only; 0 is a black and 1 a white filling.
    if (fuellGrau >= 0) {
        HPDF_Page_SetGrayFill(page, static_cast<HPDF_REAL>(fuellGrau));
    }
    HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y), static_cast<HPDF_REAL>(breite),
                        static_cast<HPDF_REAL>(hoehe));
    if (fuellGrau >= 0) {
        HPDF_Page_FillStroke(page);
    } else {
        HPDF_Page_Stroke(page);
    }
    pruefe();
}

std::string HaruDokument::speichere() {
    seite();  // a document without any element still gets its one page
    HPDF_SaveToStream(dokument);
    pruefe();
    HPDF_UINT32 groesse = HPDF_GetStreamSize(dokument);
    std::string bytes(groesse, '\0');
    HPDF_UINT32 gelesen = groesse;
    HPDF_ReadFromStream(dokument, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &gelesen);
    // Reading to the end of the stream reports HPDF_STREAM_EOF, which is no error.
    if (fehler.nummer == HPDF_STREAM_EOF) {
        fehler = Fehler();
        HPDF_ResetError(dokument);
    }
    pruefe();
    // The read call puts the number of bytes delivered into gelesen, and the buffer is trimmed to
    // it.
    bytes.resize(gelesen);
    return bytes;
}

}  // namespace kivo::print2::intern
