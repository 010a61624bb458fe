/*
 * Checks the help window's link rules. LinkStretches finds each address around a marker as a start
 * and length, and StretchBeforePosition finds the stretch holding the character before a caret.
 * LinkAddress turns a found address into one to open, and IsOpenableLinkAddress decides whether
 * that may be opened. The table cases are named from their labels by CaseName.
 */
#include "help/help_window/HelpLinks.h"

#include "CaseName.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

// Cuts each stretch out of the text, so expectations can be written as the linked strings
// themselves.
QStringList Texts(const QString &text, const QList<TextStretch> &stretches)
{
    QStringList texts;
    for (const TextStretch &s : stretches)
        texts << text.mid(s.start, s.length);
    return texts;
}

struct LinkCase
{
    const char *label;
    QString text;
    const char *marker;
    QStringList links;
};

class LinkStretchesTable : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(LinkStretchesTable, styles_the_addresses_around_the_marker)
{
    const LinkCase &c = GetParam();
    EXPECT_EQ(Texts(c.text, LinkStretches(c.text, QString::fromLatin1(c.marker))), c.links);
}

// QTextDocument reports a block end in its selected text as this character, so a link may meet it
// in place of a line feed.
const QString ParagraphEnd(QChar::ParagraphSeparator);

// A period right before a blank is left out of the address but kept before CR, LF, a block end or
// the end of the text. A mail address needs at least six characters and a period. A marker inside
// an address already found is not examined again.
INSTANTIATE_TEST_SUITE_P(
    HelpLinks, LinkStretchesTable,
    ::testing::Values(
        LinkCase{"in parentheses", "see (http://www.a.com) now", "http", {"http://www.a.com"}},
        LinkCase{"period and blank after it", "go to http://www.a.com. Then", "http", {"http://www.a.com"}},
        LinkCase{"period before CR kept", "go to http://www.a.com.\rNext", "http", {"http://www.a.com."}},
        LinkCase{"period before LF kept", "go to http://www.a.com.\nNext", "http", {"http://www.a.com."}},
        LinkCase{"period before a block end kept", "go to http://www.a.com." + ParagraphEnd + "Next", "http",
                 {"http://www.a.com."}},
        LinkCase{"period ending the text kept", "go to http://www.a.com.", "http", {"http://www.a.com."}},
        LinkCase{"address ending the text", "go to http://www.a.com", "http", {"http://www.a.com"}},
        LinkCase{"line feed ends a link", "http://www.a.com\nnext.line", "http", {"http://www.a.com"}},
        LinkCase{"tab ends a link", "x\thttp://www.a.com\tnext.line", "http", {"http://www.a.com"}},
        LinkCase{"mail address between blanks", "write to help@a.com today", "@", {"help@a.com"}},
        LinkCase{"five characters not styled", "at a@b.c now", "@", {}},
        LinkCase{"six characters with a period styled", "at ab@c.d now", "@", {"ab@c.d"}},
        LinkCase{"six characters without a period not styled", "at abc@de now", "@", {}},
        LinkCase{"a lone at sign", "one @ two", "@", {}},
        LinkCase{"capital scheme", "see HTTP://WWW.A.COM now", "http", {"HTTP://WWW.A.COM"}},
        LinkCase{"two addresses", "http://a.com http://b.org", "http", {"http://a.com", "http://b.org"}},
        LinkCase{"marker twice examined once", "http://a.com/http/x", "http", {"http://a.com/http/x"}},
        LinkCase{"a word without a period", "the httpd server", "http", {}},
        LinkCase{"empty text", "", "http", {}}),
    [](const ::testing::TestParamInfo<LinkCase> &info) { return veltrona::testing::CaseName(info.param.label); });

// A stretch is not limited to addresses. At caret 0, with no character before it, the first word
// is given as start 0 and length 4. At caret 13 the character before is the blank, so the length
// is 0.
TEST(StretchBeforePosition, is_the_link_around_the_character_before_the_caret)
{
    const QString text = "mail x@y.com (or http://a.com)";
    EXPECT_EQ(StretchBeforePosition(text, 8), (TextStretch{5, 7}));   // caret after "x@"
    EXPECT_EQ(StretchBeforePosition(text, 12), (TextStretch{5, 7}));  // caret right after the address
    EXPECT_EQ(StretchBeforePosition(text, 0), (TextStretch{0, 4}));   // the stretch that begins the text
    EXPECT_EQ(StretchBeforePosition(text, 13).length, 0);             // after the blank: nothing
    EXPECT_EQ(StretchBeforePosition(text, 99).length, 0);
}

// Any at sign makes the address a mail address, even one inside the path of a web address.
TEST(LinkAddress, opens_an_address_with_an_at_sign_as_mail)
{
    EXPECT_EQ(LinkAddress("x@y.com"), "mailto:x@y.com");
    EXPECT_EQ(LinkAddress("http://a.com/u@x"), "mailto:http://a.com/u@x");
    EXPECT_EQ(LinkAddress("http://a.com"), "http://a.com");
}

// Only the web schemes and the mail scheme with something after them pass, whatever the case of
// the scheme.
TEST(IsOpenableLinkAddress, lets_only_web_and_mail_addresses_through)
{
    for (const char *address : {"http://a.com", "HTTPS://A.COM/x", "mailto:x@y.com"})
        EXPECT_TRUE(IsOpenableLinkAddress(QString::fromLatin1(address))) << address;
    for (const char *address : {"", "http://", "mailto:", "file:///etc/passwd", "javascript:alert(1)",
                                "www.a.com", "httpx://a.com", "ftp://a.com"})
        EXPECT_FALSE(IsOpenableLinkAddress(QString::fromLatin1(address))) << address;
}

}  // namespace
