#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/desktop/ports/FolderFiles.h"
#include "fuzz/Trials.h"
#include "platform/core/Strings.h"

namespace velmora::test {
namespace {

std::string shipped(std::string_view file) {
    return desktop::readFile(headless::shippedAssets() / file).value();
}

TEST(Trials, TakeTheShippedFiles) {
    Trials trials;
    for (const char* file : {"xml/levels/Kolan_Niveau_Hard.xml", "xml/universities.xml", "gfx/gui.svg"}) {
        EXPECT_EQ(trials.tryFile(shipped(file)), std::nullopt) << file;
    }
}

TEST(Trials, APartMissingFromAScreenNamesTheLibrary) {
    for (const std::string part : {"btn_search", "tab_log", "IphoneComboBoxItem"}) {
        const std::string gui = platform::replaceAll(shipped("gfx/gui.svg"), '"' + part + '"', "'lost'");
        EXPECT_THAT(Trials().tryFile(gui), testing::Optional(testing::StartsWith("assets/gfx/gui.svg"))) << part;
    }
}

}  // namespace
}  // namespace velmora::test
