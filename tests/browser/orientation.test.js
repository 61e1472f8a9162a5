import assert from "node:assert/strict";
import { test } from "node:test";

import { PHONE, Player } from "./support/player.js";
import { SHORT_YEAR } from "./support/short-year.js";

const UPRIGHT = { width: 390, height: 844 };
const SIDEWAYS = PHONE.viewport;
// The short year's days last 500 ms.
const FRAMES_OF_SEVERAL_DAYS = 180;

const hintOf = (player) => player.page.getByRole("alert").filter({ hasText: "Tourne ton téléphone" });

test("a phone held upright is asked to be turned, and the year waits for it", async (t) => {
    const player = await Player.during(t, { files: SHORT_YEAR, device: { ...PHONE, viewport: UPRIGHT } });
    const hint = hintOf(player);
    await hint.waitFor();
    await player.page.setViewportSize(SIDEWAYS);
    await hint.waitFor({ state: "hidden" });
    await player.launch(2);
    await player.reach("INGAME");
    await player.until("a day", async () => (await player.look()).day > 0);

    await player.page.setViewportSize(UPRIGHT);
    await hint.waitFor();
    const before = await player.look();
    // Nor does the page's regained focus end the wait.
    await player.page.evaluate(() => window.dispatchEvent(new Event("focus")));
    await player.frames(FRAMES_OF_SEVERAL_DAYS);
    const meanwhile = await player.look();
    assert.deepEqual([meanwhile.states, meanwhile.day], [before.states, before.day], "the year waits");

    await player.page.setViewportSize(SIDEWAYS);
    await hint.waitFor({ state: "hidden" });
    await player.reach("OPTIONS");
    await player.press("resume");
    await player.reach("INGAME");
    await player.until("the year go on", async () => (await player.look()).day > before.day);
    assert.deepEqual(player.problems, []);
});

for (const [what, device] of [
    ["a mouse in a narrow window", { viewport: UPRIGHT }],
    ["a tablet held upright", { ...PHONE, viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2 }],
]) {
    test(`${what} plays without turning`, async (t) => {
        const player = await Player.during(t, { device });
        await player.reach("MAIN_MENU");
        assert.equal(await hintOf(player).isVisible(), false);
        const { x, y } = player.toWindow((await player.see("jouer", (button) => button.press)).press);
        await player.page.mouse.click(x, y);
        await player.reach("LEVEL_MENU");
    });
}
