// Hands the pointer and the focus to the game.

import { beginTouch, endTouch } from "./gestures.js";

/** Runs the game while its page is seen and has the focus, unless something else holds it. */
export class Running {
    #game;
    #focused = true;
    #held = false;

    constructor(game) {
        this.#game = game;
    }

    setFocused(focused) {
        this.#focused = focused;
        this.#apply();
    }

    setHeld(held) {
        this.#held = held;
        this.#apply();
    }

    #apply() {
        this.#game.setActive(this.#focused && !this.#held);
    }
}

/** `onGesture` is called whenever the browser is sure to count a press as the player's own. */
export function connectPointer(canvas, game, running, onGesture) {
    const place = (event) => {
        const box = canvas.getBoundingClientRect();
        return [
            ((event.clientX - box.left) * canvas.width) / box.width,
            ((event.clientY - box.top) * canvas.height) / box.height,
        ];
    };
    const on = (type, handler) =>
        canvas.addEventListener(type, (event) => {
            if (event.isPrimary) handler(event);
        });

    on("pointerdown", (event) => {
        if (event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);
        if (event.pointerType === "mouse") onGesture();
        else beginTouch();
        running.setFocused(true);
        game.pointerDown(...place(event));
    });
    on("pointermove", (event) => game.pointerMove(...place(event)));
    on("pointerup", (event) => {
        onGesture();
        endTouch();
        game.pointerUp(...place(event));
    });
    // These also follow a finger's lifting, and a press that the system takes away.
    on("pointerleave", () => game.pointerLeave());
    on("pointercancel", endTouch);

    // Safari unlocks sound on this event only.
    canvas.addEventListener("touchend", onGesture);
    // A long press would otherwise offer to save the picture.
    canvas.addEventListener("contextmenu", (event) => {
        if (event.pointerType !== "mouse") event.preventDefault();
    });
}

export function connectFocus(running) {
    document.addEventListener("visibilitychange", () => running.setFocused(!document.hidden));
    window.addEventListener("blur", () => running.setFocused(false));
    window.addEventListener("focus", () => running.setFocused(true));
}
