// Browsers open a window or go full screen only in answer to a gesture, and a finger's counts once it lifts.
// On phones the game's buttons act when it lands, so what they ask for waits until then.

let waiting = null; // A list while a finger is down.

export function beginTouch() {
    waiting = [];
}

export function endTouch() {
    const actions = waiting ?? [];
    waiting = null;
    for (const action of actions) action();
}

export function duringGesture(action) {
    if (waiting) waiting.push(action);
    else action();
}
