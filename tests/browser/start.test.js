import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";
import { gzipSync } from "node:zlib";

import { PHONE, Player } from "./support/player.js";
import { builtFiles, isPacked, unpack } from "./support/site.js";

const compressedSize = (files) => files.reduce((bytes, { body }) => bytes + gzipSync(body).length, 0);

/** The canvas's size, and whether it shows a picture rather than a few flat colours. */
function inspectCanvas() {
    const canvas = document.getElementById("game");
    const pixels = new Uint32Array(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    return [canvas.width, canvas.height, new Set(pixels).size > 1000];
}

test("the game starts cleanly from a sub-path, and fills the window at its density", async (t) => {
    const player = await Player.during(t);
    await player.reach("MAIN_MENU");
    assert.deepEqual(player.problems, []);
    assert.deepEqual(await player.page.evaluate(inspectCanvas), [1756, 390 * 3, true]);

    // Beneath the hint that asks to turn the phone.
    await player.page.setViewportSize({ width: 390, height: 844 });
    await player.frames(3);
    assert.deepEqual(await player.page.evaluate(inspectCanvas), [390 * 3, 779, true]);
    await player.page.setViewportSize(PHONE.viewport);
    await player.frames(3);
    assert.deepEqual(await player.page.evaluate(inspectCanvas), [1756, 390 * 3, true]);
    await player.press("jouer");
    await player.reach("LEVEL_MENU");
});

test("the main menu shows before any sound is downloaded, for less than a megabyte", async (t) => {
    const player = await Player.during(t, {
        pageScript: () => {
            const fetchFile = window.fetch;
            window.fetch = (url) => {
                if (String(url).endsWith(".mp3")) window.statesAtFirstSound ??= window.inspectVelmora().states ?? [];
                return fetchFile(url);
            };
        },
    });
    const states = await player.until("a sound", () => player.page.evaluate(() => window.statesAtFirstSound));
    assert.deepEqual(states, ["MAIN_MENU"]);

    const needed = player.site.served.filter(({ path }) => !path.endsWith(".mp3"));
    assert.ok(compressedSize(needed) < 1e6);
});

// As the plainest server sends it, which compresses nothing: README.md gives the figure with compression too.
test("the whole site weighs less than 6 MB", async () => {
    const files = await builtFiles();
    assert.ok(files.reduce((bytes, { body }) => bytes + body.length, 0) < 6e6);
});

/** Runs in the page: what the game reads of a document, that is all but its comments and its texts of white space. */
function readAsTheGame(source) {
    const read = (element) => [
        element.nodeName,
        [...element.attributes].map(({ name, value }) => `${name}=${value}`),
        [...element.childNodes].flatMap((node) => {
            if (node instanceof Element) return [read(node)];
            return node instanceof Text && !/^[ \t\r\n]*$/.test(node.data) ? [node.data] : [];
        }),
    ];
    return JSON.stringify(read(new DOMParser().parseFromString(source, "application/xml").documentElement));
}

test("the site's smaller copies of the drawings and tables read as their sources do", async (t) => {
    const player = await Player.during(t);
    const copies = (await builtFiles()).filter(({ path }) => /^assets\/.*\.(xml|svg)$/.test(path));
    assert.notEqual(copies.length, 0);
    for (const { path, body } of copies) {
        const source = await readFile(new URL(`../../${path}`, import.meta.url), "utf8");
        const [original, copy] = await Promise.all(
            [source, String(unpack(body))].map((text) => player.page.evaluate(readAsTheGame, text)),
        );
        assert.ok(original === copy, `${path} reads otherwise than its source`);
    }
});

test("sound starts with the first press", async (t) => {
    const player = await Player.during(t, {
        pageScript: () => {
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...times) {
                if (this.loop) window.music = this;
                start.apply(this, times);
            };
        },
    });
    await player.until("the music arrive", () => player.console.some((line) => /loaded.*MAIN_MENU/.test(line)));
    await player.frames(3);
    assert.deepEqual((await player.look()).sounds, []);

    await player.tap([20, 20]);
    await player.until("the music play", () => player.page.evaluate(() => window.music?.context.currentTime > 0));
    assert.ok((await player.look()).sounds.includes("MAIN_MENU"));
    assert.deepEqual(player.problems, []);
});

test("every sound decodes in the browser, whatever its rate", async (t) => {
    const player = await Player.during(t);
    const sounds = (await builtFiles()).map(({ path }) => path).filter((path) => path.endsWith(".mp3"));
    assert.notEqual(sounds.length, 0);
    const undecoded = await player.page.evaluate(async (paths) => {
        const context = new OfflineAudioContext(1, 1, 44100);
        const decode = async (path) => context.decodeAudioData(await (await fetch(path)).arrayBuffer()).catch(() => null);
        const buffers = await Promise.all(paths.map(decode));
        return paths.filter((path, at) => !(buffers[at]?.duration > 0.1));
    }, sounds);
    assert.deepEqual(undecoded, []);
});

test("a mouse plays too, under a hand cursor", async (t) => {
    const player = await Player.during(t, { device: { viewport: { width: 1280, height: 720 } } });
    const { x, y } = player.toWindow((await player.see("jouer", (button) => button.press)).press);
    await player.page.mouse.move(x, y);
    await player.until("the hand", () => player.page.evaluate(() => game.style.cursor === "pointer"));
    await player.page.mouse.click(x, y);
    await player.reach("LEVEL_MENU");
});

for (const [file, content] of [
    ["assets/gfx/gui.svg", null],
    ["assets/xml/texts.xml", "<data><locale></data>"],
]) {
    test(`the error screen names ${file} when it is ${content ? "malformed" : "missing"}`, async (t) => {
        const player = await Player.during(t, { files: { [file]: content } });
        assert.ok((await player.see("StartupError/message")).text.includes(file));
    });
}

test("a drawing that the server unpacked on the way reads as well as a packed one", async (t) => {
    const copies = (await builtFiles()).filter(({ path }) => path.startsWith("assets/gfx/"));
    assert.ok(copies.every(({ body }) => isPacked(body)));
    const gui = await readFile(new URL("../../assets/gfx/gui.svg", import.meta.url));
    const player = await Player.during(t, { files: { "assets/gfx/gui.svg": gui } });
    await player.reach("MAIN_MENU");
    assert.deepEqual(player.problems, []);
});

for (const file of ["velmora.wasm", "velmora.js", "fonts/Cabin-Bold.woff2"]) {
    test(`the page says that the game could not start when ${file} is missing`, async (t) => {
        const player = await Player.during(t, { files: { [file]: null } });
        await player.page.getByText("Le jeu n’a pas pu démarrer").waitFor();
    });
}
