/*
 * Calls the handler directly with made-up declarations, without a parser, and checks what it
 * records and what it refuses.
 */
#include "util/xml/xml_encoding_handler.h"

#include <gtest/gtest.h>

#include "util/xml/x_str.h"

namespace kivo::util::xml {
namespace {

// Plays the parser's part. The handler gets plain pointers, so the XStr objects must live until
// the call returns; an empty encoding stands for a declaration that names none.
void declare(XmlEncodingHandler& handler, const std::string& encoding) {
    const XStr version("1.0");
    const XStr declared(encoding);
    const XStr none("");
    handler.XMLDecl(version.unicodeForm(), declared.unicodeForm(), none.unicodeForm(),
                    none.unicodeForm());
}

TEST(XmlEncodingHandlerTest, RecordsTheDeclaredNameAsWritten) {
    XmlEncodingHandler handler("ISO-8859-15");
    EXPECT_EQ("ISO-8859-15", handler.getEncoding());
    EXPECT_FALSE(handler.isEncodingDeclared());
    declare(handler, "iso-8859-15");
    // Case is ignored in the comparison alone; the recorded name keeps its small letters.
    EXPECT_EQ("iso-8859-15", handler.getEncoding());
    EXPECT_TRUE(handler.isEncodingDeclared());
}

TEST(XmlEncodingHandlerTest, DeclarationWithoutEncodingChangesNothing) {
    XmlEncodingHandler handler("ISO-8859-15");
    declare(handler, "");
    EXPECT_FALSE(handler.isEncodingDeclared());
    EXPECT_EQ("ISO-8859-15", handler.getEncoding());
}

TEST(XmlEncodingHandlerTest, WithoutExpectationNothingIsChecked) {
    XmlEncodingHandler handler("");
    declare(handler, "UTF-8");
    EXPECT_TRUE(handler.isEncodingDeclared());
    // The declared UTF-8 is noted as present but not taken over as the encoding.
    EXPECT_EQ("ISO-8859-15", handler.getEncoding());
}

TEST(XmlEncodingHandlerTest, OtherEncodingsAreRefused) {
    // ISO-8859-1 is the close case: it is the beginning of the expected name and must still be
    // refused.
    for (const char* declared : {"UTF-8", "ISO-8859-1"}) {
        // A handler remembers what it has seen, so each declaration gets a fresh one.
        XmlEncodingHandler handler("ISO-8859-15");
        try {
            declare(handler, declared);
            ADD_FAILURE() << declared << " must be refused";
        } catch (const WrongEncodingException& error) {
            EXPECT_EQ(std::string("Falsches Encoding der XML-Daten: \"") + declared +
                          "\". Erwartetes Encoding ist \"ISO-8859-15\"",
                      error.what());
        }
    }
}

}  // namespace
}  // namespace kivo::util::xml
