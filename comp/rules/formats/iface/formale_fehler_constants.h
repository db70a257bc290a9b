/*
 * Holds two sets of constants and no logic: texts that name a rule or an error, and numbers that
 * the check of a predefined type returns. The sets do not match one to one, as a type can have
 * several numbers beside a single text. The constants are static and are read through the class
 * name, with no object needed. Apart from ungueltigesLaenderkuerzel, each text equals its member's
 * name, so renaming a member and changing its key are two separate decisions.
 */
#pragma once
// Error keys of formal errors and the result ids of the predefined-type
// verifiers. A formal error reaches the result collector with one of these
// keys as its error id; the verifier ids select the message text.

#include <string>

namespace palvexrules_21_0 {

// The error keys. Inline variables: every translation unit that includes this
// header sees them initialised before its own static objects.
class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;

    // Rule names of formal reports.
    static inline const std::string formalePruefung = "formalePruefung";
    static inline const std::string pflichtFeldPruefung = "pflichtFeldPruefung";

    // Formal pass: values and indices.
    static inline const std::string pflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
    // The one text here that starts with a capital. std::string compares by case, so a lookup with
    // a small z would miss it.
    static inline const std::string ZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
    static inline const std::string wertNurLeerzeichen = "wertNurLeerzeichen";
    static inline const std::string falscheAnzahlIndices = "falscheAnzahlIndices";
    static inline const std::string feldLeer = "feldLeer";
    static inline const std::string fuehrendesBlank = "fuehrendesBlank";
    static inline const std::string nachfolgendesBlank = "nachfolgendesBlank";
    static inline const std::string zuGrosseLfdNummer = "zuGrosseLfdNummer";
    static inline const std::string zuKleineLfdNummer = "zuKleineLfdNummer";
    static inline const std::string zuGrosseZeile = "zuGrosseZeile";
    static inline const std::string zuKleineZeile = "zuKleineZeile";
    static inline const std::string zuGrosseKontextnummer = "zuGrosseKontextnummer";
    static inline const std::string zuKleineKontextnummer = "zuKleineKontextnummer";
    static inline const std::string zuGrosserUsb = "zuGrosserUsb";
    static inline const std::string zuKleinerUsb = "zuKleinerUsb";
    static inline const std::string keinUsbAngegeben = "keinUsbAngegeben";
    static inline const std::string usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";

    // Number format.
    static inline const std::string zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
    static inline const std::string zahlMitPlus = "zahlMitPlus";
    static inline const std::string zahlMitVorzeichen = "zahlMitVorzeichen";
    static inline const std::string zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
    static inline const std::string zahlIstNull = "zahlIstNull";
    static inline const std::string zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
    static inline const std::string zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
    static inline const std::string zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
    static inline const std::string zahlFalscheAnzahlNachkommastellen =
        "zahlFalscheAnzahlNachkommastellen";
    static inline const std::string zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
    static inline const std::string zahlZuKurz = "zahlZuKurz";
    static inline const std::string zahlZuLang = "zahlZuLang";
    static inline const std::string zahlZuKlein = "zahlZuKlein";
    static inline const std::string zahlZuGross = "zahlZuGross";
    static inline const std::string stelligkeitZuLang = "stelligkeitZuLang";

    // Text format.
    static inline const std::string stringFalschesMuster = "stringFalschesMuster";
    static inline const std::string stringZuKurz = "stringZuKurz";
    static inline const std::string stringZuLang = "stringZuLang";
    static inline const std::string stringMitNewline = "stringMitNewline";

    // Yes and yes/no formats.
    static inline const std::string feldJaFalsch = "feldJaFalsch";
    static inline const std::string feldJaNeinFalsch = "feldJaNeinFalsch";

    // Date format.
    static inline const std::string datumFalsch = "datumFalsch";
    static inline const std::string datumFormatFalsch = "datumFormatFalsch";

    // Date-range format.
    static inline const std::string datumBereichTrennerFehlt = "datumBereichTrennerFehlt";
    static inline const std::string datumBereichFormatFalsch = "datumBereichFormatFalsch";
    static inline const std::string datumBereichDatumFalsch = "datumBereichDatumFalsch";
    static inline const std::string datumBereichNichtGueltig = "datumBereichNichtGueltig";
    // The year is part of the text itself, so a changed limit elsewhere would leave this key still
    // saying 1960.
    static inline const std::string datumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
    static inline const std::string datumBereichEndeNachVZPlusEins =
        "datumBereichEndeNachVZPlusEins";
    static inline const std::string datumBereichUmfasstMehrAlsEinJahr =
        "datumBereichUmfasstMehrAlsEinJahr";
    static inline const std::string datumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";

