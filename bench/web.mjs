// Measures the browser build as a phone would meet it. After `./test web`: node bench/web.mjs [--trace | --floor]
//
// The school year runs on a phone held sideways at density 3 with the processor slowed down, while the player changes
// activity every few seconds, so that boxes open and close, scenes change and their scenery flies in. A bare page that
// only asks for frames runs in the same browser with the same slowdown right after it: the figures are ratios to it,
// the median of three such pairs. With --trace, one more year is traced to tell where its long frames go. With
// --floor, pages without the game blend, on every frame, only what a frame of flying scenery cannot do without.

import { gzipSync } from "node:zlib";

import { PHONE, Player, STAGE } from "../tests/browser/support/player.js";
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

/**
 * Runs in a page without the game: on every frame, blends on a canvas of the stage's size at this density a still
 * backdrop and eight images of the parts of a scene that fly in, at their sizes in one of its scenes, each a few pixels
 * further, and, with `front`, one more image of the stage's size for all that stands in front of them. `workMs` stands
 * for the game's own work.
 */
function runFlightFloor({ width, height, front, workMs }) {
    const PARTS = [[1776, 405], [1220, 533], [543, 462], [305, 103], [463, 251], [485, 346], [282, 633], [377, 505]];
    const canvas = document.createElement("canvas");
    Object.assign(canvas, { width, height });
    Object.assign(canvas.style, { width: `${width / devicePixelRatio}px`, height: `${height / devicePixelRatio}px` });
    document.body.append(canvas);
    const image = (w, h, paint) => {
        const made = document.createElement("canvas");
        Object.assign(made, { width: w, height: h });
        paint(made.getContext("2d"), w, h);
        return made;
    };
    const backdrop = image(width, height, (context) => {
        context.fillStyle = "#f6e7c1";
        context.fillRect(0, 0, width, height);
    });
    const parts = PARTS.map(([w, h]) =>
        image(w, h, (context) => {
            context.fillStyle = "#c0703a";
            context.ellipse(w / 2, h / 2, w / 2.2, h / 2.2, 0, 0, 2 * Math.PI);
            context.fill();
        }),
    );
    const inFront = image(width, height, (context) => {
        context.fillStyle = "#2f6fc4";
        const box = width / 4;
        for (let at = 0; at < 4; at++) context.fillRect(20 + at * box, height * 0.82, box - 40, height * 0.16);
    });
    const context = canvas.getContext("2d", { alpha: false });
    window.frameTimes = [];
    const frame = (now) => {
        const start = performance.now();
        while (performance.now() - start < workMs);
        context.drawImage(backdrop, 0, 0);
        parts.forEach((part, at) =>
            context.drawImage(part, Math.round((at * 211 + now * 0.2) % width) - 300, (at * 97) % (height - 200)),
        );
        if (front) context.drawImage(inFront, 0, 0);
        window.frameTimes.push({ now, work: performance.now() - start });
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

/** Each floor page for as long as a year, one after the other in the same browser. */
async function measureFloors() {
    const player = await Player.open();
    try {
        await player.page.close();
        const width = Math.round((PHONE.viewport.height * PHONE.deviceScaleFactor * STAGE.width) / STAGE.height);
        const height = PHONE.viewport.height * PHONE.deviceScaleFactor;
        for (const floor of [
            { front: false, workMs: 0 },
            { front: true, workMs: 0 },
            { front: true, workMs: 3 },
        ]) {
            const page = await player.browser.newPage(player.device);
            await page.evaluate(runFlightFloor, { width, height, ...floor });
            await slowDown(page, SLOWDOWN);
            await page.evaluate(() => (window.frameTimes = []));
            await page.waitForTimeout(SECONDS * 1000);
            const { rate, longShare } = figuresOf(await page.evaluate(() => window.frameTimes));
            const what = `${floor.front ? "with" : "without"} an image in front, ${floor.workMs} ms of work`;
            console.log(`  ${what}: ${rate.toFixed(1)} frames/s, ${percent(longShare)} over ${LONG_FRAME_MS} ms`);
            await page.close();
        }
    } finally {
        await player.close();
    }
}

console.log("Chromium without a screen, drawing in software; a phone held sideways, 844 x 390 at density 3.");
if (process.argv.includes("--floor")) {
    console.log(`Flying scenery alone, blended on every frame, processor ${SLOWDOWN} times slower:`);
    await measureFloors();
} else if (process.argv.includes("--trace")) {
    reportTrace(await measurePair(0, { trace: true }));
} else {
    const pairs = [];
    for (let pair = 0; pair < PAIRS; pair++) pairs.push(await measurePair(pair, { trace: false }));
    report(pairs);
}
