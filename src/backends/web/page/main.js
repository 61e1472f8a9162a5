// Starts the game: fetches the program and its typeface, hands it the browser's services, and runs its frames.

import createProgram from "../velmora.js";
import { Audio } from "./audio.js";
import { download, Files } from "./files.js";
import { page, social } from "./hosting.js";
import { connectFocus, connectPointer, Running } from "./input.js";
import { followOrientation, showTurnHint } from "./orientation.js";
import { images, Surface } from "./surface.js";
import { loadFonts, text } from "./text.js";
import { GameWindow } from "./window.js";
import { xml } from "./xml.js";

async function loadProgram() {
    // From bytes rather than as a stream, which would need the server to know the file's type.
    const wasmBinary = await (await download("velmora.wasm")).arrayBuffer();
    return createProgram({ wasmBinary });
}

/** Makes a function that keeps the canvas as large as the window allows, one of its pixels on each of the screen's. */
function fitter(canvas, game) {
    let fitted = "";
    return () => {
        const { clientWidth, clientHeight } = document.documentElement;
        const wanted = [clientWidth, clientHeight, devicePixelRatio].join();
        if (wanted === fitted) return;
        fitted = wanted;
        const box = game.fit(Math.round(clientWidth * devicePixelRatio), Math.round(clientHeight * devicePixelRatio));
        for (const [side, pixels] of Object.entries(box)) canvas.style[side] = `${pixels / devicePixelRatio}px`;
    };
}

function runFrames(canvas, game) {
    const fit = fitter(canvas, game);
    const start = performance.now();
    const frame = (now) => {
        try {
            fit();
            game.frame(Math.max(now - start, 0));
            requestAnimationFrame(frame);
        } catch (error) {
            showFailure(error);
        }
    };
    frame(start);
}

async function start() {
    showTurnHint();
    const [program] = await Promise.all([loadProgram(), loadFonts(download)]);
    const canvas = document.getElementById("game");
    const audio = new Audio();
    const game = new program.WebGame({
        screen: new Surface(canvas, { alpha: false }),
        window: new GameWindow(canvas),
        files: new Files(),
        images,
        text,
        xml,
        audio,
        page,
        social,
        seed: crypto.getRandomValues(new Uint32Array(1))[0],
    });
    if (new URLSearchParams(location.search).has("debug")) {
        game.logToConsole();
        window.inspectVelmora = () => JSON.parse(game.inspect());
    }

    const running = new Running(game);
    connectPointer(canvas, game, running, () => audio.unlock());
    connectFocus(running);
    // Paused as when the page loses the focus, rather than running the year behind the hint.
    followOrientation((upright) => running.setHeld(upright));
    canvas.addEventListener("contextrestored", () => game.repaintAll());
    document.getElementById("notice").hidden = true;
    runFrames(canvas, game);
}

start().catch(showFailure);
