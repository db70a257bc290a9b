#pragma once
// The result codes the frame answers to the host, and the one rule by which
// a sequence of steps reduces the codes of its members.

namespace kivo::yel2 {

namespace code {
inline constexpr int OK = 0;
inline constexpr int DRUCK_FEHLGESCHLAGEN = 610001001;
inline constexpr int FEHLER_GEMELDET = 610001002;
inline constexpr int KEINE_AUSWAHLLISTEN = 610001008;
inline constexpr int NUTZDATEN_FALSCHES_FORMAT = 610001017;
inline constexpr int NICHT_ANGEBOTEN = 610001018;
inline constexpr int INTERNER_FEHLER = 610001032;
inline constexpr int EMPFAENGER_UNGUELTIG = 610001038;
inline constexpr int JAHR_FALSCH = 610001044;
inline constexpr int TICKET_MEHRFACH = 610001865;
inline constexpr int VERSION_UNEINHEITLICH = 610001866;
inline constexpr int BUNDESLAND_UNEINHEITLICH = 610001867;
inline constexpr int NUTZDATEN_UNLESBAR = 610301006;
inline constexpr int UNERWARTETE_ELEMENTE = 610301106;
inline constexpr int MEHRERE_NUTZDATEN = 610301109;
inline constexpr int KEIN_DATENTEIL = 610301252;
}  // namespace code

// Folds one member's code into the running result. 0 leaves it; findings
// (FEHLER_GEMELDET) become the result and the run goes on; any other code
// becomes the result and ends the run (the answer is false then).
inline bool uebernehmeCode(int& ergebnis, int schrittCode) {
    if (schrittCode == code::OK) {
        return true;
    }
    ergebnis = schrittCode;
    return schrittCode == code::FEHLER_GEMELDET;
}

}  // namespace kivo::yel2
