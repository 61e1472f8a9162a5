// The browser's window behind the game's WindowPort.

import { duringGesture } from "./gestures.js";

const SYSTEMS = [
    [/iPhone|iPod/, "iPhone"],
    [/Android/, "Android"],
    [/Macintosh|iPad/, "Mac OS"],
    [/Windows/, "Windows"],
];

export class GameWindow {
    #canvas;
    // What was asked for: the browser takes a moment to follow, and the game looks at once.
    #fullScreen = false;

    constructor(canvas) {
        this.#canvas = canvas;
        document.addEventListener("fullscreenchange", () => this.#readFullScreen());
    }

    operatingSystemName() {
        return SYSTEMS.find(([pattern]) => pattern.test(navigator.userAgent))?.[1] ?? "Linux";
    }

    isFullScreen() {
        return this.#fullScreen;
    }

    setFullScreen(wanted) {
        if (!document.fullscreenEnabled) return;
        this.#fullScreen = wanted;
        duringGesture(() => {
            const change = wanted ? document.documentElement.requestFullscreen() : document.exitFullscreen();
            change.catch(() => this.#readFullScreen());
        });
    }

    setHandCursor(shown) {
        this.#canvas.style.cursor = shown ? "pointer" : "";
    }

    openLink(url, windowName) {
        duringGesture(() => {
            try {
                window.open(url, windowName, "noopener");
            } catch {
                // A malformed address opens nothing.
            }
        });
    }

    #readFullScreen() {
        this.#fullScreen = Boolean(document.fullscreenElement);
    }
}
