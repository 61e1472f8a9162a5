// Measures the browser build as a phone would meet it. After `./test web`: node bench/web.mjs

import { gzipSync } from "node:zlib";

import { Player } from "../tests/browser/support/player.js";
import { builtFiles } from "../tests/browser/support/site.js";

const SLOWDOWN = 4;
const SECONDS = 12;

const megabytes = (files) => (files.reduce((sum, file) => sum + file.length, 0) / 1e6).toFixed(2);
const sizes = (files) => `${megabytes(files.map((file) => gzipSync(file)))} MB compressed, ${megabytes(files)} MB plain`;
const KINDS = [
    ["level scripts", /^assets\/xml\/levels\//],
    ["sounds", /\.mp3$/],
    ["drawings", /\.svg$/],
    ["code", /\.(wasm|js)$/],
    ["the rest", /./],
];

/** The plain size of each kind of file; the first kind whose pattern matches a path is its kind. */
function sizesByKind(files) {
    const kindOf = ({ path }) => KINDS.find(([, pattern]) => pattern.test(path))[0];
    const size = ([kind]) => `${kind} ${megabytes(files.filter((file) => kindOf(file) === kind).map(({ body }) => body))}`;
    return `${KINDS.map(size).join(", ")} MB`;
}

/** Runs in the page: keeps when each of the game's frames came, and how long its work took. */
function timeFrames() {
    const request = window.requestAnimationFrame;
    window.frameTimes = [];
    window.requestAnimationFrame = (callback) =>
        request((now) => {
            const start = performance.now();
            callback(now);
            if (callback.name === "frame") window.frameTimes.push({ now, work: performance.now() - start });
        });
}

function describe(frames) {
    const rate = ((frames.length - 1) * 1000) / (frames.at(-1).now - frames[0].now);
    const work = frames.map((frame) => frame.work).sort((a, b) => a - b);
    const at = (share) => work[Math.floor((work.length - 1) * share)].toFixed(1);
    return `${rate.toFixed(1)} frames/s; work per frame: median ${at(0.5)} ms, 99th centile ${at(0.99)} ms, worst ${at(1)} ms`;
}

/** Closes the tutorial and the opening messages, up to the first day on which the player may work. */
async function reachFreeDays(player) {
    await player.until("the first free day", async () => {
        const { day, states, objects } = await player.look();
        if (states.at(-1) === "INGAME") return day >= 6;
        const way = objects.findLast((object) => object.press && /(tutorialDisable|closeButton)$/.test(object.path));
        if (way) await player.tap(way.press);
    });
}

const player = await Player.open({ pageScript: timeFrames });
try {
    await player.reach("MAIN_MENU");
    const firstSound = player.site.served.findIndex(({ path }) => path.endsWith(".mp3"));
    const beforeMenu = player.site.served.slice(0, firstSound < 0 ? undefined : firstSound);
    console.log(`Before the main menu: ${sizes(beforeMenu.map(({ body }) => body))}`);
    const site = await builtFiles();
    console.log(`In all: ${sizes(site.map(({ body }) => body))}; plain, by kind: ${sizesByKind(site)}`);

    await player.launch(1);
    await reachFreeDays(player);
    await player.pressBox("TRAVAILLER");
    await player.devtools.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
    await player.pressBox("Cours");
    await player.page.evaluate(() => (window.frameTimes = []));
    await player.page.waitForTimeout(SECONDS * 1000);
    const frames = await player.page.evaluate(() => window.frameTimes);
    console.log(`School year, processor ${SLOWDOWN} times slower: ${describe(frames)}`);
    console.log(`It ended on ${(await player.look()).states.at(-1)}`);
} finally {
    await player.close();
}
