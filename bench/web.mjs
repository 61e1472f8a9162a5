// Measures the browser build as a phone would meet it. After `./test web`: node bench/web.mjs [--trace]
//
// The school year runs on a phone held sideways at density 3 with the processor slowed down, while the player changes
// activity every few seconds, so that boxes open and close, scenes change and their scenery flies in. A bare page that
// only asks for frames runs in the same browser with the same slowdown right after it: the figures are ratios to it,
// the median of three such pairs. With --trace, one more year is traced to tell where its long frames go.

import { gzipSync } from "node:zlib";

import { Player } from "../tests/browser/support/player.js";
import { builtFiles } from "../tests/browser/support/site.js";
import { threadShares, traceDuring } from "../tests/browser/support/trace.js";

const SLOWDOWN = 4;
const SECONDS = 20;
const PAIRS = 3;
const CHANGE_EVERY_MS = 2500;
/// Long enough for a category's boxes to have slid into place.
const BOXES_SLIDE_MS = 400;
const LONG_FRAME_MS = 33;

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

/** Runs in the bare page: asks for frames and does nothing else. */
function runBareFrames() {
    window.frameTimes = [];
    const frame = (now) => {
        window.frameTimes.push({ now, work: 0 });
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

const centile = (sorted, share) => sorted[Math.floor((sorted.length - 1) * share)];
const median = (values) => centile([...values].sort((a, b) => a - b), 0.5);

function figuresOf(frames) {
    const intervals = frames.slice(1).map((frame, at) => frame.now - frames[at].now);
    const sortedIntervals = [...intervals].sort((a, b) => a - b);
    const work = frames.map((frame) => frame.work).sort((a, b) => a - b);
    return {
        rate: (intervals.length * 1000) / (frames.at(-1).now - frames[0].now),
        longShare: intervals.filter((interval) => interval > LONG_FRAME_MS).length / intervals.length,
        interval99: centile(sortedIntervals, 0.99),
        work50: centile(work, 0.5),
        work99: centile(work, 0.99),
    };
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

/**
 * Finds, while the processor runs at full speed, where to press to choose each available activity: its category's
 * box, then its own. Choosing them in turn later needs no look at the game, which would cost frames of its own.
 */
async function learnChoices(player) {
    const { activities } = await player.look();
    const choices = [];
    for (const category of new Set(activities.filter((activity) => activity.available).map((a) => a.category))) {
        const categoryBox = await findBox(player, category);
        if (!categoryBox) continue;
        await player.tap(categoryBox);
        await player.page.waitForTimeout(BOXES_SLIDE_MS);
        for (const activity of activities.filter((a) => a.category === category && a.available && !a.hidden)) {
            const box = await findBox(player, activity.name);
            if (box) choices.push({ name: activity.name, categoryBox, box });
        }
        await player.tap(categoryBox);
        await player.page.waitForTimeout(BOXES_SLIDE_MS);
    }
    return choices;
}

async function findBox(player, label) {
    const { objects } = await player.look();
    const caption = objects.find((object) => object.path.startsWith("hudLayer") && object.text === label);
    return objects.find((object) => object.path === caption?.path.replace(/label$/, "button"))?.press;
}

/** Changes activity every few seconds for the given time: opens a category, waits for its boxes, picks one. */
async function changeActivities(player, choices, seconds) {
    const end = Date.now() + seconds * 1000;
    for (let turn = 0; Date.now() < end; turn++) {
        const { categoryBox, box } = choices[turn % choices.length];
        await player.tap(categoryBox);
        await player.page.waitForTimeout(BOXES_SLIDE_MS);
        await player.tap(box);
        await player.page.waitForTimeout(Math.min(CHANGE_EVERY_MS - BOXES_SLIDE_MS, end - Date.now()));
    }
}

async function slowDown(page, rate) {
    const devtools = await page.context().newCDPSession(page);
    await devtools.send("Emulation.setCPUThrottlingRate", { rate });
    return devtools;
}

/** Plays a restless year, then lets the bare page run as long; answers both pages' frames. */
async function measurePair(pair, { trace }) {
    const player = await Player.open({ pageScript: timeFrames });
    try {
        await player.reach("MAIN_MENU");
        if (pair === 0) {
            const firstSound = player.site.served.findIndex(({ path }) => path.endsWith(".mp3"));
            const beforeMenu = player.site.served.slice(0, firstSound < 0 ? undefined : firstSound);
            console.log(`Before the main menu: ${sizes(beforeMenu.map(({ body }) => body))}`);
            const site = await builtFiles();
            console.log(`In all: ${sizes(site.map(({ body }) => body))}; plain, by kind: ${sizesByKind(site)}`);
        }
        await player.launch(1);
        await reachFreeDays(player);
        const choices = await learnChoices(player);
        if (choices.length < 2) throw new Error(`Only ${choices.length} activity can be chosen on the first free day`);

        await player.devtools.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
        await player.page.evaluate(() => (window.frameTimes = []));
        const play = () => changeActivities(player, choices, SECONDS);
        const events = trace ? await traceDuring(player.devtools, play) : await play();
        const game = await player.page.evaluate(() => window.frameTimes);
        const { states, day } = await player.look();
        await player.devtools.send("Emulation.setCPUThrottlingRate", { rate: 1 });
        await player.page.close();
        if (trace) return { game, events, day, state: states.at(-1) };

        const bare = await player.browser.newPage(player.device);
        await slowDown(bare, SLOWDOWN);
        await bare.evaluate(runBareFrames);
        await bare.waitForTimeout(SECONDS * 1000);
        return { game, bare: await bare.evaluate(() => window.frameTimes), day, state: states.at(-1) };
    } finally {
        await player.close();
    }
}

const percent = (share) => `${(share * 100).toFixed(1)} %`;
const ms = (value) => `${value.toFixed(1)} ms`;

function report(pairs) {
    const rows = pairs.map(({ game, bare }) => {
        const [ours, theirs] = [figuresOf(game), figuresOf(bare)];
        return { ours, theirs, rateShare: ours.rate / theirs.rate, intervalRatio: ours.interval99 / theirs.interval99 };
    });
    for (const [at, { ours, theirs, rateShare }] of rows.entries()) {
        const { day, state } = pairs[at];
        console.log(
            `  pair ${at + 1}: ${ours.rate.toFixed(1)} against ${theirs.rate.toFixed(1)} frames/s (${percent(rateShare)}),` +
                ` over ${LONG_FRAME_MS} ms ${percent(ours.longShare)}, 99th centile ${ms(ours.interval99)}` +
                ` against ${ms(theirs.interval99)}; it ended on day ${day} in ${state}`,
        );
    }
    const middle = (pick) => median(rows.map(pick));
    console.log(
        `Restless school year, processor ${SLOWDOWN} times slower, median of ${rows.length} pairs:` +
            ` ${middle((row) => row.ours.rate).toFixed(1)} frames/s, ${percent(middle((row) => row.rateShare))}` +
            ` of the bare page's ${middle((row) => row.theirs.rate).toFixed(1)};` +
            ` frames over ${LONG_FRAME_MS} ms ${percent(middle((row) => row.ours.longShare))}` +
            ` (bare page ${percent(middle((row) => row.theirs.longShare))});` +
            ` 99th-centile interval ${middle((row) => row.intervalRatio).toFixed(2)} times the bare page's;` +
            ` work per frame median ${ms(middle((row) => row.ours.work50))}, 99th centile ${ms(middle((row) => row.ours.work99))}`,
    );
}

function reportTrace({ game, events }) {
    const { rate, longShare } = figuresOf(game);
    console.log(`Traced restless year: ${rate.toFixed(1)} frames/s, ${percent(longShare)} over ${LONG_FRAME_MS} ms`);
    for (const { thread, longTasks, busyMs, shares } of threadShares(events, LONG_FRAME_MS)) {
        const busy = percent(busyMs / (SECONDS * 1000));
        console.log(`  ${thread}: busy ${busy} of the time, ${longTasks} tasks over ${LONG_FRAME_MS} ms; of its time:`);
        for (const { name, share } of shares) console.log(`    ${percent(share).padStart(7)} ${name}`);
    }
}

console.log("Chromium without a screen, drawing in software; a phone held sideways, 844 x 390 at density 3.");
if (process.argv.includes("--trace")) {
    reportTrace(await measurePair(0, { trace: true }));
} else {
    const pairs = [];
    for (let pair = 0; pair < PAIRS; pair++) pairs.push(await measurePair(pair, { trace: false }));
    report(pairs);
}
