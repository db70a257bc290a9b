#pragma once
// One plausibility rule of the 2014 return as data: what the common rule frame
// needs to evaluate it and to report a violation.

namespace kivo_ustva_2014 {

// The shapes of test chain the rules of this form use.
enum class Regelform {
    Pflichtfeld,             // the tested field is absent
    PflichtfeldMitBereich,   // the tested field is absent while its section holds a field
    GemeinsamEinzugeben,     // one of two fields is given without the other, section holds a field
    Laenge,                  // a party field is given, the value is not 5 long, section holds a field
    JahrGleichVeranlagungszeitraum,  // the year differs from the assessment period, section holds a field
    GenauEinBereich,         // not exactly one of the three sections is given
};

// The field lists the rules test as guards or count over.
enum class Feldliste {
    Keine,
    Umsatzsteuervoranmeldung,
    Dauerfristverlaengerung,
    Umsatzsteuersondervorauszahlung,
    Beteiligte,       // the fields of Berater, Mandant and Unternehmer
    Bereichsgruppen,  // the three sections, each led by its own path entry
};

struct RegelDefinition {
    const char* operation;     // operation and log name; differs from the rule name only for
                               // the two rules reported as "Steuernummer_Pflichtfeld"
    const char* ebenenPfad;    // payload level the rule belongs to
    const char* regelName;     // the reported rule name, last segment of the rule path
    const char* regelId;
    Regelform form;
    const char* feldMuster;    // occurrence text of the tested field, e.g. "Jahr_0@-2@1@1@1@1"
    const char* partnerMuster; // second field of a joint-entry rule, else nullptr
    Feldliste bereich;         // the section guard, or the groups of the one-section rule
    const char* meldung;       // message template, placeholders unexpanded
};

}  // namespace kivo_ustva_2014
