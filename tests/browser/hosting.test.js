import assert from "node:assert/strict";
import { test } from "node:test";

import { Player } from "./support/player.js";
import { builtFile } from "./support/site.js";

/** A page whose stand-in client logs the player in when it is asked to. */
function pageWithClient() {
    let authResponse = null;
    window.calls = [];
    window.get_available = () => true;
    window.FB = {
        init: (options) => window.calls.push(["init", options]),
        getLoginStatus: (respond) => respond({ authResponse }),
        getAuthResponse: () => authResponse,
        login(respond, options) {
            window.calls.push(["login", options]);
            authResponse = { accessToken: "s3cret" };
            respond({ authResponse });
        },
        ui(fields, respond) {
            window.calls.push(["ui", fields]);
            respond({ request: "1" });
        },
    };
}

function brokenPage() {
    const fail = () => {
        throw new Error("a fault of the page");
    };
    window.get_available = fail;
    window.FB = { init: fail, getAuthResponse: fail };
}

async function inviteAndGetTheWarning(player) {
    await player.press("invite");
    await player.reach("MESSAGE");
    assert.ok((await player.look()).objects.some(({ text }) => text?.startsWith("Il faut se connecter sur Facebook")));
    await player.press("closeButton");
    await player.reach("MAIN_MENU");
}

test("an invitation reaches the page's client once it has logged in, and its token is never logged", async (t) => {
    const player = await Player.during(t, { pageScript: pageWithClient });
    await inviteAndGetTheWarning(player);
    await player.press("invite");
    await player.until("the answer", () => player.console.some((line) => /onFacebook.*true/.test(line)));

    const [init, login, [, dialog]] = await player.page.evaluate(() => window.calls);
    const [, appId] = String(await builtFile("assets/xml/assets.xml")).match(/key="(\d{15})"/);
    assert.deepEqual(init, ["init", { appId, xfbml: true }]);
    assert.deepEqual(login, ["login", { scope: "publish_stream, publish_actions" }]);
    assert.deepEqual([dialog.method, dialog.display], ["apprequests", "popup"]);
    assert.match(dialog.title, /Velmora/);
    assert.deepEqual((await player.look()).states, ["MAIN_MENU"]);
    assert.doesNotMatch(player.console.join(), /s3cret/);
    assert.deepEqual(player.problems, []);
});

for (const [kind, pageScript] of [["has no client"], ["fails in every call", brokenPage]]) {
    test(`the invitation shows its warning when the page ${kind}`, async (t) => {
        const player = await Player.during(t, { pageScript });
        await inviteAndGetTheWarning(player);
        assert.deepEqual(player.problems, []);
    });
}

test("a link opens in a new window when the finger lifts, unless it is not a web address", async (t) => {
    const texts = String(await builtFile("assets/xml/texts.xml"))
        .replace(/(id="LINK_PRO">)[^<]*/, "$1javascript:alert(1)")
        .replace(/(id="LINK_VELMORA">)[^<]*/, "$1https://example.org/lycee");
    const player = await Player.during(t, {
        files: { "assets/xml/texts.xml": texts },
        pageScript: () => {
            window.opened = [];
            window.open = (...request) => window.opened.push([...request, window.event.type]);
        },
    });
    for (const button of ["sites", "window/pro", "window/velmora"]) await player.press(button);

    const opened = await player.page.evaluate(() => window.opened);
    assert.deepEqual(opened, [["https://example.org/lycee", "_blank", "noopener", "pointerup"]]);
});