    // Predefined types.
    static inline const std::string ungueltigeEmail = "ungueltigeEmail";
    static inline const std::string ungueltigeIDNummer = "ungueltigeIDNummer";
    // Reported for a test tax identification number; counted apart.
    static inline const std::string testIDNummer = "testIDNummer";
    static inline const std::string ungueltigeSteuernummer = "ungueltigeSteuernummer";
    static inline const std::string ungueltigeBundesfinanzamtsnummer =
        "ungueltigeBundesfinanzamtsnummer";
    // Written as single bytes: E4 and FC are the umlauts a and u in ISO 8859-1. The escapes keep
    // the bytes independent of the source file's encoding, and a comparison with the same word in
    // UTF-8, where each umlaut takes two bytes, fails. A hex escape swallows all hex digits that
    // follow it; n and r are none, so both end where they should.
    static inline const std::string ungueltigesLaenderkuerzel = "ungueltigesL\xE4nderk\xFCrzel";
    static inline const std::string ungueltigeUStIDNr = "ungueltigeUStIDNr";
    static inline const std::string ungueltigeIBAN = "ungueltigeIBAN";
    static inline const std::string ungueltigeBIC = "ungueltigeBIC";
    // Two date keys stand against the one number DATUM_UNGUELTIG, so that number alone does not
    // tell the two forms apart.
    static inline const std::string ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
    static inline const std::string ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
    static inline const std::string ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
};

// Results of IFeldtypVordefiniert::pruefe; 0 means valid.
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // No other id here is 0, so a result can be tested against 0 before the exact id is looked at.
    static constexpr int GUELTIG = 0;

    // Each type has its own block of a hundred, so integer division gives the block: 102 / 100 is
    // 1 and 604 / 100 is 6. Ids do not repeat between types, so one switch can cover them all; a
    // repeated number would not compile there as a second case label.
    static constexpr int BIC_FORMAT_UNGUELTIG = 101;
    static constexpr int BIC_LAENDERCODE_UNGUELTIG = 102;

    static constexpr int BUFANR_FORMAT_UNGUELTIG = 201;
    static constexpr int BUFANR_UNBEKANNT = 202;

    static constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;

    static constexpr int DATUM_UNGUELTIG = 401;

    static constexpr int EMAIL_UNGUELTIG = 501;

    // Four numbers stand beside the one text ungueltigeIBAN, so the finer reason is lost once just
    // the key is passed on.
    static constexpr int IBAN_FORMAT_UNGUELTIG = 601;
    static constexpr int IBAN_LAENDERCODE_UNGUELTIG = 602;
    static constexpr int IBAN_LANDESFORMAT_UNGUELTIG = 603;
    static constexpr int IBAN_PRUEFZIFFER_FALSCH = 604;

    // No number in this block is named for a test number, although testIDNummer exists as a key.
    static constexpr int IDNR_KEINE_ZIFFERN = 701;
    static constexpr int IDNR_ZIFFERNWIEDERHOLUNG = 702;
    static constexpr int IDNR_LAENGE_FALSCH = 703;
    static constexpr int IDNR_PRUEFZIFFER_FALSCH = 704;

    static constexpr int LAENDERKUERZEL_UNGUELTIG = 801;

    static constexpr int USTIDNR_FORMAT_UNGUELTIG = 901;
    static constexpr int USTIDNR_LAENGE_DEUTSCHLAND = 902;
    static constexpr int USTIDNR_ZU_KURZ = 903;
    static constexpr int USTIDNR_ZU_LANG = 904;
    static constexpr int USTIDNR_UNGUELTIG = 905;

    // This block runs into four digits: 1001 / 100 is 10, so the division still works, while code
    // that took the first digit would read 1 and land in the BIC block.
    static constexpr int STEUERNUMMER_FORMAT_UNGUELTIG = 1001;
    static constexpr int STEUERNUMMER_FINANZAMT_UNBEKANNT = 1002;
    static constexpr int STEUERNUMMER_BEZIRK_NULL = 1003;
    static constexpr int STEUERNUMMER_NEGATIVMUSTER = 1004;
    static constexpr int STEUERNUMMER_PRUEFZIFFER_FALSCH = 1005;
};

}  // namespace palvexrules_21_0
