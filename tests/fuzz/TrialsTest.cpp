/*
 * Runs Trials on shipped files, which must be taken, and on the same kind of files with one piece
 * of text damaged, which must be refused by name.
 */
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
    // One file for each route: a level script, a model table and a symbol library.
    for (const char* file : {"xml/levels/Kolan_Niveau_Hard.xml", "xml/universities.xml", "gfx/gui.svg"}) {
        EXPECT_EQ(trials.tryFile(shipped(file)), std::nullopt) << file;
    }
}

TEST(Trials, NameTheFileOfEachFaultThatOnceDidHarm) {
    const struct {
        std::string file, sound, faulty;
    } cases[] = {
        {"gfx/gui.svg", "\"btn_search\"", "'lost'"},
        {"gfx/gui.svg", "\"tab_log\"", "'lost'"},
        {"gfx/gui.svg", "\"IphoneComboBoxItem\"", "'lost'"},
        {"gfx/gui.svg", ".Gui\"", ".Gui\" data-class='Other'"},
    };
    // A fresh Trials for each case keeps them independent. Optional fails on an empty refusal, so
    // a damaged file that is taken fails the test too.
    for (const auto& c : cases) {
        const auto refusal = Trials().tryFile(platform::replaceAll(shipped(c.file), c.sound, c.faulty));
        EXPECT_THAT(refusal, testing::Optional(testing::HasSubstr(c.file))) << c.sound;
    }
}

}  // namespace
}  // namespace velmora::test
