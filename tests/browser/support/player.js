// A player with a phone: real Chromium and real touches. The game's debug mode is only used to look.

import { chromium } from "playwright-core";

import { serveSite } from "./site.js";

export const STAGE = { width: 650, height: 433 };
export const PHONE = {
    viewport: { width: 844, height: 390 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    userAgent: "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Mobile Safari/537.36",
};
// Only there to end a test that has failed.
const PATIENCE_MS = 60_000;
const FRAMES_TO_SETTLE = 3;

export class Player {
    /** Console errors and warnings, uncaught exceptions, and requests for anything but the game's own folder. */
    problems = [];
    console = [];

    /** `files` replaces files of the site; `pageScript` runs in the hosting page before the game. */
    static async open({ files, pageScript, device = PHONE } = {}) {
        const player = new Player();
        player.device = device;
        player.browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" });
        player.site = await serveSite(files);
        player.page = await player.browser.newPage(device);
        player.devtools = await player.page.context().newCDPSession(player.page);
        player.#watch();
        if (pageScript) await player.page.addInitScript(pageScript);
        await player.page.goto(`${player.site.url}?debug`);
        return player;
    }

    /** Opens the game for the length of a test. */
    static async during(test, options) {
        const player = await Player.open(options);
        test.after(() => player.close());
        return player;
    }

    async close() {
        await this.browser.close();
        this.site.close();
    }

    /** The game's state and its visible `objects`, as the play-test driver describes them. */
    look() {
        return this.page.evaluate(() => window.inspectVelmora?.() ?? { objects: [] });
    }

    /** Asks until the answer is something, and returns it. */
    async until(what, ask) {
        for (const start = Date.now(); Date.now() - start < PATIENCE_MS; await this.frames(1)) {
            const answer = await ask();
            if (answer) return answer;
        }
        throw new Error(`Never saw ${what}. States: ${(await this.look()).states}. Problems: ${this.problems}`);
    }

    frames(count) {
        return this.page.evaluate(async (left) => {
            while (left-- > 0) await new Promise(requestAnimationFrame);
        }, count);
    }

    async reach(state) {
        await this.until(state, async () => (await this.look()).states?.at(-1) === state);
        await this.frames(FRAMES_TO_SETTLE);
    }

    /** The topmost object whose path ends with these names and which passes the test, once it shows. */
    see(pathEnd, passes = () => true) {
        return this.until(pathEnd, async () =>
            (await this.look()).objects.findLast((object) => `/${object.path}`.endsWith(`/${pathEnd}`) && passes(object)),
        );
    }

    async press(pathEnd) {
        await this.tap((await this.see(pathEnd, (object) => object.press)).press);
    }

    /** Presses an activity's or a category's box, once it has stopped moving. */
    async pressBox(label) {
        let before;
        const place = await this.until(label, async () => {
            const { objects } = await this.look();
            const caption = objects.find((object) => object.path.startsWith("hudLayer") && object.text === label);
            const now = objects.find((object) => object.path === caption?.path.replace(/label$/, "button"))?.press;
            const still = String(now) === String(before);
            before = now;
            return still && now;
        });
        await this.tap(place);
    }

    async tap(place) {
        await this.#touch("touchStart", place);
        await this.#touch("touchEnd");
        await this.frames(FRAMES_TO_SETTLE);
    }

    async drag([x, y], down) {
        const STEPS = 10;
        await this.#touch("touchStart", [x, y]);
        for (let step = 1; step <= STEPS; step++) await this.#touch("touchMove", [x, y + (down * step) / STEPS]);
        await this.#touch("touchEnd");
        await this.frames(FRAMES_TO_SETTLE);
    }

    /** From the main menu into the first persona's year. */
    async launch(difficulty) {
        await this.reach("MAIN_MENU");
        const next = "window/nextButton";
        for (const button of ["jouer", "level0", next, next, `window/difficulty${difficulty}`, next]) {
            await this.press(button);
        }
    }

    /** Where a point of the stage is in the window. */
    toWindow([x, y]) {
        const { width, height } = this.page.viewportSize();
        const scale = Math.min(width / STAGE.width, height / STAGE.height);
        return { x: width / 2 + (x - STAGE.width / 2) * scale, y: height / 2 + (y - STAGE.height / 2) * scale };
    }

    #touch(type, place) {
        return this.devtools.send("Input.dispatchTouchEvent", { type, touchPoints: place ? [this.toWindow(place)] : [] });
    }

    #watch() {
        this.page.on("console", (message) => {
            this.console.push(message.text());
            if (["error", "warning"].includes(message.type())) this.problems.push(message.text());
        });
        this.page.on("pageerror", (error) => this.problems.push(error.message));
        this.page.on("request", (request) => {
            if (!request.url().startsWith(this.site.url)) this.problems.push(`request for ${request.url()}`);
        });
    }
}

export function middleOf({ bounds: [x, y, width, height] }) {
    return [x + width / 2, y + height / 2];
}
