#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/PlayedGame.h"
#include "support/SmallSchools.h"

namespace velmora::test {

inline headless::HostOptions withSmallSchools(std::string operatingSystem = "Linux",
                                              int highRequiredNote = small_schools::NOBODY) {
    return {.files = {{"xml/universities.xml", small_schools::universities(highRequiredNote)},
                      {"xml/formationTypes.xml", small_schools::formationTypes()},
                      {"xml/university_formation.xml", small_schools::universityFormations()},
                      {"xml/formation_bac.xml", small_schools::formationBacs()}},
            .operatingSystem = std::move(operatingSystem)};
}

/// A year with the small schools, in which the player has just opened the form. Everything is done by presses.
class AdmissionGame : public testing::Test {
protected:
    // Rows of the list of formation types.
    static constexpr int BTS = 0;
    static constexpr int CPGE = 1;
    static constexpr int DUT = 3;

    /// `calendar` is a sum of `event(...)`.
    explicit AdmissionGame(std::string operatingSystem = "Linux", int highRequiredNote = small_schools::NOBODY,
                           std::string_view calendar = {})
        : game(calendar, withSmallSchools(std::move(operatingSystem), highRequiredNote)) {
        game.startLevel();
        openForm();
    }

    void openForm() {
        game.clickBox("S'INSCRIRE");
        game.clickBox("Vœux");
        game.runUntil(Game::KVZ);
    }

    void chooseType(int row) {
        game.click("btn_onglet_recherche");
        game.click("combobox");
        game.tap({200, game.find("_iphoneFormationsCB/myMask")->boundsOnStage().y + 42.0 * row + 20});
    }

    void search(int typeRow) {
        chooseType(typeRow);
        game.click("btn_search");
    }

    /// The rows on show, each as "sector, school".
    std::vector<std::string> results() {
        std::vector<std::string> rows;
        for (const std::string row : {"res1", "res2", "res3", "res4", "res5"}) {
            if (game.find(row))
                rows.push_back(game.text(row + "/txt_sector") + ", " + game.text(row + "/txt_university"));
        }
        return rows;
    }

    /// Scrolls up, then down, to the result, taps it, and presses the page's button.
    void select(const std::string& result) {
        game.click("btn_onglet_resultats");
        const auto centreOf = [this](auto row) {
            return game.find("res" + std::to_string(row + 1))->boundsOnStage().centre();
        };
        for (const double drag : {25.0, -25.0}) {
            for (int step = 0; step < 8; ++step) {
                const auto rows = results();
                if (const auto found = std::find(rows.begin(), rows.end(), result); found != rows.end()) {
                    game.tap(centreOf(found - rows.begin()));
                    return game.click("resultsViewComponent/btn_select");
                }
                const platform::Point from = centreOf(rows.size() / 2);
                game.down(from);
                game.up({from.x, from.y + drag});
            }
        }
        FAIL() << result << " is not listed";
    }

    /// The row on show that is selected, as `results` gives it; empty when there is none.
    std::string picked() {
        const auto rows = results();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (game.clip("res" + std::to_string(row + 1)).currentLabel() == "highlighted") return rows[row];
        }
        return "";
    }

    void wish(const std::string& result) {
        select(result);
        game.click("selectButton");
    }

    /// Opens a line, and presses one of its buttons.
    void decide(int line, const std::string& button) {
        if (!game.find("m_wishButtons" + std::to_string(line))) game.click("btn_wishSelect" + std::to_string(line));
        game.click(button);
    }

    /// Best first, each as "school STATUS".
    std::vector<std::string> wishes() const {
        std::vector<std::string> all;
        for (const auto& each : game.state().wishes) all.push_back(each.school + ' ' + each.status);
        return all;
    }

    PlayedGame game;
};

}  // namespace velmora::test
