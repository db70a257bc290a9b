/*
 * Stores one tax-office record behind the getter and setter interface that the host knows. The
 * host fills it through the setters, and DefdatenSteuernummerImpl then reads the address lines and
 * the name from the same object. Setters store what they are given without checking it, do not
 * depend on each other and may come in any order. A text that is never set stays empty, which is
 * how an unknown office ends up as an empty address.
 */
#pragma once
// The plug-in's tax-office record, which the host fills on request: the office
// number (text 0), two flags and texts 1 to 30 (name, name addition, three
// address lines and texts whose meaning is the host's).

#include <string>

#include "plugin2/iface/finanzamtsdaten.h"

namespace kivo::yel2 {

// Text n for n from 1 to 30 sits in texte[n - 1], while text 0, the office number, has a member of
// its own. Getter and setter of a text are linked only by using the same index, so change them
// together.
class Finanzamtsdaten : public plugin2::iface::IFinanzamtsdaten {
public:
    // Empty texts, flag A set, flag B clear.
    Finanzamtsdaten() = default;
    // The office number as text 0; both flags clear.
    explicit Finanzamtsdaten(const std::string& finanzamtsnummer)
        : nummer(finanzamtsnummer), kennzeichenA(false), kennzeichenB(false) {}

    // The text getters return references into the record: they show later changes by the setter
    // and end with the record, so copy a text that must live longer.
    const std::string& getFinanzamtsnummer() const override { return nummer; }
    void setFinanzamtsnummer(const std::string& text) override { nummer = text; }
    bool getKennzeichenA() const override { return kennzeichenA; }
    void setKennzeichenA(bool wert) override { kennzeichenA = wert; }
    bool getKennzeichenB() const override { return kennzeichenB; }
    void setKennzeichenB(bool wert) override { kennzeichenB = wert; }

    // Texts 1 to 5 go by name instead of number. The name is text 1 in texte[0], its addition text
    // 2 in texte[1].
    const std::string& getFinanzamtName() const override { return texte[0]; }
    void setFinanzamtName(const std::string& text) override { texte[0] = text; }
    const std::string& getFinanzamtNameZusatz() const override { return texte[1]; }
    void setFinanzamtNameZusatz(const std::string& text) override { texte[1] = text; }
    const std::string& getAdresszeile1() const override { return texte[2]; }
    void setAdresszeile1(const std::string& text) override { texte[2] = text; }
    const std::string& getAdresszeile2() const override { return texte[3]; }
    void setAdresszeile2(const std::string& text) override { texte[3] = text; }
    const std::string& getAdresszeile3() const override { return texte[4]; }
    void setAdresszeile3(const std::string& text) override { texte[4] = text; }
    // From here on the method name carries the text number and the index is one below it: getText6
    // reads texte[5]. The tax-number adapter reads none of these texts.
    const std::string& getText6() const override { return texte[5]; }
    void setText6(const std::string& text) override { texte[5] = text; }
    const std::string& getText7() const override { return texte[6]; }
    void setText7(const std::string& text) override { texte[6] = text; }
    const std::string& getText8() const override { return texte[7]; }
    void setText8(const std::string& text) override { texte[7] = text; }
    const std::string& getText9() const override { return texte[8]; }
    void setText9(const std::string& text) override { texte[8] = text; }
    const std::string& getText10() const override { return texte[9]; }
    void setText10(const std::string& text) override { texte[9] = text; }
    const std::string& getText11() const override { return texte[10]; }
    void setText11(const std::string& text) override { texte[10] = text; }
    const std::string& getText12() const override { return texte[11]; }
    void setText12(const std::string& text) override { texte[11] = text; }
    const std::string& getText13() const override { return texte[12]; }
    void setText13(const std::string& text) override { texte[12] = text; }
    const std::string& getText14() const override { return texte[13]; }
    void setText14(const std::string& text) override { texte[13] = text; }
    const std::string& getText15() const override { return texte[14]; }
    void setText15(const std::string& text) override { texte[14] = text; }
    const std::string& getText16() const override { return texte[15]; }
    void setText16(const std::string& text) override { texte[15] = text; }
    const std::string& getText17() const override { return texte[16]; }
    void setText17(const std::string& text) override { texte[16] = text; }
    // A wrong index in this run still compiles and overwrites a neighbouring text. The tests in
    // defdaten_steuernummer_impl_test.cpp read just 6, 29 and 30 of the numbered texts, so check
    // the others by eye after a change.
    const std::string& getText18() const override { return texte[17]; }
    void setText18(const std::string& text) override { texte[17] = text; }
    const std::string& getText19() const override { return texte[18]; }
    void setText19(const std::string& text) override { texte[18] = text; }
    const std::string& getText20() const override { return texte[19]; }
    void setText20(const std::string& text) override { texte[19] = text; }
    const std::string& getText21() const override { return texte[20]; }
    void setText21(const std::string& text) override { texte[20] = text; }
    const std::string& getText22() const override { return texte[21]; }
    void setText22(const std::string& text) override { texte[21] = text; }
    const std::string& getText23() const override { return texte[22]; }
    void setText23(const std::string& text) override { texte[22] = text; }
    const std::string& getText24() const override { return texte[23]; }
    void setText24(const std::string& text) override { texte[23] = text; }
    const std::string& getText25() const override { return texte[24]; }
    void setText25(const std::string& text) override { texte[24] = text; }
    const std::string& getText26() const override { return texte[25]; }
    void setText26(const std::string& text) override { texte[25] = text; }
    const std::string& getText27() const override { return texte[26]; }
    void setText27(const std::string& text) override { texte[26] = text; }
    const std::string& getText28() const override { return texte[27]; }
    void setText28(const std::string& text) override { texte[27] = text; }
    const std::string& getText29() const override { return texte[28]; }
    void setText29(const std::string& text) override { texte[28] = text; }
    const std::string& getText30() const override { return texte[29]; }
    void setText30(const std::string& text) override { texte[29] = text; }

private:
    std::string nummer;
    // These initial values apply to the default constructor; the one taking a number overrides
    // both, so a record built with "9198" starts with flag A clear.
    bool kennzeichenA = true;
    bool kennzeichenB = false;
    // The strings start out empty under either constructor. The highest index is 29, used by text
    // 30; a further text needs a larger array first.
    std::string texte[30];  // texts 1 to 30
};

}  // namespace kivo::yel2
