#pragma once
// Every print variable name that the plug-in's print classes set or read, in
// one place. "export" names go into a fixation's export map, "global" and
// "local" into the format state's stores of scope 1 and 2, "parameter" names
// are read from a fixation's parameter map (the template's variable elements).

namespace kivo::print2::businesslogic::druckvariablen {

// export: the sender blocks, "export.absender." + number + one of the suffixes
inline constexpr const char* ABSENDER_PRAEFIX = "export.absender.";
inline constexpr const char* ABSENDER_UEBERSCHRIFT = ".ueberschrift";
inline constexpr const char* ABSENDER_NAME = ".name";
inline constexpr const char* ABSENDER_STRASSE_MIT_HAUSNR = ".strasseMitHausNr";
inline constexpr const char* ABSENDER_PLZORT = ".plzort";
inline constexpr const char* ABSENDER_TELEFONNR = ".telefonnr";
inline constexpr const char* ABSENDER_EMAIL = ".email";

// export
inline constexpr const char* STEUERNAMEN = "export.steuernamen";
inline constexpr const char* FINANZAMTNAME = "export.meta.finanzamtname";
inline constexpr const char* ANMELDUNGSZEITRAUM = "export.anmeldungszeitraum";
inline constexpr const char* STEUERNUMMER = "export.steuernummer";
inline constexpr const char* AUSGABE_DATEINAME = "kivoprint.output.filename";
inline constexpr const char* UNTERFALLART = "export.meta.unterfallart";
inline constexpr const char* ANMELDETYP = "export.steuerfall.anmeldetyp";
inline constexpr const char* TESTMERKER = "datensatz.testmerker";
inline constexpr const char* IST_TESTFALL = "export.steuerfall.istTestfall";
inline constexpr const char* FUSSTEXT = "export.meta.fusstext";
inline constexpr const char* PROGRAMMVERSION = "export.meta.programmversion";
inline constexpr const char* HASHCODE = "export.hashcode";
inline constexpr const char* UEBERMITTLUNG_DATUM = "export.meta.datenuebermittlung.datum";
inline constexpr const char* UEBERMITTLUNG_ZEIT = "export.meta.datenuebermittlung.zeit";
inline constexpr const char* DRUCKMODUS = "export.druckmodus";
inline constexpr const char* DRUCKMODUS_HINWEIS = "export.druckmodus.hinweis";
inline constexpr const char* IST_ERSTE_SEITE_DRUCK = "export.ist_erste_seite_druck";
inline constexpr const char* COPYRIGHT = "export.meta.copyright";
inline constexpr const char* UNTERSCHRIFT_BESCHREIBUNG = "export.block103031.beschreibung";
inline constexpr const char* UNTERSCHRIFT_LINIE = "export.block1030.unterschriftlinie";

// global
inline constexpr const char* KIVOPRINT_BETRIEBSMODUS = "export.kivoprint.betriebsmodus";
inline constexpr const char* IST_SIGNIERT = "export.steuerfall.istSigniert";
inline constexpr const char* HOST_BETRIEBSMODUS = "kivo.betriebsmodus";
inline constexpr const char* ZEILENABSTAND_ERSTES_FELD = "layout.pdf.zeilenabstand.erstesFeldImBlock";

// local
inline constexpr const char* VERANLAGUNGSZEITRAUM = "export.meta.veranlagungszeitraum";
inline constexpr const char* AKTUELLER_MZI = "mzibereich.aktuellerMZI";
inline constexpr const char* AKTUELLER_USB = "untersachbereich.aktuellerUSB";
inline constexpr const char* VORDRUCKNR = "vordrucknr";
inline constexpr const char* VORDRUCK_NAME = "vordruck.name";
inline constexpr const char* ABSTAND_VOR_ERSTEM_FELD = "setzeAbstandVorErstemFeld";
inline constexpr const char* PLATZ_DAVOR = "haru.platzDavor";

// parameter
inline constexpr const char* UEBERSCHRIFT_DATENLIEFERANT = "absender.datenlieferant.ueberschrift";
inline constexpr const char* UEBERSCHRIFT_UNTERNEHMER = "absender.unternehmer.ueberschrift";
inline constexpr const char* UEBERSCHRIFT_BERATER = "absender.berater.ueberschrift";
inline constexpr const char* PRAEFIX_TELEFONNR = "absender.prefix.telefonnr";
inline constexpr const char* PRAEFIX_EMAIL = "absender.prefix.email";
inline constexpr const char* STPFL1_VORNAME = "feldid.stpfl1.vorname";
inline constexpr const char* STPFL1_NACHNAME = "feldid.stpfl1.nachname";
inline constexpr const char* STPFL2_VORNAME = "feldid.stpfl2.vorname";
inline constexpr const char* STPFL2_NACHNAME = "feldid.stpfl2.nachname";
inline constexpr const char* STPFL_NAME_OPTIONAL = "stpfl.name.optional";
inline constexpr const char* PRAEFIX_STEUERNUMMER = "prefix.steuernummer";
inline constexpr const char* PRAEFIX_PROGRAMMVERSION = "prefix.programmversion";
inline constexpr const char* FELDVARIABLEN_FELDIDS = "feldvariablen.feldids";
inline constexpr const char* FELDVARIABLEN_FELDIDS_OPTIONAL = "feldvariablen.feldids.optional";
inline constexpr const char* PRAEFIX_FELDVARIABLEN = "prefix.feldvariablen";

// attendant parameter
inline constexpr const char* EXPORT_MODUS = "exportModus";

// The flag values of text flags and the operating-mode values.
inline constexpr const char* JA = "ja";
inline constexpr const char* NEIN = "nein";
inline constexpr const char* SERVER = "server";
inline constexpr const char* CLIENT = "client";
inline constexpr const char* UNBEKANNT = "unbekannt";

// Property naming the export variable of a debug field.
inline constexpr const char* DEBUG_VARIABLE = "KivoPrintDebugVariable";

}  // namespace kivo::print2::businesslogic::druckvariablen
