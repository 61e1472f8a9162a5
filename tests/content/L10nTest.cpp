/*
 * Looks texts up in the current locale alone, fills their tags, then turns each written \n into a
 * line break.
 */
#include <gtest/gtest.h>

#include "backends/desktop/ports/PugiXml.h"
#include "content/L10n.h"

namespace velmora {
namespace {

TEST(L10n, FillsTagsThenBreaksLinesInTheCurrentLocale) {
    L10n texts;
    EXPECT_EQ(texts.localize("HELLO"), "");

    texts.setData(std::make_shared<platform::XmlElement>(desktop::PugiXml().parse(R"(<data>
        <locale id="EN"><item id="HELLO">Hello</item><item id="ENGLISH">only</item></locale>
        <locale id="FR"><item id="HELLO">{NAME} ? {NAME} !\n{PLACES}</item></locale>
    </data>)")));
    texts.setLocale("FR");

    // Tag names match in any case, and a tag without a value stays as written.
    EXPECT_EQ(texts.localize("HELLO", {{"name", "Zoé"}}), "Zoé ? Zoé !\n{PLACES}");
    // A value that looks like a tag is not filled again, but its own \n does become a break.
    EXPECT_EQ(texts.localize("HELLO", {{"NAME", "{NAME}"}, {"PLACES", R"(a\nb)"}}), "{NAME} ? {NAME} !\na\nb");
    EXPECT_EQ(texts.localize("ENGLISH"), "");
}

}  // namespace
}  // namespace velmora
