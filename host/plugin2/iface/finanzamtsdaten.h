/*
 * Declares accessors only; the storage belongs to the class that implements them.
 * IDefinitionProvider::getFinanzamtsdaten takes an office number and a pointer to such a record,
 * fills it through this interface and answers 0 when the office was found; the getters then hand
 * out the result.
 */
#pragma once
// A tax-office record that the host fills on request: 31 texts and two flags.
// Text 0 is the office number, text 1 the office's name, text 2 an addition to
// it, texts 3 to 5 the address lines; the other texts are the host's.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

// The order of the virtual functions fixes their places in the vtable. Inserting, removing or
// moving one means rebuilding the host and its modules together, as a module built for the old
// order would call a neighbouring function.
class KIVO_PLUGIN2_API IFinanzamtsdaten {
public:
    // Keep the body out of this header: defined inline, it would no longer be the key function,
    // and the type information would be emitted in many places.
    virtual ~IFinanzamtsdaten();

    // Returns a reference, so an implementation needs a string that outlives the call and cannot
    // answer with a local one. Copy the text to keep it beyond a later change or the end of the
    // record.
    virtual const std::string& getFinanzamtsnummer() const = 0;
    // The number is text, as in getFinanzamtsdaten, so leading zeros survive; as an int, "0101"
    // would become 101.
    virtual void setFinanzamtsnummer(const std::string& text) = 0;
    // The flags stand between text 0 and text 1, so a function's position does not follow from its
    // text number.
    virtual bool getKennzeichenA() const = 0;
    virtual void setKennzeichenA(bool wert) = 0;
    virtual bool getKennzeichenB() const = 0;
    virtual void setKennzeichenB(bool wert) = 0;

    virtual const std::string& getFinanzamtName() const = 0;
    virtual void setFinanzamtName(const std::string& text) = 0;
    virtual const std::string& getFinanzamtNameZusatz() const = 0;
    virtual void setFinanzamtNameZusatz(const std::string& text) = 0;
    // Address lines count from 1, their text numbers from 3: Adresszeile1 is text 3 and
    // Adresszeile3 text 5. From getText6 on, the name carries the text number itself.
    virtual const std::string& getAdresszeile1() const = 0;
    virtual void setAdresszeile1(const std::string& text) = 0;
    virtual const std::string& getAdresszeile2() const = 0;
    virtual void setAdresszeile2(const std::string& text) = 0;
    virtual const std::string& getAdresszeile3() const = 0;
    virtual void setAdresszeile3(const std::string& text) = 0;

    // Texts 6 to 30, in this order.
    virtual const std::string& getText6() const = 0;
    virtual void setText6(const std::string& text) = 0;
    virtual const std::string& getText7() const = 0;
    virtual void setText7(const std::string& text) = 0;
    virtual const std::string& getText8() const = 0;
    virtual void setText8(const std::string& text) = 0;
    virtual const std::string& getText9() const = 0;
    virtual void setText9(const std::string& text) = 0;
    virtual const std::string& getText10() const = 0;
    virtual void setText10(const std::string& text) = 0;
    virtual const std::string& getText11() const = 0;
    virtual void setText11(const std::string& text) = 0;
    virtual const std::string& getText12() const = 0;
    virtual void setText12(const std::string& text) = 0;
    virtual const std::string& getText13() const = 0;
    virtual void setText13(const std::string& text) = 0;
    virtual const std::string& getText14() const = 0;
    virtual void setText14(const std::string& text) = 0;
    virtual const std::string& getText15() const = 0;
    virtual void setText15(const std::string& text) = 0;
    virtual const std::string& getText16() const = 0;
    virtual void setText16(const std::string& text) = 0;
    virtual const std::string& getText17() const = 0;
    virtual void setText17(const std::string& text) = 0;
    virtual const std::string& getText18() const = 0;
    virtual void setText18(const std::string& text) = 0;
    virtual const std::string& getText19() const = 0;
    virtual void setText19(const std::string& text) = 0;
    virtual const std::string& getText20() const = 0;
    virtual void setText20(const std::string& text) = 0;
    virtual const std::string& getText21() const = 0;
    virtual void setText21(const std::string& text) = 0;
    virtual const std::string& getText22() const = 0;
    virtual void setText22(const std::string& text) = 0;
    virtual const std::string& getText23() const = 0;
    virtual void setText23(const std::string& text) = 0;
    virtual const std::string& getText24() const = 0;
    virtual void setText24(const std::string& text) = 0;
    virtual const std::string& getText25() const = 0;
    virtual void setText25(const std::string& text) = 0;
    virtual const std::string& getText26() const = 0;
    virtual void setText26(const std::string& text) = 0;
    virtual const std::string& getText27() const = 0;
    virtual void setText27(const std::string& text) = 0;
    virtual const std::string& getText28() const = 0;
    virtual void setText28(const std::string& text) = 0;
    virtual const std::string& getText29() const = 0;
    virtual void setText29(const std::string& text) = 0;
    virtual const std::string& getText30() const = 0;
    // Last of the 31 texts, as counting starts at 0.
    virtual void setText30(const std::string& text) = 0;
};

}  // namespace kivo::plugin2::iface
