import assert from "node:assert/strict";
import { test } from "node:test";

import { middleOf, Player } from "./support/player.js";
import { SHORT_YEAR } from "./support/short-year.js";

async function assertEveryTextFits(player) {
    const cut = (await player.look()).objects.filter((object) => object.fits === false);
    assert.deepEqual(cut, []);
}

async function searchByDraggingTheList(player) {
    await player.press("combobox");
    const list = await player.see("_iphoneFormationsCB/myMask");
    const [, top, , height] = list.bounds;
    const rowsInView = async () =>
        (await player.look()).objects.filter(
            (row) => /myContent.*itemText$/.test(row.path) && middleOf(row)[1] > top && middleOf(row)[1] < top + height,
        );

    const [first] = await rowsInView();
    await player.drag(middleOf(list), -100);
    await player.until("the list move", async () => (await rowsInView())[0].text !== first.text);
    const pageView = await player.page.evaluate(() => [scrollX, scrollY, visualViewport.offsetTop, visualViewport.scale]);
    assert.deepEqual(pageView, [0, 0, 0, 1], "the page neither scrolls nor zooms");

    await player.tap(middleOf((await rowsInView())[1]));
    await player.press("btn_search");
}

test("a year is won by touch, and the page hears of it once", async (t) => {
    const player = await Player.during(t, {
        files: SHORT_YEAR,
        pageScript: () => {
            window.results = [];
            window.sendResult = (...texts) => window.results.push(texts);
        },
    });
    await player.launch(2);
    await player.pressBox("S'INSCRIRE");
    await player.pressBox("Vœux");
    await player.reach("KVZ");

    await searchByDraggingTheList(player);
    await player.tap(middleOf(await player.see("res1")));
    await assertEveryTextFits(player);
    await player.press("resultsViewComponent/btn_select");
    await player.reach("KVZ_NEW_WISH");
    await assertEveryTextFits(player);
    for (const button of ["selectButton", "btn_wishSelect0", "btn_validate", "closeButton"]) await player.press(button);

    await player.reach("VALIDATION");
    await assertEveryTextFits(player);
    await player.press("closeButton");
    await player.reach("KVZ");
    for (const button of ["btn_wishSelect0", "btn_accept", "closeButton"]) await player.press(button);

    await player.reach("VICTORY");
    await assertEveryTextFits(player);
    await player.press("window/nextButton");
    await player.reach("MAIN_MENU");
    assert.deepEqual(await player.page.evaluate(() => window.results), [["Telisse", "Niveau Moyen", "Victoire"]]);
    assert.deepEqual(player.problems, []);
});

test("hiding the tab stops the year, which comes back paused", async (t) => {
    const player = await Player.during(t, { files: SHORT_YEAR });
    // A browser without a screen never hides a tab by itself.
    const setHidden = (hidden) =>
        player.page.evaluate((value) => {
            Object.defineProperty(document, "hidden", { value, configurable: true });
            document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
    await player.launch(2);
    await player.reach("INGAME");

    await setHidden(true);
    await player.frames(10);
    assert.deepEqual((await player.look()).states, ["INGAME"], "nothing runs while it is hidden");
    await setHidden(false);
    await player.reach("OPTIONS");

    const isFullScreen = () => player.page.evaluate(() => Boolean(document.fullscreenElement));
    await player.press("fullscreen");
    await player.until("full screen", isFullScreen);
    await player.press("fullscreen");
    await player.until("the window again", async () => !(await isFullScreen()));
    assert.deepEqual(player.problems, []);
});
