// Hands the pointer and the focus to the game.

import { beginTouch, endTouch } from "./gestures.js";

/** `onGesture` is called whenever the browser is sure to count a press as the player's own. */
export function connectPointer(canvas, game, onGesture) {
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
        game.setActive(true);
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

export function connectFocus(game) {
    document.addEventListener("visibilitychange", () => game.setActive(!document.hidden));
    window.addEventListener("blur", () => game.setActive(false));
    window.addEventListener("focus", () => game.setActive(true));
}
